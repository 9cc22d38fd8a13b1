// The trickster on a text-drawn floor of a room and a corridor: the trap she starts on a bare room
// cell and sets two turns on (or later, counted on 16 bits), a hit or a corridor that keeps it from
// her, the trap of the floor's table she lays with its line, and the trap state through a save.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "map/Cell.h"
#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Hobbe.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"
#include "world/SpawnTables.h"

namespace {

using Category = eActorCategory;

constexpr int kTrapKind = 2;

// A room of 4 x 3 cells, (1, 1) to (4, 3), and a corridor leading east from it.
constexpr const char* kRoomAndCorridor =
    "%%%%%%%%%%\n"
    "%....%%%%%\n"
    "%....#####\n"
    "%....%%%%%\n"
    "%%%%%%%%%%\n";

class HobbeTest : public CharacterTest {
protected:
    // Adds her record to the chunks of the base fixture instead of replacing them. Her name here
    // is the one the log line of the laid trap starts with.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "悪戯", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Hobbe] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    // The base fixture comes first, since the layout and the table set here build on it. The trap
    // table gets a single row, so a draw from it can give no kind but kTrapKind.
    void SetUp() override {
        CharacterTest::SetUp();
        turns = std::make_unique<RecordingTurnOrder>();
        Layout(kRoomAndCorridor, {MakeRoom(eRoomType::Normal, 1, 1, 4, 3)});
        InstallBehaviorActions(actions);
        world.dropTables[SpawnTraps] = {{10, eItemCategory::Trap, kTrapKind, 0, 0, 1, 0}};
    }
    // Goes backwards through SetUp: the queue is emptied while the actors its actions may point to
    // still exist, and the base fixture goes last.
    void TearDown() override {
        queue.Clear();
        turns.reset();
        CharacterTest::TearDown();
    }
    CActor* Trickster(TaPoint cell) {
        CActor* hobbe = Place(eActorType::Hobbe, Category::Enemy, cell);
        ActorImplOf(*hobbe)->SetupAttackMethods();
        return hobbe;
    }
    // The cast is unchecked, so pass only actors made by Trickster.
    Hobbe& Impl(CActor& actor) { return *static_cast<Hobbe*>(ActorImplOf(actor)); }
    // An ASSERT that fails in here returns from this helper alone; the calling test goes on.
    void StartUnhinged(CActor& hobbe) {
        ASSERT_TRUE(hobbe.GetConditions().SetCondition(eConditionType::Unhinged, -1));
        ASSERT_EQ(Impl(hobbe).DecideAttack(), 1);
        ASSERT_TRUE(Impl(hobbe).IsSettingTrap());
    }

    // The floor's turn counter as she reads it.
    std::unique_ptr<RecordingTurnOrder> turns;
    QueuedActions actions{queue};
};

TEST_F(HobbeTest, HerTrapIsSetTwoTurnsOnOrAnyTurnAfterCountedOnSixteenBits) {
    struct Case {
        int startTurn;
        int laterTurn;
        bool set;
    };
    // The deadline is the starting turn plus 2, cut to 16 bits: 65535 + 2 = 65537 is stored as 1.
    // At turn 65536 the low bits are 0 and the trap is not yet due; at 65537 they are 1 and it is
    // set. The pair 10 and 40 shows that being past the deadline counts as well as meeting it.
    const Case cases[] = {
        {10, 11, false},       {10, 12, true},       {10, 40, true},  // a turn missed asleep still counts
        {65535, 65536, false}, {65535, 65537, true},                  // the stored turn wraps to 1
    };
    for (const Case& c : cases) {
        CActor* hobbe = Trickster({2, 2});
        turns->turnCount = c.startTurn;
        StartUnhinged(*hobbe);
        // The mask leaves out the pending flag, which shares the word with the stored turn.
        EXPECT_EQ(Impl(*hobbe).GetTrapState() & 0xffff,
                  static_cast<std::uint32_t>((c.startTurn + 2) & 0xffff));
        turns->turnCount = c.laterTurn;
        EXPECT_EQ(Impl(*hobbe).AttackStep(), c.set) << c.startTurn << " → " << c.laterTurn;
        EXPECT_EQ(Impl(*hobbe).IsSettingTrap(), !c.set);
        if (!c.set) {
            EXPECT_EQ(hobbe->GetCurrentClip(), Hobbe::kCrouchClip) << "she crouches meanwhile";
        }
        // Drop what the step may have queued for this actor before she leaves the map and the next
        // case takes her cell.
        queue.Clear();
        map->RemoveObject(*hobbe);
    }
}

TEST_F(HobbeTest, AHitCallsHerTrapOffAndACorridorNeverStartsOne) {
    CActor* hobbe = Trickster({2, 2});
    StartUnhinged(*hobbe);
    AttackInfo info;
    DamageResult result;
    // No damage or condition is filled in: being struck is enough to clear the pending state.
    Impl(*hobbe).OnAttacked(info, result);
    EXPECT_FALSE(Impl(*hobbe).IsSettingTrap());
    EXPECT_NE(hobbe->GetCurrentClip(), Hobbe::kCrouchClip);

    CActor* inCorridor = Trickster({7, 2});
    ASSERT_TRUE(inCorridor->GetConditions().SetCondition(eConditionType::Unhinged, -1));
    EXPECT_FALSE(Impl(*inCorridor).IsTrapSpot());
    // The decision's result is left open here; what counts is that no trap state begins.
    Impl(*inCorridor).DecideAttack();
    EXPECT_FALSE(Impl(*inCorridor).IsSettingTrap());
}

TEST_F(HobbeTest, SheLaysATrapOfTheFloorsTableWithItsLine) {
    CActor* hobbe = Trickster({2, 2});
    Place(kOther, Category::Player, {4, 3});
    // Index 1 of her method list is the trap laying, and it runs without a target.
    ASSERT_TRUE(queue.Push(new CAttackAction(hobbe, nullptr, ActorImplOf(*hobbe)->GetMethods().at(1).get())));
    PlayQueue(0.01f);
    const CCell* cell = map->GetCell(2, 2);
    ASSERT_NE(cell->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_TRUE(Logged(Utf8(u8"悪戯は罠を設置した！")));
    EXPECT_FALSE(Impl(*hobbe).IsTrapSpot()) << "the trap now lies on her cell";
}

TEST_F(HobbeTest, HerTrapStateComesBackFromTheSaveAndAShortRecordIsRefused) {
    CActor* hobbe = Trickster({2, 2});
    // 300 + 2 = 302 needs more than one byte, so the check below also covers the upper byte of the
    // stored turn.
    turns->turnCount = 300;
    StartUnhinged(*hobbe);
    Serializer out;
    Impl(*hobbe).Serialize(out);
    CActor* copy = Trickster({3, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(Impl(*copy).Deserialize(in));
    EXPECT_EQ(Impl(*copy).GetTrapState(), Hobbe::kTrapPending | 302U);

    Serializer shortRecord;
    // The qualified call bypasses her override and writes the base part alone, so the record ends
    // before the trap state.
    Impl(*hobbe).IActorImpl::Serialize(shortRecord);
    Deserializer cut(shortRecord.Data());
    EXPECT_FALSE(Impl(*copy).Deserialize(cut));
}

}  // namespace
