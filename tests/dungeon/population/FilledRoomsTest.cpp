// Monster houses, shops and buried-treasure rooms filled from their tables.
#include <gtest/gtest.h>

#include "PopulationFixture.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// Both ends of every count range are equal and each list has a single entry, so the numbers and
// kinds asserted below do not depend on the draw. Nine enemies are more than the 3 x 2 room can
// take, while two items and two traps fit with places to spare.
const std::string kHouse =
    "MonsterHouseTable = { { enemy_count = { 9, 9 }, enemys = { { 12, 1, 2, 5 } }, item_count = { 2, 2 },"
    " items = { { eItemCategory.Drug, eDrugType.GreenTea, 5 } }, trap_count = { 2, 2 },"
    " traps = { { eItemCategory.Trap, eTrapType.LandMine, 5 } }, landform_count = { 0, 0 } } }\n"
    "ShopTable = { { item_count = {}, items = { { eItemCategory.Drug, eDrugType.GreenTea, 5 } } } }\n"
    "TreasureTable = { { items = { { eItemCategory.Drug, eDrugType.GreenTea, 5 } }, landform_count = { 0, 0 "
    "} } }\n";
// One choice per table, so the row picked is the same on every run; the monster house test checks
// that it is row 0.
const std::string kChoices =
    "monsterhouse_rate_table = { { 0, 1, { 1, 0 } } }, shop_rate_table = { { 0, 1, { 1, 0 } } },"
    " treasure_rate_table = { { 0, 1, { 1, 0 } } }";

class FilledRoomsTest : public PopulationTest {
protected:
    void SetUpFloor() override { LoadPackage(DungeonChunk(kHouse, kChoices), {FloorFields()}); }

    // The drawn cells are the same whatever rooms are passed, so a room rectangle may lie over
    // walls, as in the shop size test. Each call adopts a new grid, which drops what an earlier
    // pass did to the cells.
    void UseRooms(std::vector<CRoom> rooms) { Layout(kTwoRoomFloor, std::move(rooms)); }
};

}  // namespace

TEST_F(FilledRoomsTest, AMonsterHouseSleepsUnlessThePlayerIsInsideAndFillsNoMoreThanItsPlaces) {
    // Both passes share one fixture. Leftover objects would be counted again by ActorsOf and
    // CountItems, and the second pass, which expects no Slumber, must start with no recorded
    // condition.
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "player inside" : "player elsewhere");
        objects.Clear(false);
        objects.FlushGraveyard(nullptr);
        world.conditions.clear();
        UseRooms(TwoRooms());
        // The first room spans x 2 to 4 and y 2 to 3, six cells. A player on {3, 2} takes one and
        // leaves five for enemies; {10, 7} lies in the second room and leaves all six.
        PlacePlayer(inside ? TaPoint{3, 2} : TaPoint{10, 7});
        ASSERT_TRUE(population->MakeMonsterHouse(0));
        EXPECT_EQ(map.GetRooms()[0].kind, eRoomType::MonsterHouse);
        EXPECT_EQ(world.monsterHouseRow, 0);
        const std::vector<IGameObj*> enemies = ActorsOf(eActorCategory::Enemy);
        // Nine wanted, but only the free cells of the 3 x 2 room take creatures.
        EXPECT_EQ(enemies.size(), inside ? 5u : 6u);
        for (IGameObj* enemy : enemies) {
            EXPECT_EQ(world.HasCondition(*enemy, eConditionType::Slumber), !inside);
        }
        // Items and traps share the item places: two items, then the traps in what is left.
        EXPECT_EQ(CountItems(eItemCategory::Drug), 2);
        // Two and two make four of six item places, so neither count is cut, although enemies fill
        // the room: creatures and items do not compete for a cell.
        EXPECT_EQ(CountItems(eItemCategory::Trap), 2);
    }
}

