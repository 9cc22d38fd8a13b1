// The terrain feature object: its tracks, bounds, reactions queued as landform actions, digging with
// the Uncovering seal, items landing, and its save record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "item/model/PlainItem.h"
#include "landform/LandformFactory.h"
#include "landform/LandformObjects.h"
#include "landform/LandformTable.h"
#include "map/CellGrid.h"
#include "map/GameObjManager.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"
#include "rules/action/Action.h"
#include "rules/landforms/LandformActions.h"
#include "script/enums/MapEnums.h"
#include "support/PopulatedFloor.h"
#include "support/ScriptedRandom.h"

namespace {

// Stands in for the seam that tells a feature who is searching it and which gear that searcher
// wears. The player is known by address alone, so while `player` is null no object counts as the
// player.
class Searchers : public ILandformSearchers {
public:
    bool IsPlayer(const IGameObj& searcher) const override { return &searcher == player; }
    // The searcher is ignored: whoever asks gets the same gear. A refusal of the wrong searcher
    // therefore rests on IsPlayer and not on missing seals. A piece is listed once however many
    // copies of the seal it has.
    std::vector<IItemImpl*> EquipmentWithSeal(const IGameObj&, int seal) const override {
        std::vector<IItemImpl*> found;
        for (IItemImpl* piece : equipment) {
            if (piece->HasSeal(seal)) {
                found.push_back(piece);
            }
        }
        return found;
    }

    const IGameObj* player = nullptr;
    // Borrowed pointers: the items belong to the test that puts them here.
    std::vector<IItemImpl*> equipment;
};

// A table behaviour that records the items handed to it and answers every reaction with true.
class RecordingImpl : public CTableLandformImpl {
public:
    // The log is the fixture's own vector, shared by all recording behaviours of a test, so
    // features must be gone before the fixture is.
    RecordingImpl(CLandform& owner, std::vector<int>& log)
        : CTableLandformImpl(owner, owner.GetKind()), log_(log) {}
    // Only the flight left is logged. The item pointer is never followed, which is why tests may
    // pass null for it.
    bool OnItemLanded(CCommandController&, IItemImpl*, IGameObj*, int flightLeft, float) override {
        log_.push_back(flightLeft);
        return true;
    }
    // Logs -1 to tell a search from a landing, for which the tests pass positive flight lengths.
    bool OnSearched(CCommandController&, IGameObj*) override {
        log_.push_back(-1);
        return true;
    }

private:
    std::vector<int>& log_;
};

class LandformTest : public ::testing::Test {
protected:
    // The factories set by Record capture this fixture. One left registered after the test would
    // call into a destroyed object, so each registered kind is given back here.
    void TearDown() override {
        for (int kind : registered_) {
            RegisterLandformClass(kind, nullptr);
        }
    }

    // Builds a feature as a floor would and sets it up. A kind without behaviour gives null, which
    // is passed on for the caller to check.
    std::unique_ptr<CLandform> Make(int kind) {
        GameObjCreation creation;
        creation.objType = eGameObjType::Landform;
        creation.kind = kind;
        std::unique_ptr<CLandform> landform(ConstructLandform(Place(), creation));
        if (landform != nullptr) {
            SetUpLandform(*landform);
        }
        return landform;
    }

    // The place points at the fixture's own random source, action list and searchers, so a test
    // may change `searchers` after a feature is made and the feature sees it.
    LandformPlace Place() {
        LandformPlace place;
        place.random = &random;
        // Queued actions arrive as raw pointers and are owned by `actions` from here on. Nothing
        // runs them until a test calls Execute.
        place.queueReaction =
            QueueReactionsAsActions([this](CAction* action) { actions.emplace_back(action); });
        place.searchers = &searchers;
        return place;
    }

    // Must come before Make for the same kind, because the factory registered here is what
    // supplies the feature's behaviour while it is being made.
    void Record(int kind) {
        registered_.push_back(kind);
        RegisterLandformClass(
            kind, [this](CLandform& owner) { return std::make_unique<RecordingImpl>(owner, log); });
    }

    CountingRandom random{11};
    Searchers searchers;
    std::vector<std::unique_ptr<CAction>> actions;
    std::vector<int> log;

private:
    std::vector<int> registered_;
};

// A plain item whose seal list the test writes.
class SealedItem : public CPlainItemImpl {
public:
    // Writes the seal list directly, duplicates included, so that an item can carry the same seal
    // twice.
    explicit SealedItem(std::initializer_list<std::int16_t> seals) { MutableSeals().assign(seals); }
    // A plain item has no seal capacity; the test keeps its seals.
    void RefreshSealCapacity() override {}
};

std::unique_ptr<SealedItem> ItemWithSeals(std::initializer_list<std::int16_t> seals) {
    return std::make_unique<SealedItem>(seals);
}

}  // namespace

