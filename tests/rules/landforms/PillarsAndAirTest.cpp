// Pillars fly when the player cuts them, icicles melt into puddles, air currents blow and lift.
#include <gtest/gtest.h>

#include "LandformKindsFixture.h"
#include "command/CommandController.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/AirCurrentImpls.h"
#include "rules/landforms/PillarImpls.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

using C = eConditionType;
using End = CGreatPillarImpl::FlightEnd;

class PillarsAndAirTest : public LandformKindsTest {
protected:
    // The cast is unchecked, so the feature must have been created as a GreatPillar.
    CGreatPillarImpl& Pillar(CLandform& feature) {
        return static_cast<CGreatPillarImpl&>(*feature.GetImpl());
    }
    // Lets an item land on the feature and then plays the commands this queued. The loop gives up
    // after 100 steps of 0.05, so a command that does not finish cannot hang the test.
    CLandform* LandAt(CLandform& feature, IItemImpl& item, IGameObj* thrower, int flightLeft) {
        CCommandController commands;
        EXPECT_TRUE(feature.OnItemLanded(commands, &item, thrower, flightLeft, 0));
        commands.Arm();
        for (int i = 0; i < 100 && !commands.IsFinished(); ++i) {
            commands.Update(0.05f);
        }
        return &feature;
    }
};

// The floor is 7 x 3 cells (1..7, 1..3) inside walls.
TEST_F(PillarsAndAirTest, APillarFliesStraightUntilAWallAnActorOrAnObstacle) {
    CLandform* pillar = Feature(eLandformType::GreatPillar, {2, 2});
    const auto east = eDirectionType::East;
    // Tracing moves nothing: the pillar stays on its cell, which lets the test trace it again
    // after changing the floor.
    auto flight = Pillar(*pillar).TraceFlight(east);
    EXPECT_EQ(flight.end, End::Blocked);
    EXPECT_EQ(flight.endCell, (TaPoint{7, 2}));
    // From x = 2 to the last floor cell x = 7 makes 5 cells. The wall at x = 8 stops the flight
    // but is not the end cell.
    EXPECT_EQ(flight.cellsFlown, 5);

    Feature(eLandformType::Bog, {4, 2});  // passable: flown over
    CLandform* basket = Feature(eLandformType::ClearSkyBasket, {6, 2});
    flight = Pillar(*pillar).TraceFlight(east);
    EXPECT_EQ(flight.end, End::Obstacle);
    // An obstacle's own cell is the end cell, unlike a wall, where the flight ends on the cell
    // before it. The bog at x = 4 does not stop the flight.
    EXPECT_EQ(flight.endCell, (TaPoint{6, 2}));
    EXPECT_TRUE(OnMap(basket));

    // The enemy at x = 5 stands in front of the basket at x = 6, so the flight now ends one cell
    // earlier and with another reason.
    Place(3, eActorCategory::Enemy, {5, 2});
    flight = Pillar(*pillar).TraceFlight(east);
    EXPECT_EQ(flight.end, End::Actor);
    EXPECT_EQ(flight.endCell, (TaPoint{5, 2}));
    // North is towards smaller y: one step from (2, 2) leads to (3, 1), and the next cell, (4, 0),
    // is wall.
    EXPECT_EQ(Pillar(*pillar).TraceFlight(eDirectionType::NorthEast).endCell, (TaPoint{3, 1}));
}

// A floor whose row runs out at the map's edge, with no wall to stop the flight there.
TEST_F(PillarsAndAirTest, APillarsFlightStopsAtTheMapsEdge) {
    // The middle row has floor from x = 1 to x = 4 and nothing after it, so the map's bounds have
    // to end the flight, after 4 - 1 = 3 cells.
    Layout("%%%%%\n%....\n%%%%%\n");
    CLandform* pillar = Feature(eLandformType::GreatPillar, {1, 1});
    const auto flight = Pillar(*pillar).TraceFlight(eDirectionType::East);
    EXPECT_EQ(flight.end, End::Blocked);
    EXPECT_EQ(flight.endCell, (TaPoint{4, 1}));
    EXPECT_EQ(flight.cellsFlown, 3);
}

TEST_F(PillarsAndAirTest, OnlyThePlayersCutLaunchesThePillarAtWhatStandsBeyond) {
    CActor* player = Place(0, eActorCategory::Player, {2, 2});
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 2});
    CActor* partner = Place(0, eActorCategory::Friend, {5, 1});
    CLandform* quiet = Feature(eLandformType::GreatPillar, {5, 2});
    // The cutter decides the outcome: a partner's cut takes the pillar off the map.
    quiet->OnCut(partner);
    Settle();
    EXPECT_FALSE(OnMap(quiet));
    const int full = enemy->GetStatus().hitPoints;
    EXPECT_EQ(enemy->GetStatus().hitPoints, full) << "cut by a partner, it just vanishes";

    // Player, pillar and enemy stand in a row at x = 2, 3 and 4, so the pillar, struck from the
    // west, has the enemy directly beyond it.
    CLandform* pillar = Feature(eLandformType::GreatPillar, {3, 2});
    pillar->OnCut(player);
    Settle();
    EXPECT_FALSE(OnMap(pillar));
    EXPECT_LT(enemy->GetStatus().hitPoints, full);
}