TEST_F(FilledRoomsTest, OnlyRoomsLargerThanFourByFourCanBecomeShops) {
    struct Case {
        int width;
        int height;
        bool fits;
    };
    // 3 x 6 has 18 cells, more than the 16 of 4 x 4, and is refused all the same, so the cell
    // count alone does not decide.
    for (const Case& c : {Case{4, 4, false}, Case{4, 5, true}, Case{5, 4, true}, Case{3, 6, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        population->GetShop().Clear();
        // Room corners are inclusive, hence the - 1: a width of 4 from x 8 ends at x 11.
        UseRooms({MakeRoom(eRoomType::Normal, 8, 2, 8 + c.width - 1, 2 + c.height - 1)});
        EXPECT_EQ(population->CanMakeShop(0), c.fits);
    }
}

TEST_F(FilledRoomsTest, AShopGetsAKeeperAtItsDoorAndACentredThreeByTwoGridOfWaresForSale) {
    UseRooms(TwoRooms());
    PlacePlayer({3, 2});
    ASSERT_TRUE(population->MakeShopRoom(1));
    const CShop& shop = population->GetShop();
    EXPECT_EQ(shop.GetRoom(), 1);
    ASSERT_EQ(shop.GetKeepers().size(), 1u);
    IGameObj& keeper = *shop.GetKeepers()[0];
    // The entrance drawn at {8, 7} makes {9, 7} the first cell inside. The keeper starts one cell
    // above it, so the doorway cell is free at first.
    EXPECT_EQ(shop.DutyOf(keeper)->GetPosts().first, (TaPoint{9, 7})) << "blocks the doorway from inside";
    EXPECT_EQ(keeper.GetCellPosition(), (TaPoint{9, 6})) << "waits at its main post";
    EXPECT_EQ(world.TypeOf(keeper), CShop::kOwnerType);
    // A room 5 wide and 4 high holds 3 columns and 2 rows of wares, centred.
    std::set<int> rows;
    std::set<int> columns;
    int wares = 0;
    for (IGameObj* item : objects.GetObjects(eGameObjType::Item)) {
        EXPECT_TRUE(world.ContentOf(*item)->IsForSale());
        rows.insert(item->GetCellPosition().y);
        columns.insert(item->GetCellPosition().x);
        ++wares;
    }
    // Six wares over two rows and three columns fill the grid. The room spans x 9 to 13 and y 5 to
    // 8, so centring leaves one free line on each side: columns 10 to 12, rows 6 and 7.
    EXPECT_EQ(wares, 6);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(columns.size(), 3u);
    EXPECT_GE(*columns.begin(), 10);
    EXPECT_LE(*columns.rbegin(), 12);
    EXPECT_GE(*rows.begin(), 6);
    EXPECT_LE(*rows.rbegin(), 7);
}

TEST_F(FilledRoomsTest, AShopHoldingTheStaircaseHasOneKeeperStandingForIt) {
    UseRooms({MakeRoom(eRoomType::Normal, 9, 5, 13, 8)});
    Floor({11, 8}, eItemCategory::Stair, 0);
    // At 5 x 4 the room is large enough, so it is the staircase that rules it out here.
    // MakeShopRoom does not apply this check and still builds the shop, with the post on the
    // stairs instead of at the door.
    EXPECT_FALSE(population->CanMakeShop(0));
    ASSERT_TRUE(population->MakeShopRoom(0));
    ASSERT_EQ(population->GetShop().GetKeepers().size(), 1u);
    EXPECT_EQ(population->GetShop().DutyOf(*population->GetShop().GetKeepers()[0])->GetPosts().first,
              (TaPoint{11, 8}));
}

TEST_F(FilledRoomsTest, ATreasureRoomGetsItsWarpTrapFirstThenAnItemOnEveryFreeCell) {
    UseRooms({MakeRoom(eRoomType::BuriedTreasure, 2, 2, 4, 3)});
    ASSERT_TRUE(population->MakeTreasureRoom(0));
    // Six cells: one trap and five teas. The trap has to come before the teas, since these take
    // each cell still free. The check on the list's head counts on objects being listed in the
    // order they were made.
    EXPECT_EQ(CountItems(eItemCategory::Trap), 1);
    EXPECT_EQ(CountItems(eItemCategory::Drug), 5);
    const IItemImpl* first = world.ContentOf(*objects.GetObjects(eGameObjType::Item).Head());
    EXPECT_EQ(first->Category(), eItemCategory::Trap);
    EXPECT_EQ(first->Kind(), CFloorPopulation::kWarpTrap);
}

// A dungeon without monster houses, shops or treasures.
class PlainRoomsTest : public PopulationTest {
protected:
    void SetUpFloor() override { LoadPackage(DungeonChunk(), {FloorFields()}); }
};

TEST_F(PlainRoomsTest, WithoutATableRowASpecialRoomFallsBackToNormal) {
    // The kinds are set in the layout beforehand, so the Normal found afterwards was written by
    // the failed calls and is no default.
    Layout(kTwoRoomFloor, TwoRooms(eRoomType::MonsterHouse, eRoomType::Shop));
    EXPECT_FALSE(population->MakeMonsterHouse(0));
    EXPECT_FALSE(population->MakeShopRoom(1));
    EXPECT_EQ(map.GetRooms()[0].kind, eRoomType::Normal);
    EXPECT_EQ(map.GetRooms()[1].kind, eRoomType::Normal);
    // A floor without rooms has nothing to fill.
    Layout(kTwoRoomFloor, {});
    // Having no rooms counts as success, not as a failure to fill.
    EXPECT_TRUE(population->PopulateRooms(false));
    EXPECT_EQ(objects.GetObjects(eGameObjType::Item).Count(), 0);
}
