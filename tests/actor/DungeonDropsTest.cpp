/*
 * Loads a small dungeon script for a given player and checks that the drop context built from it
 * carries the floor number, the random source and a working test of what may drop.
 */
#include "actor/DungeonDrops.h"

#include <gtest/gtest.h>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/PackageFixture.h"

namespace {

using DungeonDrops = PackageFixture;

TEST_F(DungeonDrops, DefeatedActorsDropOnlyWhatTheDungeonAllowsThePlayer) {
    // Regression: no caller gave the drop picker the availability rules, so every kind could drop.
    player = {eActorType::Vendra, true};
    // The Drug row gives -1 in place of a type, and the Tea check below expects it to match.
    Load("DungeonDesc = {} DropRangeTable = {} UnavailableItemTable = { { " +
             std::to_string(eItemCategory::Drug) + ", -1 } }",
         {FloorChunk()});
    ASSERT_TRUE(package.LoadFloorScript(0));
    const DropContext context = DropContextOf(package, random);
    // Floor script 0 belongs to floor number 1.
    EXPECT_EQ(context.floorNumber, 1);
    EXPECT_EQ(context.random, &random);
    ASSERT_TRUE(context.isItemUnavailable);
    EXPECT_TRUE(context.isItemUnavailable(eItemCategory::Drug, eDrugType::Tea));
    EXPECT_TRUE(context.isItemUnavailable(eItemCategory::Card, eCardType::Fortune));
    EXPECT_TRUE(context.isItemUnavailable(eItemCategory::Orb, eOrbType::WideRange));
    EXPECT_FALSE(context.isItemUnavailable(eItemCategory::Card, eCardType::HarvestPorridge));
    EXPECT_FALSE(context.isItemUnavailable(eItemCategory::Food, eFoodType::Waffle));
}

}  // namespace
