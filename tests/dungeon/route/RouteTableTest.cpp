/*
 * Checks how route descriptions written in Lua become RouteDesc records, and how the end of a run
 * is chosen from its flags. Most tests run a short chunk that sets the global tables, let the
 * RouteTable read them from the same Lua state, and compare the fields. They pin down defaults,
 * clamping and index checks, so a change to the reader shows up here first. The last test loads
 * the real route table from the game archives and is skipped when those can't be opened.
 */
#include <gtest/gtest.h>

#include <set>

#include "dungeon/route/ResultRecord.h"
#include "dungeon/route/RouteDesc.h"
#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "script/enums/DungeonEnums.h"
#include "support/GameArchives.h"

namespace {

class RouteTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scripts.Open()); }

    // Runs the chunk first, because ReadGlobals takes what the chunk left in the global tables.
    // The Lua stack must be empty afterwards, so a value the reader pushes and forgets fails every
    // test that uses this helper.
    void Read(const char* source) {
        ASSERT_TRUE(scripts.RunChunk(source)) << source;
        table.ReadGlobals(scripts.GetState());
        EXPECT_EQ(lua_gettop(scripts.GetState()), 0);
    }

    ScriptManager scripts;
    RouteTable table;
};

TEST_F(RouteTableTest, MissingKeysTakeTheirDefaults) {
    Read("RouteDescTable = { {} } eDungeon = { BeginId = 2 }");
    ASSERT_EQ(table.Count(), 1);
    const RouteDesc& route = *table.Find(0);
    EXPECT_TRUE(route.deathPenalty);
    EXPECT_FALSE(route.solo);
    EXPECT_FALSE(route.skinDive);
    EXPECT_EQ(route.timeLimit, 0);
    EXPECT_TRUE(route.name.empty());
    EXPECT_TRUE(route.firstTimePrizes.empty());
}

