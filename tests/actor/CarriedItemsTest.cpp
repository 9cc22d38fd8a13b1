// The items actors carry from their birth and the ones they leave behind.
#include <gtest/gtest.h>

#include "item/equipment/Equipment.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"

namespace {

// Each source of items has a category of its own: weapons come from the floor's item table, powers
// from its power table and food from the enemy's record. The category of an item therefore tells
// which roll produced it.
class CarriedItems : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        world.dropTables[SpawnItems] = {{10, eItemCategory::Weapon, 0, 4, 4, 1, 0}};
        world.dropTables[SpawnPower] = {{10, eItemCategory::Power, 0, 3, 3, 1, 0}};
    }
    // Enemy type 3 drops a food of its own with 40 %.
    std::map<int, std::string> Chunks() const override {
        auto chunks = ActorTest::Chunks();
        chunks[3] = R"(Status = {
            enemy = { { name = "敵", texture = 9, hp = 30, unique_drop_rate = 40,
                        ItemDropTable = { { eItemCategory.Food, 0, 10, { 0, 0 }, { 1, 0 } } } } },
        })";
        return chunks;
    }
    // Lists the categories in bag order, which is also the order in which the rolls succeeded.
    static std::vector<int> Categories(const CActor& actor) {
        std::vector<int> categories;
        for (const IItemImpl* item : actor.Inventory().Items()) {
            categories.push_back(item->Category());
        }
        return categories;
    }
};

TEST_F(CarriedItems, SpawnItemsFollowTheFloorsTablesAndTheRecordsOwnRate) {
    const struct {
        std::initializer_list<std::uint32_t> draws;
        std::vector<int> carried;
    } cases[] = {
        // 24 in 1000 for the floor's item, 499 in 1000 for a power, 39 in 100 for its own: all three
        // (each success followed by its pick).
        {{24, 0, 499, 0, 39, 0}, {eItemCategory::Weapon, eItemCategory::Power, eItemCategory::Food}},
        {{25, 500, 40}, {}},
        {{999, 0, 0, 39, 0}, {eItemCategory::Power, eItemCategory::Food}},
    };
    // The second case misses each bound by one, 25, 500 and 40, and so uses three draws and gives
    // nothing. In the third, 999 fails, 0 wins a power and 0 picks it, then 39 wins the food and 0
    // picks it: five draws.
    for (const auto& c : cases) {
        auto enemy = Make(3, eActorCategory::Enemy);
        // The script goes in after Make, so that the count covers GiveSpawnItems alone.
        world.random = ScriptedRandom(c.draws);
        enemy->GiveSpawnItems();
        EXPECT_EQ(Categories(*enemy), c.carried);
        // An equal count shows that a failed roll is not followed by a pick.
        EXPECT_EQ(world.random.draws, static_cast<int>(c.draws.size()));
    }
    world.itemDrops = false;
    auto enemy = Make(3, eActorCategory::Enemy);
    world.random = ScriptedRandom();
    enemy->GiveSpawnItems();
    EXPECT_TRUE(enemy->Inventory().Items().empty());
    EXPECT_EQ(world.random.draws, 0) << "a floor without drops rolls nothing";
}

TEST_F(CarriedItems, TheDropComesFromTheRecordWithTenPercentElseFromTheFloor) {
    auto enemy = Make(3, eActorCategory::Enemy);
    // 9 is the last roll that chooses the record's table and 10 the first that goes to the
    // floor's; the 0 after each picks the entry.
    world.random.Queue({9, 0});
    IItemImpl* own = enemy->RollDrop();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Category(), eItemCategory::Food);
    EXPECT_EQ(own->Location(), ItemLocation::None) << "the caller places it";
    world.random.Queue({10, 0});
    IItemImpl* floor = enemy->RollDrop();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Category(), eItemCategory::Weapon);

    auto partner = Make(0, eActorCategory::Friend);
    world.random.Queue({5});
    EXPECT_EQ(partner->RollDrop()->Category(), eItemCategory::Weapon) << "no table of its own: the floor's";
    world.dropTables.clear();
    // With no table on either side there is no drop, and callers have to expect null.
    EXPECT_EQ(partner->RollDrop(), nullptr);
}

TEST_F(CarriedItems, NewItemsTakeTheRoutesCurseButFoodNever) {
    curseRate = 100;
    auto enemy = Make(3, eActorCategory::Enemy);
    // 24 and 0 give the weapon, 999 refuses the power, 39 and 0 give the food.
    world.random = ScriptedRandom({24, 0, 999, 39, 0});
    enemy->GiveSpawnItems();
    // Stops the test unless the first item is a weapon, which the cast below depends on.
    ASSERT_EQ(Categories(*enemy), (std::vector<int>{eItemCategory::Weapon, eItemCategory::Food}));
    const auto& weapon = static_cast<const CEquipmentImpl&>(*enemy->GetItemAt(0));
    EXPECT_TRUE(weapon.HasFlag(ItemFlag::Cursed));
    EXPECT_GE(weapon.Correction(), -4) << "a correction of 4 is drawn again between 2 and -4";
    EXPECT_LE(weapon.Correction(), 2);
    EXPECT_FALSE(enemy->GetItemAt(1)->HasFlag(ItemFlag::Cursed));

    curseRate = 0;
    // 10 sends the roll to the floor's weapon, an item that would have been cursed at the rate of
    // 100; food would show nothing.
    world.random.Queue({10, 0});
    EXPECT_FALSE(enemy->RollDrop()->HasFlag(ItemFlag::Cursed));
}

TEST_F(CarriedItems, AFullBagSendsTheItemToTheFloor) {
    auto enemy = Make(3, eActorCategory::Enemy);
    // Fills the bag to exactly its capacity, so that the next item is the first without room.
    for (std::size_t i = 0; i < CInventory::kCapacity; ++i) {
        Give(*enemy, eItemCategory::Food);
    }
    IItemImpl& extra = ItemWorld::Make(eItemCategory::Food, 0);
    // Null means the item was not taken into the bag; it is handed to the world instead of being
    // lost.
    EXPECT_EQ(enemy->AddItem(&extra), nullptr);
    EXPECT_EQ(world.dropped, (std::vector<IItemImpl*>{&extra}));
}

}  // namespace