// The placeholder catalogue draws one sheet per texture id: a kind that shared another's id would
// look the same on the floor.
TEST(LandformTable, EveryKindHasASheetOfItsOwnWithinTheCatalogue) {
    std::set<int> sheets;
    for (int kind = 0; kind < kLandformKindCount; ++kind) {
        const LandformRow* row = FindLandformRow(kind);
        ASSERT_NE(row, nullptr);
        EXPECT_LT(row->textureId, kLandformTextureCount) << "kind " << kind;
        // The insert reports false when an earlier kind already took this id.
        EXPECT_TRUE(sheets.insert(row->textureId).second)
            << "kind " << kind << " shares sheet " << row->textureId;
    }
}

TEST_F(LandformTest, KindsWithoutBehaviourMakeNoFeature) {
    // One kind below the range and two above it. The loop further down wants a feature for every
    // kind under kLandformKindCount, so a table with more than 51 kinds would contradict the 51
    // here.
    for (int kind : {-1, 51, 1000}) {
        EXPECT_EQ(Make(kind), nullptr) << kind;
    }
    for (int kind = 0; kind < kLandformKindCount; ++kind) {
        EXPECT_NE(Make(kind), nullptr) << kind;
    }
}

TEST_F(LandformTest, TracksFollowTheTableAndStartAtRandomPhases) {
    auto fire = Make(eLandformType::Fire);
    auto secondFire = Make(eLandformType::Fire);
    ASSERT_TRUE(fire->StandingTrack().active);
    EXPECT_FALSE(fire->GroundTrack().active);
    EXPECT_FLOAT_EQ(fire->StandingTrack().length, 15 / 20.0f);
    // Both fires draw from the fixture's one random source in turn, so their clocks start apart
    // instead of flickering in step.
    EXPECT_NE(fire->StandingTrack().time, secondFire->StandingTrack().time);
    auto bog = Make(eLandformType::Bog);
    EXPECT_FALSE(bog->StandingTrack().active);
    EXPECT_FLOAT_EQ(bog->GroundTrack().length, 64 / 20.0f);

    // The clock wraps by the loop's length.
    const float start = fire->StandingTrack().time;
    // The loop is 15 / 20 = 0.75 long, so 2.25 is three whole loops and the clock must come back
    // to where it began, within float rounding.
    fire->Update(0.75f * 3);
    EXPECT_NEAR(fire->StandingTrack().time, start, 1e-4f);
    EXPECT_EQ(std::string(Make(eLandformType::Puddle)->GetName()), "水たまり");
}

TEST_F(LandformTest, DefaultBoundsAreTheCellsSquare) {
    auto fire = Make(eLandformType::Fire);
    const float position[2] = {300, 500};
    const ObjRect bounds = fire->GetBounds(position);
    EXPECT_FLOAT_EQ(bounds.left, 300);
    EXPECT_FLOAT_EQ(bounds.top, 500);
    EXPECT_FLOAT_EQ(bounds.right, 400);
    EXPECT_FLOAT_EQ(bounds.bottom, 600);
    // A larger ground track wins over the standing one.
    fire->GroundTrack().active = true;
    fire->GroundTrack().drawWidth = 200;
    fire->GroundTrack().drawHeight = 200;
    // The cell's centre lies at 300 + 50 = 350, and half of the 200 width puts the right edge at
    // 450.
    EXPECT_FLOAT_EQ(fire->GetBounds(position).right, 450);
}

TEST_F(LandformTest, ReactionsAreQueuedAsLandformActionsRunningTheBehaviour) {
    // RecordingImpl overrides neither cutting nor the passing of a turn, so both fall through to
    // the table behaviour.
    Record(eLandformType::Deposit);
    auto deposit = Make(eLandformType::Deposit);
    deposit->OnCut(nullptr);
    deposit->OnTurnPassed();
    ASSERT_EQ(actions.size(), 2u);
    // The table behaviour reacts to nothing: cutting presents nothing.
    EXPECT_FALSE(actions[0]->Execute());
    EXPECT_EQ(actions[0]->GetType(), ActionObjectPresentation);
}

TEST_F(LandformTest, DiggingTakesOneUncoveringSealFromOneEquippedPiece) {
    Record(eLandformType::Deposit);
    auto deposit = Make(eLandformType::Deposit);
    auto player = Make(eLandformType::Trap);  // any object stands in for the searching player
    auto other = Make(eLandformType::Trap);
    searchers.player = player.get();

    // Nothing carries the seal: nothing happens and nothing is used up.
    auto plain = ItemWithSeals({3});
    searchers.equipment = {plain.get()};
    EXPECT_FALSE(deposit->OnSearched(player.get()));
    EXPECT_TRUE(actions.empty());

    // Three Uncovering seals in all, two of them on one piece. The sum is checked after the dig, 3
    // - 1 = 2, so it does not matter which piece pays, and the refused search before it must have
    // cost nothing.
    auto sword = ItemWithSeals({CLandform::kUncoveringSeal, CLandform::kUncoveringSeal});
    auto shield = ItemWithSeals({CLandform::kUncoveringSeal});
    searchers.equipment = {sword.get(), shield.get()};
    EXPECT_FALSE(deposit->OnSearched(other.get())) << "only the player digs";
    ASSERT_TRUE(deposit->OnSearched(player.get()));
    EXPECT_EQ(sword->CountSeal(CLandform::kUncoveringSeal) + shield->CountSeal(CLandform::kUncoveringSeal),
              2);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(actions[0]->Execute());
    // Exactly one -1 shows that the behaviour ran once, through the executed action, and not a
    // second time when the search was queued.
    EXPECT_EQ(log, std::vector<int>{-1});

    // A feature that cannot be searched is never dug.
    auto bog = Make(eLandformType::Bog);
    // The player and two seals are still in place, so the refusal comes from the feature itself.
    EXPECT_FALSE(bog->OnSearched(player.get()));
}

