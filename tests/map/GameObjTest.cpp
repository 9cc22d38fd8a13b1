/*
 * Checks a single game object without a manager: its id, position, attributes, motion, draw order
 * and saved record. Ids come from one counter shared by all objects, so the id tests set or bind
 * it before they make anything, and other tests compare ids without assuming their values. The
 * record tests write an object and read it into another, which must either take over the saved
 * fields completely or stay untouched.
 */
#include "map/GameObj.h"

#include <gtest/gtest.h>

#include "persist/Serializer.h"
#include "support/GameObjFakes.h"

namespace {

// The object is returned as a temporary and built directly in the caller's variable, so each call
// uses up exactly one id.
TestObj MakeObj(eGameObjType type) {
    GameObjCreation creation;
    creation.objType = type;
    return TestObj(creation);
}

}  // namespace

TEST(GameObj, IdsAreConsecutiveAndNeverHaveBit31) {
    SetGameObjIdCounter(41);
    TestObj first = MakeObj(eGameObjType::Actor);
    TestObj second = MakeObj(eGameObjType::Item);
    EXPECT_EQ(first.GetId(), 41);
    EXPECT_EQ(second.GetId(), 42);

    // The id is the counter's low 31 bits while the counter itself runs on: 0x7FFFFFFF is used as
    // it is, 0x80000000 becomes id 0, and the counter ends at 0x80000001.
    SetGameObjIdCounter(0x7FFFFFFFU);
    TestObj last = MakeObj(eGameObjType::Actor);
    TestObj wrapped = MakeObj(eGameObjType::Actor);
    EXPECT_EQ(last.GetId(), 0x7FFFFFFF);
    EXPECT_EQ(wrapped.GetId(), 0);
    EXPECT_EQ(GetGameObjIdCounter(), 0x80000001U);
}

TEST(GameObj, IdsComeFromTheBoundCounter) {
    std::uint32_t runRecordCounter = 500;
    BindGameObjIdCounter(&runRecordCounter);
    TestObj object = MakeObj(eGameObjType::Effect);
    // Unbound before the local counter goes out of scope; objects made in later tests would
    // otherwise count through a dangling pointer.
    BindGameObjIdCounter(nullptr);
    EXPECT_EQ(object.GetId(), 500);
    EXPECT_EQ(runRecordCounter, 501U);
}

TEST(GameObj, MoveToSnapsThePixelPositionAndKeepsThePreviousCell) {
    TestObj object = MakeObj(eGameObjType::Actor);
    // Must come before the moves, which add the offset as they snap: 3 * 100 + 50 = 350 and 4 *
    // 100 + 80 = 480.
    object.SetDrawOffset(50, 80);
    object.MoveTo({1, 2});
    object.MoveTo({3, 4});
    EXPECT_EQ(object.GetPixelPosition()[0], 350);
    EXPECT_EQ(object.GetPixelPosition()[1], 480);
    EXPECT_EQ(object.GetPreviousCellPosition(), (TaPoint{1, 2}));

    object.SetCellPosition(9, 9);  // leaves the pixel position alone
    EXPECT_EQ(object.GetPixelPosition()[1], 480);
    // SetCellPosition still records the cell left behind, although the pixels do not follow.
    EXPECT_EQ(object.GetPreviousCellPosition(), (TaPoint{3, 4}));
}

TEST(GameObj, DefaultAttributesSplitValueAndCornerFlag) {
    TestObj object = MakeObj(eGameObjType::Actor);
    EXPECT_EQ(object.GetAttribute(1), 1);
    EXPECT_TRUE(object.HasAttributeFlag(1));
    // Value and flag are independent: class 4 has the flag with a value of 0, and class 2 has
    // neither.
    EXPECT_EQ(object.GetAttribute(4), 0);
    EXPECT_TRUE(object.HasAttributeFlag(4));
    EXPECT_EQ(object.GetAttribute(2), 0);
    EXPECT_FALSE(object.HasAttributeFlag(2));
    // A class outside the table answers nothing rather than reading past the words.
    EXPECT_EQ(object.GetAttribute(9), 0);
    EXPECT_FALSE(object.HasAttributeFlag(-1));
}

