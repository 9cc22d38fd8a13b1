// The geomancer on a text-drawn room with a corridor: when she decides on raising a landform, the
// cell she turns to, and which landforms her rank raises.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/DirectionType.h"
#include "map/Room.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Brastel.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/CharacterFixtures.h"
#include "support/LastAttack.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// A room 1..4 × 1..3 and a corridor running east from it along row 2.
constexpr const char* kRoomAndCorridor =
    "%%%%%%%%%%%\n"
    "%....%%%%%%\n"
    "%.........%\n"
    "%....%%%%%%\n"
    "%%%%%%%%%%%\n";

// Fixture with real landforms and a recorder for the last pushed attack, so a test can check both
// what she chose and which way she turned.
class BrastelTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Brastel] = R"(Status = {
            friend = { name = "石工", hp = 30 }, enemy = { { name = "石工", hp = 30 } },
            boss = { name = "石工", hp = 30 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        UseRealLandforms();
        Layout(kRoomAndCorridor, {MakeRoom(eRoomType::Normal, 1, 1, 4, 3)});
        services = std::make_unique<ScopedBehaviorServices>(BehaviorServices{objects.get(), &attacks});
    }
    // The services hold a raw pointer to the fixture's objects, so they are released before the
    // base tears its state down.
    void TearDown() override {
        services.reset();
        CharacterTest::TearDown();
    }
    CActor* BrastelAt(TaPoint cell, int rank = eActorRank::Rank01) {
        return PlaceRanked(eActorType::Brastel, Category::Enemy, cell, rank);
    }

    // Declared before the services, which point to it: members are destroyed in reverse order, so
    // it outlives them.
    LastAttack attacks;
    std::unique_ptr<ScopedBehaviorServices> services;
};

// A draw below 10 of 100 decides for geomancy, so 9 passes and 10 does not. The last draw, 99,
// would fail on its own, which leaves the condition as the only reason for the 1.
TEST_F(BrastelTest, SheDecidesOnGeomancyBesideAFreeRoomCellByTheDrawOrWhileUnhinged) {
    CActor* inCorridor = BrastelAt({7, 2});
    EXPECT_EQ(ActorImplOf(*inCorridor)->DecideAttack(), -1) << "no room cell beside her";
    map->RemoveObject(*inCorridor);

    CActor* brastel = BrastelAt({2, 2});
    IActorImpl& impl = *ActorImplOf(*brastel);
    world.random.Queue({9});
    EXPECT_EQ(impl.DecideAttack(), 1) << "9 of 100";
    world.random.Queue({10});
    EXPECT_EQ(impl.DecideAttack(), -1) << "10 of 100";
    brastel->GetConditions().SetCondition(eConditionType::Unhinged, -1);
    world.random.Queue({99});
    EXPECT_EQ(impl.DecideAttack(), 1) << "Unhinged";
}

// From the corner (1, 1) she has just three room cells beside her. The test blocks them one after
// another, with an item, a landform and an actor, until none is left.
TEST_F(BrastelTest, SheKeepsAFreeFacedCellElseTurnsToARandomFreeOneNeverOneHoldingAnItem) {
    CActor* brastel = BrastelAt({1, 1});
    IActorImpl& impl = *ActorImplOf(*brastel);
    brastel->GetStatus().facing = eDirectionType::East;
    world.random.Queue({0});
    ASSERT_EQ(impl.DecideAttack(), 1);
    ASSERT_TRUE(impl.AttackStep());
    EXPECT_EQ(attacks.pushed, impl.GetMethods().at(1).get());
    EXPECT_EQ(brastel->GetStatus().facing, eDirectionType::East) << "the faced cell is free";

    // Her free neighbours in direction order: East (2, 1), SouthEast (2, 2), South (1, 2).
    map->PlaceItem({2, 1}, GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0), 0);
    // The first draw, 0, passes the decision. The second picks from the cells still free,
    // SouthEast at index 0 and South at index 1, so 1 turns her South.
    world.random.Queue({0, 1});
    ASSERT_EQ(impl.DecideAttack(), 1);
    ASSERT_TRUE(impl.AttackStep());
    EXPECT_EQ(brastel->GetStatus().facing, eDirectionType::South) << "draw 1 of SouthEast, South";

    // With the item still lying to the East, the bog and the actor take the last two cells, and
    // she decides against the attack.
    ASSERT_NE(map->CreateLandform(eLandformType::Bog, {2, 2}, RPForce), nullptr);
    Place(0, Category::Enemy, {1, 2});
    EXPECT_EQ(impl.DecideAttack(), -1) << "no free cell is left";
}

// Draw 4 shows the step between ranks: at Rank03 it still gives a Bog, while at Rank04 it gives
// Fire. At Rank05 the same first draw of 1 gives the fountain or turbulent air, depending on the
// second draw alone.
TEST_F(BrastelTest, HerRankSetsTheLandformsAFireFromRank04AndRarelyAFountain) {
    struct Case {
        int rank;
        std::uint32_t draw;
        // Second queued draw. At Rank05 a 0 turns the result into the fountain; at Rank01 and
        // Rank03 a 0 changes nothing.
        std::uint32_t fountainDraw;
        int landform;
    };
    const Case cases[] = {
        {eActorRank::Rank01, 3, 0, eLandformType::Icicle},
        {eActorRank::Rank03, 4, 0, eLandformType::Bog},
        {eActorRank::Rank04, 4, 5, eLandformType::Fire},
        {eActorRank::Rank05, 1, 0, eLandformType::FountainOfWonder},
        {eActorRank::Rank05, 1, 1, eLandformType::TurbulentAir},
    };
    for (const Case& c : cases) {
        world.random.Queue({c.draw, c.fountainDraw});
        EXPECT_EQ(Geomancy::ChooseLandform(c.rank), c.landform) << "rank " << c.rank << " draw " << c.draw;
        // A fresh generator drops any draw a case left unused, which would otherwise be taken as
        // the first draw of the next case.
        world.random = ScriptedRandom();
    }
}

TEST_F(BrastelTest, HiddenSheRaisesTheLandformOnTheFacedCellWithItsLine) {
    CActor* brastel = BrastelAt({1, 1});
    brastel->GetStatus().facing = eDirectionType::East;
    auto& geomancy = static_cast<Geomancy&>(*ActorImplOf(*brastel)->GetMethods().at(1));
    geomancy.shown = 0;
    // No target is given: the landform goes to the cell she faces, here (2, 1), east of (1, 1).
    geomancy.Setup(brastel, nullptr, nullptr);
    ASSERT_TRUE(geomancy.Prepare());
    // Queued after Prepare so that Execute is the step that takes it. At the default Rank01 a draw
    // of 0 raises a Bog.
    world.random.Queue({0});
    geomancy.Execute();
    EXPECT_EQ(mapLandforms.KindOf(*map->GetCell(2, 1)->GetOccupant(eGameObjType::Landform)),
              eLandformType::Bog);
    EXPECT_TRUE(Logged(Utf8(u8"は泥沼を発生させた！")));
}

}  // namespace