TEST_F(LandformTest, OnlyFeaturesThatCatchItemsAreHandedLandingItems) {
    Record(eLandformType::Bog);
    Record(eLandformType::Blacksmith);
    auto bog = Make(eLandformType::Bog);
    auto smith = Make(eLandformType::Blacksmith);
    CCommandController commands;
    EXPECT_FALSE(bog->OnItemLanded(commands, nullptr, nullptr, 3, 0));
    EXPECT_TRUE(smith->OnItemLanded(commands, nullptr, nullptr, 4, 0));
    // Both kinds record, and the flights differ: a landing handed to the bog would have left a 3
    // in front of the 4.
    EXPECT_EQ(log, std::vector<int>{4});
}

TEST_F(LandformTest, TheSaveRecordKeepsPhasesSizesAndOffsets) {
    auto fire = Make(eLandformType::Fire);
    fire->StandingTrack().drawWidth = 110;
    fire->StandingTrack().offsetY = -30;
    Serializer out;
    fire->Serialize(out);
    EXPECT_EQ(out.Data().size(),
              static_cast<std::size_t>(IGameObj::kRecordSize + 4 + 2 * CLandform::kTrackRecordBytes));

    auto restored = Make(eLandformType::Fire);
    Deserializer in(out.Data());
    ASSERT_TRUE(restored->Deserialize(in));
    // `restored` drew a phase of its own when it was made, so equal clocks mean that the record
    // replaced it.
    EXPECT_EQ(restored->StandingTrack().time, fire->StandingTrack().time);
    EXPECT_EQ(restored->StandingTrack().drawWidth, 110);
    EXPECT_EQ(restored->StandingTrack().offsetY, -30);

    // A record of another kind, or with a clock that is no number, is corrupt.
    auto bog = Make(eLandformType::Bog);
    Deserializer otherKind(out.Data());
    EXPECT_FALSE(bog->Deserialize(otherKind));
    std::vector<std::uint8_t> bytes = out.Data();
    const float notANumber = std::nanf("");
    // Skips the object record and the 4 bytes after it, then 4 bytes into the first track, where
    // its clock is stored.
    std::memcpy(&bytes[IGameObj::kRecordSize + 4 + 4], &notANumber, 4);
    Deserializer broken(bytes);
    EXPECT_FALSE(restored->Deserialize(broken));
}

// Regression: a saved feature whose kind has no behaviour must fail the object section rather than
// leave a feature without behaviour on the floor.
TEST_F(LandformTest, ASavedKindWithoutBehaviourMakesTheObjectSectionCorrupt) {
    FloorObjectClasses classes;
    classes.landformPlace = Place();
    FakeTextures textures;
    CCellGrid cells;
    cells.Create(8, 8);
    CGameObjManager objects(classes, textures);
    objects.Init(&cells);
    ASSERT_NE(objects.CreateLandform(eLandformType::Updraft), nullptr);
    Serializer out;
    objects.Serialize(out);

    CGameObjManager restored(classes, textures);
    restored.Init(&cells);
    Deserializer whole(out.Data());
    // The untouched bytes load first, so the later failure can only come from the patched kind.
    ASSERT_TRUE(restored.Deserialize(whole));
    ASSERT_EQ(restored.GetObjects(eGameObjType::Landform).Count(), 1);
    EXPECT_EQ(AsLandform(restored.GetObjects(eGameObjType::Landform).Head())->GetKind(),
              eLandformType::Updraft);

    std::vector<std::uint8_t> bytes = out.Data();
    // The count itself is the first number past the valid kinds.
    const std::uint32_t unknownKind = kLandformKindCount;
    std::memcpy(&bytes[16], &unknownKind, 4);  // the creation header after the four block counts
    CGameObjManager broken(classes, textures);
    broken.Init(&cells);
    Deserializer corrupt(bytes);
    EXPECT_FALSE(broken.Deserialize(corrupt));
    EXPECT_EQ(broken.GetObjects(eGameObjType::Landform).Count(), 0);
    restored.Clear(false);
    restored.FlushGraveyard(nullptr);
    objects.Clear(false);
    objects.FlushGraveyard(nullptr);
}
