// What the sample dungeon's shop sells: from floor 5 on it draws from a row of every drug and every
// food, while floors 2 to 4 keep the first row (their population unchanged).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "script/enums/ItemEnums.h"
#include "support/PopulatedFloor.h"

namespace {

using Kinds = std::set<std::pair<int, int>>;

// Reduces the rows to the distinct kinds of one category, so repeated rows and their order don't
// matter. A row with weight 0 is left out: listing a ware without weight doesn't count as selling
// it.
Kinds KindsOf(const ItemRows& rows, int category) {
    Kinds kinds;
    for (const ItemSpawnRow& row : rows) {
        if (row.category == category && row.weight > 0) {
            kinds.insert({row.category, row.kind});
        }
    }
    return kinds;
}

// Takes the enum's Max value as the count and yields kinds 0 to count - 1, so it relies on the
// kinds being numbered from 0 without gaps.
Kinds EveryKindOf(int category, int count) {
    Kinds kinds;
    for (int kind = 0; kind < count; ++kind) {
        kinds.insert({category, kind});
    }
    return kinds;
}

class SampleDungeonWares : public ::testing::Test {
protected:
    void SetUp() override {
        const char* gameDir = std::getenv("FESTA_GAME_DIR");
        if (gameDir == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
        floor = std::make_unique<PopulatedFloor>(gameDir, nullptr);
    }
    std::unique_ptr<PopulatedFloor> floor;
};

TEST_F(SampleDungeonWares, FromFloorFiveTheShopSellsEveryDrugAndFood) {
    const std::vector<ShopDesc>& shops = floor->package.GetSpawnTables().shops;
    ASSERT_EQ(shops.size(), 2u);
    // Build takes a zero-based index, so 4 is floor 5. It has to come before PickShopDesc, whose
    // answer depends on the floor built.
    ASSERT_TRUE(floor->Build(4));
    const ShopDesc* wares = floor->package.PickShopDesc();
    // Compares addresses: the pick points into the table itself.
    ASSERT_EQ(wares, &shops[1]);
    EXPECT_EQ(KindsOf(wares->items, eItemCategory::Drug),
              EveryKindOf(eItemCategory::Drug, eDrugType::MaxDrug));
    EXPECT_EQ(KindsOf(wares->items, eItemCategory::Food),
              EveryKindOf(eItemCategory::Food, eFoodType::MaxFood));
    for (int floorIndex : {1, 3}) {
        ASSERT_TRUE(floor->Build(floorIndex));
        EXPECT_EQ(floor->package.PickShopDesc(), &shops[0]) << "floor " << floorIndex + 1;
    }
}

}  // namespace