// Booleans follow Lua's idea of truth: the string "yes" turns skinDive on, and a count of 1 turns
// secretFloorCount on.
TEST_F(RouteTableTest, ReadsEveryKindOfField) {
    Read(R"(RouteDescTable = { {
        difficulty = 3, curse_rate = 5, secrete_floor_count = 1, skin_dive = "yes", solo = true,
        death_penalty = false, non_corridor = true, time_limit = 30, party_member = { 1, 3 },
        party_limit = { { 1, 2 }, { 3, 4 } }, route_flags = { 7, 12 }, floor_count = { 6, 9 },
        healing_ratio = 1.5, next_dungeon_id = 4, unidentified_items = 5,
        special_conditions = { { "a", "b" }, {} }, name = "n", rule = "r",
        collect_items = { { 2, -1, 3 } }, player_actor = { 4, 9 },
        prize = { first_time = { { how_to_get = 1, get_count = 0,
                                   prize_list = { { 0, 1, 2, 3, 4, 99 }, { 6, 5, 8, 77 }, { 3, 4, 5 } } } } },
    } } RouteClearResultMessage = { "done" } eDungeon = { BeginId = 2 })");
    const RouteDesc& route = *table.Find(0);
    EXPECT_EQ(route.difficulty, 3);
    EXPECT_TRUE(route.secretFloorCount);
    EXPECT_TRUE(route.skinDive);
    EXPECT_TRUE(route.solo);
    EXPECT_FALSE(route.deathPenalty);
    EXPECT_TRUE(route.noCorridors);
    EXPECT_EQ(route.timeLimit, 30);
    EXPECT_EQ(route.partyLimits[1][1], 4);
    EXPECT_EQ(route.routeFlags[1], 12);
    EXPECT_FLOAT_EQ(route.healingRatio, 1.5f);
    ASSERT_EQ(route.specialConditions.size(), 2u);
    EXPECT_EQ(route.specialConditions[0][1], "b");
    ASSERT_EQ(route.collectItems.size(), 1u);
    EXPECT_EQ(route.collectItems[0].kind, -1);
    EXPECT_EQ(route.playerActors, (std::vector<std::int16_t>{4, 9}));
    ASSERT_EQ(route.firstTimePrizes.size(), 1u);
    const auto& prizes = route.firstTimePrizes[0].prizes;
    ASSERT_EQ(prizes.size(), 3u);
    // The first number of a prize row decides where the others go. Row 0 keeps its first five
    // values and drops 99. Row 6 moves its third value, 8, to the last word and ignores 77. Row 3
    // keeps two values and drops the 5.
    EXPECT_EQ(prizes[0].words, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(prizes[1].words, (std::array<std::int16_t, 6>{6, 5, 0, 0, 0, 8}));
    EXPECT_EQ(prizes[2].words, (std::array<std::int16_t, 6>{3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(table.GetClearMessage(0), "done");
    // Only one message exists, so index 1 gives an empty text instead of failing.
    EXPECT_EQ(table.GetClearMessage(1), "");
}

// Values a badly written script can hold: a list key of another type, numbers beyond the field,
// a time limit that is not a whole number.
TEST_F(RouteTableTest, BadValuesReadAsEmptyOrSaturate) {
    // A list key that holds a number or a string reads as an empty list, or as zeros where the
    // size is fixed.
    Read(R"(RouteDescTable = { {
        floor_count = 5, prize = "many", collect_items = { { 2, 300, -4 } }, difficulty = 1000,
        time_limit = 2.5, route_flags = { 1e12, -1e12 }, death_penalty = 0, player_actor = { "x", 0/0 },
    } } eDungeon = { BeginId = 2 })");
    const RouteDesc& route = *table.Find(0);
    EXPECT_EQ(route.floorCounts, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_TRUE(route.firstTimePrizes.empty());
    // Numbers stop at the limits of their field: 300 becomes 127, -4 becomes 0 and 1000 becomes
    // 255.
    EXPECT_EQ(route.collectItems[0].kind, 127);
    EXPECT_EQ(route.collectItems[0].count, 0);
    EXPECT_EQ(route.difficulty, 255);
    // A fractional time limit counts as none; 2.5 isn't cut to 2.
    EXPECT_EQ(route.timeLimit, 0);
    EXPECT_EQ(route.routeFlags, (std::array<std::int32_t, 2>{2147483647, -2147483647 - 1}));
    // In Lua the number 0 is true, so only false or nil could turn the penalty off, and nil takes
    // the default, which is on.
    EXPECT_TRUE(route.deathPenalty);
    // A string and a NaN each read as 0 but keep their place in the list.
    EXPECT_EQ(route.playerActors, (std::vector<std::int16_t>{0, 0}));
}

TEST_F(RouteTableTest, ClearedRoutesUseTheirSecondFloorCountAndIndexesAreChecked) {
    Read(R"(RouteDescTable = { { floor_count = { 1, 1 } }, { floor_count = { 3, 3 } },
        { route_flags = { 0, 40 }, floor_count = { 6, 10 } }, { route_flags = { 0, 41 }, floor_count = { 8, 12 } } }
        eDungeon = { BeginId = 2 })");
    const std::set<int> flags = {40};
    table.RefreshFloorCounts([&](int flag) { return flags.count(flag) != 0; });
    // Flag 40 is set, so route 2 takes its second floor count, 10. Flag 41 isn't, so route 3 stays
    // at its first, 8.
    EXPECT_EQ(table.Find(2)->currentFloorCount, 10);
    EXPECT_EQ(table.Find(3)->currentFloorCount, 8);
    EXPECT_EQ(table.Find(4), nullptr);
    EXPECT_EQ(table.Find(-1), nullptr);
    // A route number counts from BeginId: 3 - 2 = 1. Index 1 lies before BeginId and index 4 past
    // the last route, so both give -1.
    EXPECT_EQ(table.RouteNumberOf(3), 1);
    EXPECT_EQ(table.RouteNumberOf(1), -1);
    EXPECT_EQ(table.RouteNumberOf(4), -1);
}

// Each pair of flags sets an end against the next weaker one, which fixes the order clear, game
// over, give up, return. NextFloor or no flag at all isn't an end of the run and gives -1.
TEST(RunOutcome, ClearWinsOverEveryOtherEnd) {
    const std::pair<std::uint32_t, int> cases[] = {{eGameFlags::GameClear | eGameFlags::GameOver, 1},
                                                   {eGameFlags::GameOver | eGameFlags::GiveUp, 0},
                                                   {eGameFlags::GiveUp | eGameFlags::Return, 2},
                                                   {eGameFlags::Return, 3},
                                                   {eGameFlags::NextFloor, -1},
                                                   {0, -1}};
    for (const auto& [flags, outcome] : cases) {
        EXPECT_EQ(RunOutcome(flags), outcome) << flags;
    }
}

// The route table of the data set, read as the run controller reads it.
TEST(RouteTableData, TheDataSetsRoutesLoadFromTheirPackage) {
    GameArchives archives;
    OPEN_GAME_ARCHIVES_OR_SKIP(archives);
    ScriptManager scripts;
    ASSERT_TRUE(scripts.Open());
    // The enums go into the state before the load, so route scripts that name them find them
    // defined.
    RegisterDungeonLuaEnums(scripts.GetState());
    RouteTable table;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.Load(scripts));
    EXPECT_EQ(table.Count(), 10);
    EXPECT_EQ(table.GetBeginId(), 2);
    // The expected values below belong to the data set, so editing its routes means updating them
    // here.
    EXPECT_FALSE(table.Find(0)->deathPenalty);
    EXPECT_TRUE(table.Find(2)->deathPenalty);
    EXPECT_EQ(table.Find(2)->floorCounts[0], 6);
    // The test ground of tags and containers: one floor, nothing lost.
    EXPECT_FALSE(table.Find(3)->deathPenalty);
    EXPECT_EQ(table.Find(3)->floorCounts[0], 1);
    // The trap test ground collects partners, for the taboo trap's candidate.
    EXPECT_TRUE(table.Find(4)->collectPartner);
    EXPECT_EQ(table.Find(4)->floorCounts[0], 2);
    // The roster test ground: three floors (the pens and the two bosses), no partners, nothing lost.
    EXPECT_FALSE(table.Find(6)->deathPenalty);
    EXPECT_EQ(table.Find(6)->floorCounts[0], 3);
    archives.Close();
}

}  // namespace
