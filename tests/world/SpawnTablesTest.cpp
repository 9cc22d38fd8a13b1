/*
 * Checks the weighted tables that a dungeon package reads from Lua and the picks made from them.
 * Tests write the tables as globals of entry 0; loading drops the items barred by the dungeon, the
 * player's character or a solo route, and loading a floor then narrows the rows to those holding
 * that floor number. Picks take their numbers from a scripted random source, so results can be
 * traced by hand. Queued draws are used up in order and must match the order of the calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/PackageFixture.h"
#include "world/DungeonPackage.h"

using ::testing::HasSubstr;

namespace {

class SpawnTablesTest : public PackageFixture {
protected:
    // Entry 0 with DungeonDesc and the given globals; the floors follow.
    void LoadDungeon(const std::string& globals, const std::vector<std::string>& floors = {FloorChunk()},
                     const std::string& dungeonDesc = "{}") {
        Load("DungeonDesc = " + dungeonDesc + " DropRangeTable = {} " + globals, floors);
    }
    // These are the dungeon's rows after barred items are removed; the rows for one floor come
    // from GetFloorDropTable.
    const SpawnTables& Tables() const { return package.GetSpawnTables(); }
};

// The casts narrow silently: a weight of 256 would become 0, so test weights must stay within a
// byte.
ItemSpawnRow Row(int weight, int category = 3, int kind = 0) {
    ItemSpawnRow row;
    row.weight = static_cast<std::uint8_t>(weight);
    row.category = static_cast<std::uint8_t>(category);
    row.kind = static_cast<std::int16_t>(kind);
    return row;
}

// An item row "{ category, kind, 5 }," of a chunk.
std::string Pair(int category, int kind) {
    // The trailing comma lets rows be joined by plain concatenation, since Lua accepts a separator
    // before the closing brace.
    return "{ " + std::to_string(category) + ", " + std::to_string(kind) + ", 5 }, ";
}

TEST(PickWeighted, RollsOneToTheSumOverConsecutiveRanges) {
    const ItemSpawnRow first = Row(3);
    const ItemSpawnRow second = Row(1);
    // The list holds pointers, so a pick is checked by address and not by equal contents.
    const ItemRowRefs rows{&first, &second};
    // NextInt(1, 4) is 1 + Next() mod 4.
    for (std::uint32_t draw : {0U, 1U, 2U, 3U}) {
        ScriptedRandom random{draw};
        // Rolls 1 to 3 fall to the weight of 3 and roll 4 to the weight of 1, so only draw 3 gives
        // the second row.
        EXPECT_EQ(PickWeighted(rows, random), draw < 3 ? &first : &second) << draw;
    }
}

TEST(PickWeighted, GivesNoneForNoRowsOrZeroWeightsWithoutDrawing) {
    const ItemSpawnRow zero = Row(0);
    ScriptedRandom random;
    EXPECT_EQ(PickWeighted({}, random), nullptr);
    EXPECT_EQ(PickWeighted({&zero, &zero}, random), nullptr);
    // The random source must stay untouched, or an empty table would shift the results of later
    // picks.
    EXPECT_EQ(random.draws, 0);
}

TEST(PickWeightedIndex, PicksByWeightOrUniformlyWhenTheTotalIsZero) {
    // The five draws serve the five lists that have rows, in order; the empty list at the end
    // takes none.
    ScriptedRandom random{0, 1, 0, 1, 7};
    // The answer is the position in the list, not the first number of the pair, which is 7 here.
    EXPECT_EQ(PickWeightedIndex({{7, 1}, {9, 1}}, random), 0);
    EXPECT_EQ(PickWeightedIndex({{7, 1}, {9, 1}}, random), 1);
    // A zero total picks evenly here, where PickWeighted gives none.
    EXPECT_EQ(PickWeightedIndex({{7, 0}, {9, 0}}, random), 0);
    EXPECT_EQ(PickWeightedIndex({{7, 0}, {9, 0}}, random), 1);
    // Three rows share the draw evenly: 7 mod 3 = 1.
    EXPECT_EQ(PickWeightedIndex({{7, 0}, {9, 0}, {4, 0}}, random), 1);
    EXPECT_EQ(PickWeightedIndex({}, random), -1);
}

TEST_F(SpawnTablesTest, ItemRowsReadEveryElementWithDefaults) {
    // A row is category, kind, weight, { low, high }, { first floor, last floor }, with the rarity
    // read by name. The entry that is no table stays as a row of zeros.
    LoadDungeon("ItemDropTable = { { 3, 5, 20, { -1, 4 }, { 2, 6 }, rarity = 2 }, { 4, 2, 7 }, 'junk' }");
    const ItemRows& rows = Tables().drops[SpawnItems];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].category, 3);
    EXPECT_EQ(rows[0].kind, 5);
    EXPECT_EQ(rows[0].weight, 20);
    EXPECT_EQ(rows[0].low, -1);
    EXPECT_EQ(rows[0].high, 4);
    EXPECT_EQ(rows[0].firstFloor, 2);
    EXPECT_EQ(rows[0].lastFloor, 6);
    EXPECT_EQ(rows[0].rarity, 2);
    EXPECT_EQ(rows[1].low, 0);
    EXPECT_EQ(rows[1].lastFloor, 0);
    EXPECT_EQ(rows[1].rarity, 0);
    EXPECT_EQ(rows[2].weight, 0);
}

TEST_F(SpawnTablesTest, ConditionalRowsKeepTheirWeightOnlyWhenTheirFunctionAgrees) {
    // The sixth element is a position in ConditionalItems, counted from 1, and 0 means no
    // condition. The two nils hold the places of the ranges, so that the number lands in sixth
    // position.
    LoadDungeon(
        "ConditionalItems = { 'yes', 'no' }"
        "function yes() return 1 end function no() return nil end "
        "ItemDropTable = { { 3, 1, 5, nil, nil, 0 }, { 3, 2, 5, nil, nil, 1 }, { 3, 3, 5, nil, nil, 2 } }");
    const ItemRows& rows = Tables().drops[SpawnItems];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].weight, 5);
    EXPECT_EQ(rows[1].weight, 5);
    // The refused row stays in the list with weight 0, so the positions of the other rows do not
    // change.
    EXPECT_EQ(rows[2].weight, 0);
    ASSERT_TRUE(package.LoadFloorScript(0));
    // The remaining weights are 5 + 5, so draws 0 to 9 cover each possible roll once.
    for (std::uint32_t draw = 0; draw < 10; ++draw) {
        random.Queue({draw});
        EXPECT_NE(PickWeighted(package.GetFloorDropTable(SpawnItems), random), &rows[2]);
    }
}

// Regression: a conditional item that names no function raised a Lua error in an unprotected call; the
// row now gets weight 0 with a warning and the dungeon still loads.
TEST_F(SpawnTablesTest, ABadConditionalItemGivesWeightZeroWithAWarning) {
    // The conditions run while the dungeon loads, so the capture must start before that.
    testing::internal::CaptureStderr();
    // Each row fails in its own way: an entry that is no name, a name without a function, a
    // function that raises an error, and position 9 in a list of three.
    LoadDungeon(
        "ConditionalItems = { 5, 'missing', 'fails' }"
        "function fails() error('condition broke') end "
        "ItemDropTable = { { 3, 1, 5, nil, nil, 1 }, { 3, 2, 5, nil, nil, 2 }, { 3, 3, 5, nil, nil, 3 },"
        "                  { 3, 4, 5, nil, nil, 9 } }");
    const std::string warnings = testing::internal::GetCapturedStderr();
    for (const ItemSpawnRow& row : Tables().drops[SpawnItems]) {
        EXPECT_EQ(row.weight, 0) << row.kind;
    }
    EXPECT_THAT(warnings, HasSubstr("ConditionalItems[1]: names no function"));
    EXPECT_THAT(warnings, HasSubstr("'missing' is not a function"));
    EXPECT_THAT(warnings, HasSubstr("condition broke"));
    EXPECT_THAT(warnings, HasSubstr("ConditionalItems[9]"));
}

TEST_F(SpawnTablesTest, RollGroupCountUsesTheFirstRowHoldingTheFloor) {
    // A row is { { first, last }, { min, max } }. Both item rows hold floor 1, and the first wins,
    // so the count of 9 does not appear; SelectFloorEntry, in contrast, lets the later row win.
    Load(
        "DungeonDesc = {} DropRangeTable = { items = { { { 1, 5 }, { 3, 2 } }, { { 1, 0 }, { 9, 9 } } },"
        "                                    money = { { { 4, 0 }, { 1, 1 } } } }",
        {FloorChunk()});
    ASSERT_TRUE(package.LoadFloorScript(0));
    // NextInt(3, 2) swaps its bounds: 2 + Next() mod 2.
    random.Queue({0, 1});
    EXPECT_EQ(package.RollGroupCount(SpawnItems), 2);
    EXPECT_EQ(package.RollGroupCount(SpawnItems), 3);
    // The money range starts at floor 4, so floor 1 finds no row and the count is 0.
    EXPECT_EQ(package.RollGroupCount(SpawnMoney), 0);
    // The table has no trap list at all, which gives 0 as well.
    EXPECT_EQ(package.RollGroupCount(SpawnTraps), 0);
}

// Regression: a dungeon without DropRangeTable indexed a missing table in an unprotected call; it now
// reads as empty count lists.
TEST_F(SpawnTablesTest, AMissingDropRangeTableReadsAsEmpty) {
    // Uses Load directly, because LoadDungeon would add the very table this test leaves out.
    Load("DungeonDesc = {}", {FloorChunk()});
    ASSERT_TRUE(package.LoadFloorScript(0));
    for (const auto& ranges : Tables().dropRanges) {
        EXPECT_TRUE(ranges.empty());
    }
    EXPECT_EQ(package.RollGroupCount(SpawnItems), 0);
}

// The rates are kept as Lua text, so that nil can stand for a rate that is not given.
struct RollCase {
    const char* floorRate;
    const char* dungeonRate;
    std::uint32_t draw;
    bool expected;
    friend void PrintTo(const RollCase& c, std::ostream* out) {
        *out << "floor " << c.floorRate << ", dungeon " << c.dungeonRate << ", draw " << c.draw;
    }
};

class RoomRolls : public SpawnTablesTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RoomRolls, UseTheFloorsRateElseTheDungeons) {
    const RollCase& c = GetParam();
    LoadDungeon("", {FloorChunk(std::string("monsterhouse_rate = ") + c.floorRate)},
                std::string("{ monsterhouse_rate = ") + c.dungeonRate + " }");
    ASSERT_TRUE(package.LoadFloorScript(0));
    random.Queue({c.draw});
    EXPECT_EQ(package.RollMonsterHouse(), c.expected);
}

// The draw counts modulo 100: 129 acts as 29 and passes a rate of 30, while 130 acts as 30 and
// fails. A floor rate of 0 is set and beats the dungeon's 100. A floor rate of 200 wraps to -56,
// which is not set, so the dungeon's 10 applies.
INSTANTIATE_TEST_SUITE_P(Rates, RoomRolls,
                         ::testing::Values(RollCase{"nil", "100", 99, true}, RollCase{"nil", "nil", 0, false},
                                           RollCase{"0", "100", 0, false}, RollCase{"30", "nil", 129, true},
                                           RollCase{"30", "nil", 130, false},
                                           RollCase{"200", "10", 9, true}));

TEST_F(SpawnTablesTest, DungeonChoicesPickByWeightAmongTheRowsHoldingTheFloor) {
    // The row of weight 5 starts at floor 3; if it were counted, it would change the total and
    // both picks. The house table needs its three entries, because an index past its end gives
    // none.
    LoadDungeon(
        "MonsterHouseTable = { {}, {}, {} }", {FloorChunk(), FloorChunk()},
        "{ monsterhouse_rate_table = { { 0, 1, { 1, 2 } }, { 2, 5, { 3, 0 } }, { 1, 1, { 2, 0 } } } }");
    ASSERT_TRUE(package.LoadFloorScript(1));  // floor 2: rows 0 and 2 hold it
    // The two weights of 1 make a total of 2: draw 0 rolls 1 for the first row, and draw 1 rolls 2
    // for the last, which names house 1.
    random.Queue({0, 1});
    EXPECT_EQ(package.PickMonsterHouse(), 0);
    EXPECT_EQ(package.PickMonsterHouse(), 1);
    EXPECT_TRUE(package.CanHaveMonsterHouse());
}

TEST_F(SpawnTablesTest, FloorChoicesComeFirstAndIndicesPastTheTableGiveNone) {
    // The first floor brings its own lists: house 4 in a table of one, shop 1 of two, and a
    // negative treasure index. The second has none, so only the dungeon's shop list is left to it.
    LoadDungeon("MonsterHouseTable = { {} } ShopTable = { {}, {} }",
                {FloorChunk("monsterhouse_rate_table = { { 4, 1 } }, shop_rate_table = { { 1, 1 } },"
                            "treasure_rate_table = { { -3, 1 } }"),
                 FloorChunk()},
                "{ shop_rate_table = { { 0, 1 } } }");
    ASSERT_TRUE(package.LoadFloorScript(0));
    EXPECT_EQ(package.PickMonsterHouse(), -1);
    EXPECT_EQ(package.PickShopDesc(), &Tables().shops[1]);
    EXPECT_EQ(package.PickTreasureDesc(), nullptr);
    // True although the pick gave -1: a list of choices is enough here, so callers still have to
    // handle a pick of none.
    EXPECT_TRUE(package.CanHaveMonsterHouse());
    ASSERT_TRUE(package.LoadFloorScript(1));
    EXPECT_EQ(package.PickShopDesc(), &Tables().shops[0]);
    EXPECT_FALSE(package.CanHaveMonsterHouse());
    EXPECT_EQ(package.PickTreasureDesc(), nullptr);
}

TEST_F(SpawnTablesTest, ABossFloorLeavesPitfallsAndTaboosOutOfItsTrapTable) {
    // The last row starts at floor 3 and is out on both floors, so the boss rule alone makes the
    // difference between one row and three.
    LoadDungeon("TrapTable = { { 10, 8, 5 }, { 10, 20, 5 }, { 10, 0, 5 }, { 10, 1, 5, nil, { 3, 0 } } }",
                {FloorChunk("floor_type = 1"), FloorChunk()});
    ASSERT_TRUE(package.LoadFloorScript(0));
    const ItemRowRefs& boss = package.GetFloorDropTable(SpawnTraps);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0]->kind, eTrapType::LandMine);
    // Loading the next floor rebuilds the table, so the checks on the boss rows must come before
    // this line.
    ASSERT_TRUE(package.LoadFloorScript(1));
    EXPECT_EQ(package.GetFloorDropTable(SpawnTraps).size(), 3u);
}

TEST_F(SpawnTablesTest, UnavailableItemsLeaveEveryFilteredTableButTheLandforms) {
    // The list bars one kind of category 0 and, by -1, the whole of category 5. The same pair { 0,
    // 13 } stands in several tables to show which of them are filtered.
    LoadDungeon(
        "UnavailableItemTable = { { 0, 13 }, { 5, -1 } }"
        "ItemDropTable = { { 0, 13, 5 }, { 0, 12, 5 }, { 5, 3, 5 } }"
        "LandformTable = { { 0, 13, 5 } }"
        "ClearSkyBasketTable = { { 0, 13, 5 }, { 3, 1, 5 } }"
        "DepositTable = { { 5, 0, 5 } }"
        "MonsterHouseTable = { { items = { { 5, 2, 1 } }, traps = { { 10, 2, 1 } } } }"
        "ShopTable = { { items = { { 0, 13, 1 }, { 3, 3, 1 } } } }");
    ASSERT_EQ(Tables().drops[SpawnItems].size(), 1u);
    EXPECT_EQ(Tables().drops[SpawnItems][0].kind, 12);
    // The landform row holds the barred pair { 0, 13 } and still stays.
    EXPECT_EQ(Tables().drops[SpawnLandforms].size(), 1u);
    // Regression: the baskets and the deposit were filtered before the dungeon's own list was read.
    ASSERT_EQ(package.GetDungeonDesc().baskets[0].size(), 1u);
    EXPECT_TRUE(package.GetDungeonDesc().deposit.empty());
    EXPECT_TRUE(Tables().monsterHouses[0].items.empty());
    EXPECT_EQ(Tables().monsterHouses[0].traps.size(), 1u);
    EXPECT_EQ(Tables().shops[0].items.size(), 1u);
    // No row mentions kind 99; the -1 entry covers it.
    EXPECT_TRUE(package.IsListedUnavailable(5, 99));
    EXPECT_FALSE(package.IsListedUnavailable(0, 12));
}

TEST_F(SpawnTablesTest, TheRulesOfThePlayerAndTheSoloRouteNarrowEveryFilteredTable) {
    // Regression: only the dungeon's own list was applied, so another character's card and the
    // partners' items of a solo route lay on the floors, in the baskets and the deposit.
    const std::string fortune = Pair(eItemCategory::Card, eCardType::Fortune);
    const std::string harvest = Pair(eItemCategory::Card, eCardType::HarvestPorridge);
    const std::string wideRange = Pair(eItemCategory::Orb, eOrbType::WideRange);
    const std::string shimenawa = Pair(eItemCategory::Amulet, eAmuletType::Shimenawa);
    // Must be set before the dungeon loads, because that is when the tables are filtered.
    player = {eActorType::Vendra, true};
    LoadDungeon("ItemDropTable = { " + fortune + harvest + wideRange + shimenawa + " }" +
                "ClearSkyBasketTable = { " + fortune + harvest + " }" + "DepositTable = { " + wideRange +
                " }" + "ShopTable = { { items = { " + shimenawa + harvest + " } } }");
    // Fortune falls to the character rule and the orb and the amulet to the solo rule, so only the
    // card open to Vendra remains.
    ASSERT_EQ(Tables().drops[SpawnItems].size(), 1u);
    EXPECT_EQ(Tables().drops[SpawnItems][0].kind, eCardType::HarvestPorridge);
    ASSERT_EQ(package.GetDungeonDesc().baskets[0].size(), 1u);
    EXPECT_TRUE(package.GetDungeonDesc().deposit.empty());
    EXPECT_EQ(Tables().shops[0].items.size(), 1u);
    // This chunk has no UnavailableItemTable, so the answer comes from the player's rules alone.
    EXPECT_TRUE(package.IsItemUnavailable(eItemCategory::Card, eCardType::GroundRend));
    EXPECT_FALSE(package.IsItemUnavailable(eItemCategory::Card, eCardType::FallingPillars));
}

TEST_F(SpawnTablesTest, BasketAndDepositRowsHoldTheFloor) {
    // The first basket row starts at floor 2, while the second has no range and so holds any
    // floor.
    LoadDungeon("ItemDropTable = { { 3, 1, 5 } } RainyTable = { { 4, 5, 1, nil, { 2, 0 } }, { 4, 6, 1 } }");
    ASSERT_TRUE(package.LoadFloorScript(0));
    ItemRowRefs rows;
    package.CollectBasketRows(19, rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->kind, 6);
    package.CollectBasketRows(22, rows);
    // The size stays 1, so the call with 22 neither adds rows nor clears the caller's list.
    EXPECT_EQ(rows.size(), 1u);
    // With an empty DepositTable the deposit holds the floor's item drop table.
    ItemRowRefs deposit;
    package.CollectDepositRows(deposit);
    // This compares pointers: the deposit refers to the very same rows in the same order, not to
    // copies.
    EXPECT_EQ(deposit, package.GetFloorDropTable(SpawnItems));
    EXPECT_EQ(deposit.size(), 1u);
}

TEST_F(SpawnTablesTest, MonsterHouseRowsReadTheirKeys) {
    std::string message(300, 'm');
    LoadDungeon("MonsterHouseTable = { { enter_msg = '" + message +
                "', bgm_id = 300, enemy_count = { 2, 4 },"
                "  enemy_count_table = { { { 1, 40 }, { 3, 5 } } },"
                "  enemys = { { 7, 1, 3, 10 } }, npcs = { { 9, 50, true, 12 }, { 9, 50, false, 2.5 } },"
                "  landforms = { { 0, 4, 1 } } } }");
    const MonsterHouseDesc& house = Tables().monsterHouses.at(0);
    // The message of 300 bytes is cut to 255.
    EXPECT_EQ(house.enterMessage.size(), 255u);
    // 300 comes through whole, so this number is not narrowed to a byte.
    EXPECT_EQ(house.bgm, 300);
    EXPECT_EQ(house.enemyCount.max, 4);
    ASSERT_EQ(house.enemyCountTable.size(), 1u);
    // A count row gives the floors first and then the counts: floors 1 to 40 hold 3 to 5 enemies.
    EXPECT_EQ(house.enemyCountTable[0].last, 40);
    EXPECT_EQ(house.enemyCountTable[0].max, 5);
    ASSERT_EQ(house.enemies.size(), 1u);
    // The weight is the fourth element here, but the seventh in the enemy rows of a floor.
    EXPECT_EQ(house.enemies[0].weight, 10);
    ASSERT_EQ(house.npcs.size(), 2u);
    EXPECT_TRUE(house.npcs[0].onlyNew);
    EXPECT_EQ(house.npcs[0].flag, 12);
    // 2.5 is not integral, so the flag reads as 255 and is not cut down to 2.
    EXPECT_EQ(house.npcs[1].flag, 255);
    // The count key is absent and reads as 0, although the landform list itself has a row.
    EXPECT_EQ(house.landformCount.max, 0);
    EXPECT_EQ(house.landforms.size(), 1u);
    EXPECT_EQ(package.GetMonsterHouseDesc(0), &house);
    EXPECT_EQ(package.GetMonsterHouseDesc(1), nullptr);
}

TEST_F(SpawnTablesTest, PickEnemyRowByWeightNoneForAZeroTotal) {
    LoadDungeon("", {FloorChunk("enemies = { { 1, 0, 1, -1, -1, 0, 2 }, { 2, 0, 1, -1, -1, 0, 1 } }"),
                     FloorChunk("enemies = { { 1, 0, 1, -1, -1, 0, 0 } }")});
    ASSERT_TRUE(package.LoadFloorScript(0));
    // The weights are 2 and 1: draw 1 rolls 2, still in the first row, and draw 2 rolls 3, the
    // second.
    random.Queue({1, 2});
    EXPECT_EQ(package.PickEnemyRow(), 0);
    EXPECT_EQ(package.PickEnemyRow(), 1);
    ASSERT_TRUE(package.LoadFloorScript(1));
    // Unlike PickWeightedIndex, a zero total gives none here and not an even pick.
    EXPECT_EQ(package.PickEnemyRow(), -1);
}

TEST_F(SpawnTablesTest, PickGeneratorTypeByTheFloorsListOrAnyKind) {
    LoadDungeon("", {FloorChunk("generator = { { 3, 1 }, { 7, 3 } }"), FloorChunk()});
    ASSERT_TRUE(package.LoadFloorScript(0));
    // The total is 4: draw 0 rolls 1 for the row of value 3, and draw 3 rolls 4 for value 7. The
    // pick returns the value, not the position.
    random.Queue({0, 3});
    EXPECT_EQ(package.PickGeneratorType(), 3);
    EXPECT_EQ(package.PickGeneratorType(), 7);
    ASSERT_TRUE(package.LoadFloorScript(1));
    // Without a list on the floor a draw still decides, now over the kinds themselves, so 25 is
    // reduced to a valid kind.
    random.Queue({25});
    EXPECT_EQ(package.PickGeneratorType(), 3);
}

}  // namespace