TEST(GameObj, PauseClampsTheMotionTime) {
    TestObj object = MakeObj(eGameObjType::Effect);
    // The requested 3.0 is cut to the motion's length, here 0.
    object.PauseMotionAt(3.0f);  // motion length 0
    EXPECT_TRUE(object.IsMotionPaused());
    EXPECT_EQ(object.GetMotionTime(), 0.0f);
    object.ResumeMotion();
    EXPECT_FALSE(object.IsMotionPaused());
}

TEST(GameObj, ActorsAboveAnItemRowDrawFirstAndEqualActorsGoByX) {
    TestObj actor = MakeObj(eGameObjType::Actor);
    TestObj item = MakeObj(eGameObjType::Item);
    item.SetCellPosition(2, 4);  // key 485
    actor.SetPixelPosition(0, 480);
    // True means that the second argument is drawn first, the reverse of a plain less-than. Here
    // 480 is below the item's 4 * 100 + 85 = 485.
    EXPECT_TRUE(CompareDrawOrder(&item, &actor));  // the actor is drawn first
    actor.SetPixelPosition(0, 490);
    EXPECT_TRUE(CompareDrawOrder(&actor, &item));

    TestObj right = MakeObj(eGameObjType::Actor);
    TestObj left = MakeObj(eGameObjType::Actor);
    right.SetPixelPosition(350, 480);
    left.SetPixelPosition(250, 480);
    // With equal y the smaller x, 250, goes first. The swapped call must be false, as a sort or
    // heap needs a strict order.
    EXPECT_TRUE(CompareDrawOrder(&right, &left));
    EXPECT_FALSE(CompareDrawOrder(&left, &right));
}

TEST(GameObj, RecordRoundTripRestoresEveryFieldButTheTint) {
    TestObj original = MakeObj(eGameObjType::Actor);
    original.SetPriority(eGameObjPriority::Top);
    original.SetDrawOffset(50, 80);
    original.MoveTo({3, 4});
    original.MoveTo({5, 6});
    original.SetAnchor(0.5f, 1.0f);
    original.SetScale(2.0f, 0.5f);
    original.SetRotation(1.25f);
    original.SetVisible(false);
    original.SetAlpha(0x1FF);  // low byte
    original.SetMotionSpeed(1.5f);
    original.SetFlags(0x9);
    // Bit 31 is not part of the value, so GetAttribute gives 3 below, yet the whole word has to
    // survive the round trip.
    original.SetAttributeWord(5, 0x80000003U);
    original.SetTint(1, 2, 3);

    Serializer out;
    original.Serialize(out);
    // The record has a fixed size, on which the manager tests rely when they compute offsets into
    // a section.
    ASSERT_EQ(out.Size(), static_cast<std::size_t>(IGameObj::kRecordSize));

    TestObj restored = MakeObj(eGameObjType::Actor);
    Deserializer in(out.Data());
    ASSERT_TRUE(restored.Deserialize(in));
    EXPECT_TRUE(in.AtEnd());
    Serializer again;
    restored.Serialize(again);
    EXPECT_EQ(again.Data(), out.Data());
    EXPECT_EQ(restored.GetId(), original.GetId());
    EXPECT_EQ(restored.GetAlpha(), 0xFF);
    EXPECT_EQ(restored.GetAttribute(5), 3);
    // The tint is not saved, so the restored object shows its own default of 255 and not 1, 2, 3.
    EXPECT_EQ(restored.GetTint(), (std::array<std::uint8_t, 3>{255, 255, 255}));
}

TEST(GameObj, AShortRecordIsRefusedAndChangesNothing) {
    TestObj original = MakeObj(eGameObjType::Actor);
    original.MoveTo({3, 4});
    Serializer out;
    original.Serialize(out);
    // One byte short is enough: the fields before the cut could be read, but none of them may be
    // taken over.
    out.Data().pop_back();

    TestObj other = MakeObj(eGameObjType::Actor);
    const std::int32_t id = other.GetId();
    Deserializer in(out.Data());
    EXPECT_FALSE(other.Deserialize(in));
    EXPECT_EQ(other.GetId(), id);
    // The cell of an object that has never been placed, not the saved (3, 4).
    EXPECT_EQ(other.GetCellPosition(), (TaPoint{-1, -1}));
}