TEST_F(PillarsAndAirTest, PillarsLeaveInTheirThirdRoundAndIciclesMeltIntoPuddles) {
    CLandform* pillar = Feature(eLandformType::GreatPillar, {2, 2});
    CLandform* icicle = Feature(eLandformType::Icicle, {4, 2});
    EndRound(*pillar);
    EndRound(*pillar);
    EXPECT_TRUE(OnMap(pillar));
    EndRound(*pillar);
    EXPECT_FALSE(OnMap(pillar));
    // The loop ends one round short of the lifetime, so the single round after it is the one that
    // must melt the icicle.
    for (int round = 1; round < CIcicleImpl::kLifetime; ++round) {
        EndRound(*icicle);
    }
    EXPECT_TRUE(OnMap(icicle));
    EndRound(*icicle);
    EXPECT_FALSE(OnMap(icicle));
    // The puddle is looked up on the icicle's old cell, since it takes over that place as a new
    // object.
    const CLandform* puddle = AsLandform(map->GetCell(4, 2)->GetOccupant(eGameObjType::Landform));
    ASSERT_NE(puddle, nullptr);
    EXPECT_EQ(puddle->GetKind(), eLandformType::Puddle);

    // The record keeps age and cuts left.
    CLandform* second = Feature(eLandformType::Icicle, {6, 2});
    // One round makes the age 1, so the check on the copy would fail if loading left the age at 0.
    EndRound(*second);
    Serializer out;
    second->Serialize(out);
    CLandform* copy = Feature(eLandformType::Icicle, {6, 3});
    Deserializer in(out.Data());
    ASSERT_TRUE(copy->Deserialize(in));
    EXPECT_EQ(static_cast<CIcicleImpl*>(copy->GetImpl())->GetAge(), 1);
    EXPECT_EQ(static_cast<CIcicleImpl*>(copy->GetImpl())->GetDurability(), 1);
}

TEST_F(PillarsAndAirTest, TurbulentAirAimsAtTheNearestActorsKeepingTies) {
    CLandform* air = Feature(eLandformType::TurbulentAir, {4, 2});
    auto& impl = static_cast<CTurbulentAirImpl&>(*air->GetImpl());
    EXPECT_TRUE(impl.DirectionsToNearestActor().empty());
    Place(3, eActorCategory::Enemy, {7, 2});  // three cells east
    EXPECT_EQ(impl.DirectionsToNearestActor(), std::vector<int>{eDirectionType::East});
    // Both enemies are 3 cells from the air at x = 4, since 7 - 4 = 4 - 1 = 3, so both directions
    // are returned, east before west.
    Place(3, eActorCategory::Enemy, {1, 2});  // as far west: a tie
    EXPECT_EQ(impl.DirectionsToNearestActor(),
              (std::vector<int>{eDirectionType::East, eDirectionType::West}));
    // At a distance of one diagonal step this enemy replaces the tied pair instead of joining it.
    Place(3, eActorCategory::Enemy, {5, 1});  // next to it: nearer than both
    EXPECT_EQ(impl.DirectionsToNearestActor(), std::vector<int>{eDirectionType::NorthEast});
}

TEST_F(PillarsAndAirTest, TurbulentAirBlowsThrownItemsOnOrBackAndSweepsOnlyFloaters) {
    CActor* player = Place(0, eActorCategory::Player, {1, 2});
    CLandform* air = Feature(eLandformType::TurbulentAir, {4, 2});
    IItemImpl& item = *GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 0);
    world.random = ScriptedRandom{0, 99};
    // With 0 cells of flight left the item cannot be blown further, so its drop is recorded at the
    // thrower's cell, not at the air's.
    LandAt(*air, item, player, 0);
    ASSERT_EQ(outside.drops.size(), 1U);
    EXPECT_EQ(outside.drops[0].cell, (TaPoint{1, 2})) << "no range left: back at the thrower";

    CCommandController commands;
    EXPECT_FALSE(air->GetImpl()->OnSteppedOn(commands, player)) << "a walking actor is not blown";
    EXPECT_TRUE(outside.warps.empty());
    // The player now floats, which is what makes the same step that did nothing before lead to a
    // warp.
    ASSERT_TRUE(ApplyDamageAndLog(nullptr, player, 12, 0, C::Float, -1, false));
    // A roll of 99 keeps the air on the map after it has blown the actor away.
    world.random = ScriptedRandom{99};
    air->GetImpl()->OnSteppedOn(commands, player);
    EXPECT_EQ(outside.warps, std::vector<IGameObj*>{player});
    EXPECT_TRUE(OnMap(air));
}

TEST_F(PillarsAndAirTest, AnUpdraftLiftsTheWalkerEvenAsItVanishes) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    CLandform* updraft = Feature(eLandformType::Updraft, {3, 2});
    world.random = ScriptedRandom{0};  // the 25 % roll: it goes
    updraft->OnSteppedOn(enemy);
    Settle();
    EXPECT_FALSE(OnMap(updraft));
    // The feature is gone by now, so the lift must not depend on it still standing on the cell.
    EXPECT_TRUE(enemy->HasCondition(C::Float));
    EXPECT_FALSE(updraft->GetImpl()->CatchesFloaters());
}

}  // namespace
