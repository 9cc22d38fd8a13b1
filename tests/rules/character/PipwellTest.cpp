// The dowser on a text-drawn room with a door and a corridor: where she starts dowsing, her turns of
// dowsing until the two Deposits, an attack ending it, and her state kept by a save.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "actor/Actor.h"
#include "map/Cell.h"
#include "persist/Serializer.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Pipwell.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// A room 1..5 × 1..3 with a door at (5, 1), and a corridor (6..8, 1) outside it.
constexpr const char* kRoom =
    "%%%%%%%%%%\n"
    "%....'###%\n"
    "%.....   %\n"
    "%.....   %\n"
    "%%%%%%%%%%\n";

class PipwellTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "ダウザー", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Pipwell] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 5, 3)});
        // The puddle and the Deposits have to be real features here, as the tests create them on
        // the map and ask for their kind.
        UseRealLandforms();
        InstallBehaviorActions(actions);
    }
    void TearDown() override { CharacterTest::TearDown(); }
    CActor* Dowser(TaPoint cell) {
        CActor* pipwell = Place(eActorType::Pipwell, Category::Enemy, cell);
        ActorImplOf(*pipwell)->SetupAttackMethods();
        return pipwell;
    }
    // The cast is unchecked, so it may be given only an actor that Dowser placed.
    static Pipwell& Behaviour(CActor& pipwell) { return static_cast<Pipwell&>(*ActorImplOf(pipwell)); }
    // The Deposits lying on the floor.
    int Deposits() const {
        int count = 0;
        for (int y = 0; y < map->GetHeight(); ++y) {
            for (int x = 0; x < map->GetWidth(); ++x) {
                const IGameObj* feature = map->GetCell(x, y)->GetOccupant(eGameObjType::Landform);
                // The null test comes first, so KindOf is not asked about an empty cell. The
                // comparison adds 1 for a Deposit and 0 for another feature.
                count += feature != nullptr &&
                         map->GetServices().landforms->KindOf(*feature) == eLandformType::Deposit;
            }
        }
        return count;
    }

    // Keeps the attacks the behaviour asks for in a list, so a test can look at the method and
    // target she chose.
    RecordingBehaviorActions actions;
};

TEST_F(PipwellTest, SheStartsOnlyOnABareRoomCellAndMostlyDefers) {
    struct Case {
        const char* where;
        TaPoint cell;
        std::uint32_t draw;
        bool starts;
    };
    // The four cases with a wrong cell are given 0, the draw that starts her on a bare cell, so
    // the refusal must come from where she stands.
    const Case cases[] = {
        {"a bare room cell, drawn 0", {2, 2}, 0, true},
        {"a bare room cell, drawn 1", {2, 2}, 1, false},
        {"the door", {5, 1}, 0, false},
        {"the corridor", {7, 1}, 0, false},
        {"under an item", {3, 3}, 0, false},
        {"on a feature", {4, 3}, 0, false},
    };
    // The item and the puddle are laid before the loop for the last two cases, and lie away from
    // the cells of the others.
    map->PlaceItem({3, 3}, &ItemWorld::Make(eItemCategory::Food, 0), 0);
    ASSERT_NE(map->CreateLandform(eLandformType::Puddle, {4, 3}, RPForce), nullptr);
    for (const Case& c : cases) {
        CActor* pipwell = Dowser(c.cell);
        world.random.Queue({c.draw});
        // DecideAttack gives 1 when she starts and -1 when she defers, and the state has to agree:
        // a deferral leaves her idle.
        EXPECT_EQ(Behaviour(*pipwell).DecideAttack(), c.starts ? 1 : -1) << c.where;
        EXPECT_EQ(Behaviour(*pipwell).GetDowsingState(), c.starts ? Pipwell::kStarting : Pipwell::kIdle)
            << c.where;
        // The first two cases share cell (2, 2), so each dowser is taken off the map before the
        // next is placed.
        map->RemoveObject(*pipwell);
    }
    CActor* unhinged = Dowser({2, 2});
    ASSERT_TRUE(unhinged->GetConditions().SetCondition(eConditionType::Unhinged, -1));
    // A draw of 1 is already enough to defer, so 99 would stop her if it were looked at.
    world.random.Queue({99});
    EXPECT_EQ(Behaviour(*unhinged).DecideAttack(), 1) << "the Unhinged skip the draw";
}

TEST_F(PipwellTest, TwoTurnsAfterSheStartsSheBuriesTwoDeposits) {
    CActor* pipwell = Dowser({2, 2});
    Pipwell& dowser = Behaviour(*pipwell);
    ASSERT_EQ(dowser.DecideAttack(), 1);
    // The first step asks for the Dowsing method, with no target because it is aimed at nobody.
    // The two steps in the loop are the turns that follow it.
    EXPECT_TRUE(dowser.AttackStep());
    ASSERT_EQ(actions.attacks.size(), 1u);
    EXPECT_EQ(actions.attacks[0].method->GetKind(), Dowsing::kKind);
    EXPECT_EQ(actions.attacks[0].target, nullptr);
    // After turn 1 there is still nothing on the floor, and turn 2 brings both Deposits at once.
    // DecideAttack has to answer 1 on both turns, or she would walk off.
    for (int turn = 1; turn <= 2; ++turn) {
        EXPECT_EQ(dowser.DecideAttack(), 1) << "she keeps still";
        dowser.AttackStep();
        EXPECT_EQ(Deposits(), turn == 2 ? 2 : 0) << "turn " << turn;
    }
    EXPECT_TRUE(Logged(Utf8(u8"ダウザーは光り輝くものを発見した！！")));
    EXPECT_EQ(dowser.GetDowsingState(), Pipwell::kIdle);
}

TEST_F(PipwellTest, AnAttackEndsTheDowsingAndTheSaveKeepsTheState) {
    CActor* pipwell = Dowser({2, 2});
    Pipwell& dowser = Behaviour(*pipwell);
    ASSERT_EQ(dowser.DecideAttack(), 1);
    dowser.AttackStep();
    // Saved after one decision and one step, when the state is 1, so the record differs from that
    // of an idle dowser.
    Serializer out;
    dowser.Serialize(out);

    // A fresh dowser that has decided nothing, so the state of 1 found after loading can only have
    // come from the record.
    CActor* copy = Dowser({3, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(Behaviour(*copy).Deserialize(in));
    EXPECT_EQ(Behaviour(*copy).GetDowsingState(), 1);
    // The same record one byte short: the load has to report false when the data runs out.
    std::vector<std::uint8_t> shortRecord(out.Data().begin(), out.Data().end() - 1);
    Deserializer cut(shortRecord);
    EXPECT_FALSE(Behaviour(*copy).Deserialize(cut));

    // A blank attack and result are enough, since being attacked at all ends the dowsing. The
    // first dowser is still at state 1 here, as loading touched the copy alone.
    AttackInfo attack;
    DamageResult result;
    dowser.OnAttacked(attack, result);
    EXPECT_EQ(dowser.GetDowsingState(), Pipwell::kIdle);
}

}  // namespace
