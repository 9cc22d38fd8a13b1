/*
 * Checks how the Lua chunks of a dungeon package become C++ descriptions: entry 0 fills the
 * dungeon's tables and the entries after it describe floors. Tests write chunks as strings, pack
 * them through the fixture, load a floor by its zero-based index and read the result. The package
 * holds a single floor description that is refilled by a load, so several tests load two floors in
 * a row to see what carries over. Wrong optional values fall back quietly, while a missing
 * required table fails the load with a report on stderr.
 */
#include "world/DungeonPackage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/PackageFixture.h"

using ::testing::HasSubstr;

namespace {

// The least a dungeon needs: without a DungeonDesc table the load fails, and an empty one leaves
// the rates unset.
constexpr const char* kDungeon = "DungeonDesc = {} DropRangeTable = {}";

class DungeonPackageTest : public PackageFixture {
protected:
    // Loads one floor chunk as floor 0 (entry 1) and answers whether it read.
    bool LoadFloor(const std::string& chunk) {
        Load(kDungeon, {chunk});
        return package.LoadFloorScript(0);
    }
    // Shows the floor loaded last, so a reference taken from it changes its contents with the next
    // load.
    const FloorDesc& Floor() const { return package.GetFloorDesc(); }
};

TEST_F(DungeonPackageTest, AFloorWithOnlyItsRequiredKeysReadsTheDefaults) {
    // Asserted rather than expected, since the checks below mean nothing if the floor did not
    // load.
    ASSERT_TRUE(LoadFloor(FloorChunk()));
    const FloorDesc& floor = Floor();
    EXPECT_EQ(floor.mapType, 0);
    EXPECT_EQ(floor.mapChipSet, 0);
    EXPECT_EQ(floor.width, 20);
    EXPECT_EQ(floor.height, 12);
    EXPECT_EQ(floor.playerX, 2);
    EXPECT_EQ(floor.playerY, 3);
    EXPECT_TRUE(floor.waterway);
    EXPECT_TRUE(floor.miss);
    EXPECT_TRUE(floor.dropItem);
    EXPECT_FALSE(floor.dimness);
    for (Rate rate : {floor.mimicRate, floor.monsterHouseRate, floor.shopRate, floor.treasureRate}) {
        // Not set differs from a rate of 0: an unset rate falls back to the dungeon's, while 0
        // overrides it.
        EXPECT_EQ(rate, kRateNotSet);
    }
    EXPECT_TRUE(floor.layers.empty());
    EXPECT_FALSE(floor.levelElements.has_value());
    // Compared with a default-constructed description, so the test keeps holding if the default
    // number changes.
    EXPECT_EQ(floor.generatorDesc.standard.roomCountMax, GeneratorDesc{}.standard.roomCountMax);
    // Loading takes an index from 0, but floor numbers start at 1; floor ranges in the tables use
    // the number.
    EXPECT_EQ(package.GetFloorNumber(), 1);
}

TEST_F(DungeonPackageTest, BeforeTheFirstFloorTheMapTypeAndChipSetAreUnset) {
    Load(kDungeon);
    // A loaded floor that leaves out both keys reads 0 for each, so these values tell that no
    // floor has been read yet.
    EXPECT_EQ(Floor().mapType, 255);
    EXPECT_EQ(Floor().mapChipSet, -1);
}

struct FlagCase {
    const char* value;
    bool expected;
    // GoogleTest finds this friend by argument-dependent lookup and names a failing case by its
    // Lua text.
    friend void PrintTo(const FlagCase& c, std::ostream* out) { *out << c.value; }
};

// Takes WithParamInterface and not TestWithParam, which would bring in a second ::testing::Test
// base beside the fixture's.
class FlagKeys : public DungeonPackageTest, public ::testing::WithParamInterface<FlagCase> {};

// Only the boolean false turns the waterway, miss and item-drop flags off.
TEST_P(FlagKeys, OnlyABooleanCounts) {
    const std::string value = GetParam().value;
    ASSERT_TRUE(LoadFloor(FloorChunk("enable_waterway = " + value + ", enable_miss = " + value +
                                     ", enable_dropitem = " + value)));
    EXPECT_EQ(Floor().waterway, GetParam().expected);
    EXPECT_EQ(Floor().miss, GetParam().expected);
    EXPECT_EQ(Floor().dropItem, GetParam().expected);
}

// Assigning nil in a Lua constructor leaves the key out, so the first case is the absent key. 0
// and the string 'no' are not booleans and leave the flag on.
INSTANTIATE_TEST_SUITE_P(Values, FlagKeys,
                         ::testing::Values(FlagCase{"nil", true}, FlagCase{"0", true}, FlagCase{"'no'", true},
                                           FlagCase{"false", false}, FlagCase{"true", true}));

struct RateCase {
    const char* value;
    int expected;
    friend void PrintTo(const RateCase& c, std::ostream* out) { *out << c.value; }
};

class RateKeys : public DungeonPackageTest, public ::testing::WithParamInterface<RateCase> {};

// A rate is an integral number in a signed byte; anything else is not set (negative).
TEST_P(RateKeys, AreIntegralNumbersInASignedByte) {
    ASSERT_TRUE(LoadFloor(FloorChunk(std::string("monsterhouse_rate = ") + GetParam().value)));
    EXPECT_EQ(Floor().monsterHouseRate, GetParam().expected);
}

// 200 wraps to 200 - 256 = -56 and 255 to -1, so both end up negative and count as not set. A
// numeric string converts, but 50.5 is not integral and 1e300 fits no integer type.
INSTANTIATE_TEST_SUITE_P(Values, RateKeys,
                         ::testing::Values(RateCase{"50", 50}, RateCase{"50.5", -1}, RateCase{"200", -56},
                                           RateCase{"255", -1}, RateCase{"'30'", 30}, RateCase{"{}", -1},
                                           RateCase{"1e300", -1}, RateCase{"nil", -1}));

TEST_F(DungeonPackageTest, NumbersAreTruncatedAndKeepTheLowBitsOfTheirField) {
    // Unlike rates, these fields drop the fraction: 70000.9 becomes 70000, whose low 16 bits are
    // 70000 - 65536 = 4464, and -2.7 goes towards zero to -2. Values that are no numbers, such as
    // true and 'x', read as 0.
    ASSERT_TRUE(
        LoadFloor("FloorDesc = { map_size = { 70000.9, '12' }, player_point = { -2.7, true },"
                  " zone_id = 200, init_enemy_count = 'x' }"));
    EXPECT_EQ(Floor().width, static_cast<std::int16_t>(70000));
    EXPECT_EQ(Floor().height, 12);
    EXPECT_EQ(Floor().playerX, -2);
    EXPECT_EQ(Floor().playerY, 0);
    EXPECT_EQ(Floor().zoneId, -56);
    EXPECT_EQ(Floor().initEnemyCount, 0);
}

// Regression: a zone name longer than the 64 bytes of the field was a data error without a defined
// result; it is cut at the last whole Shift-JIS character that fits.
TEST_F(DungeonPackageTest, ALongZoneNameIsCutAtAWholeCharacter) {
    // The single byte in front gives the two-byte characters odd offsets: 1 + 31 * 2 = 63 bytes
    // end on a whole character, and the next would need bytes 64 and 65. The count depends on the
    // literal being compiled as Shift-JIS.
    std::string name = "a";
    for (int i = 0; i < 40; ++i) {
        name += "あ";
    }
    ASSERT_TRUE(LoadFloor(FloorChunk("zone_name = '" + name + "'")));
    EXPECT_EQ(Floor().zoneName, name.substr(0, 63));
}

TEST_F(DungeonPackageTest, AZoneNameThatIsNoStringKeepsTheLastFloorsName) {
    // Three cases in load order: a string, a value of the wrong type and no key. The wrong type
    // keeps the earlier name, while the absent key clears it, so the floors must be loaded in this
    // sequence.
    Load(kDungeon, {FloorChunk("zone_name = 'upper'"), FloorChunk("zone_name = 7"), FloorChunk()});
    ASSERT_TRUE(package.LoadFloorScript(0));
    ASSERT_TRUE(package.LoadFloorScript(1));
    EXPECT_EQ(Floor().zoneName, "upper");
    ASSERT_TRUE(package.LoadFloorScript(2));
    EXPECT_EQ(Floor().zoneName, "");
}

TEST_F(DungeonPackageTest, ListRowsReadByPositionAndWrongRowsReadAsZeros) {
    // The wrong entries, 17 among the NPCs and 3 among the room types, sit beside good ones to
    // show that a bad row keeps its place and does not shift the indices of its neighbours.
    ASSERT_TRUE(LoadFloor(FloorChunk(
        "npcs = { { 5, 1, 120, 3, 4, 2, 9 }, 17 },"
        "enemies = { { 6, 0, 2, -1, -1, 0, 30, 0 } },"
        "generator = { { 0, 5 }, { 9, 1 } },"
        "shop_rate_table = { { 2, 7 } },"
        "layers = { { priority = 12, visibility = 1, texture_id = 1, blend_mode = 258, base64str = 'AAAA' },"
        "           { priority = 10, base64str = 5 } },"
        "level_elements = 'QUJD', room_types = { 'AA', 3 }")));
    const FloorDesc& floor = Floor();
    ASSERT_EQ(floor.npcs.size(), 2u);
    EXPECT_EQ(floor.npcs[0].level, 120);
    EXPECT_EQ(floor.npcs[0].y, 4);
    EXPECT_EQ(floor.npcs[0].extra, 9);
    EXPECT_EQ(floor.npcs[1].type, 0);
    ASSERT_EQ(floor.enemies.size(), 1u);
    EXPECT_EQ(floor.enemies[0].x, -1);
    // The weight is the seventh element of an enemy row, but the second one in the shorter
    // generator and shop rows.
    EXPECT_EQ(floor.enemies[0].weight, 30);
    ASSERT_EQ(floor.generators.size(), 2u);
    EXPECT_EQ(floor.generators[1].value, 9);
    ASSERT_EQ(floor.shopChoices.size(), 1u);
    EXPECT_EQ(floor.shopChoices[0].weight, 7);
    ASSERT_EQ(floor.layers.size(), 2u);
    EXPECT_TRUE(floor.layers[0].visibility);
    // 258 keeps only its low byte: 258 - 256 = 2.
    EXPECT_EQ(floor.layers[0].blendMode, 2);
    EXPECT_EQ(floor.layers[0].base64, "AAAA");
    EXPECT_FALSE(floor.layers[1].visibility);
    // A base64 value that is no string gives an empty optional, which stays distinct from an empty
    // text.
    EXPECT_FALSE(floor.layers[1].base64.has_value());
    // The text comes back as written; loading the floor does not decode it.
    EXPECT_EQ(floor.levelElements, "QUJD");
    ASSERT_EQ(floor.roomTypes.size(), 2u);
    EXPECT_EQ(floor.roomTypes[0], "AA");
    EXPECT_FALSE(floor.roomTypes[1].has_value());
}

TEST_F(DungeonPackageTest, TheGeneratorDescriptionIsReadFromTheFloorTable) {
    // Each bad value falls back on its own: the string '33' converts, 2.5 is not integral and
    // keeps its default, and a Warp that is no table leaves that whole block at its defaults.
    ASSERT_TRUE(LoadFloor(FloorChunk(
        "generator_desc = { Standard = { room_count_max = 4, pond_ratio = '33', room_maze_ratio = 2.5 },"
        "                   Warp = 'not a block' }")));
    const GeneratorDesc& desc = Floor().generatorDesc;
    EXPECT_EQ(desc.standard.roomCountMax, 4);
    EXPECT_EQ(desc.standard.pondRatio, 33);
    EXPECT_EQ(desc.standard.roomMazeRatio, GeneratorDesc{}.standard.roomMazeRatio);
    EXPECT_EQ(desc.warp.roomCountMax, GeneratorDesc{}.warp.roomCountMax);
}

TEST_F(DungeonPackageTest, AFloorReadAfterAFloorWithLayersStartsEmpty) {
    // The first floor fills each list checked below and the second names none of them, so anything
    // left over from the first load would show.
    Load(kDungeon, {FloorChunk("layers = { {} }, room_types = { 'AA' }, level_elements = 'AA',"
                               "npcs = { {} }, generator_desc = { Standard = { room_count_max = 3 } }"),
                    FloorChunk()});
    ASSERT_TRUE(package.LoadFloorScript(0));
    ASSERT_TRUE(package.LoadFloorScript(1));
    EXPECT_TRUE(Floor().layers.empty());
    EXPECT_TRUE(Floor().roomTypes.empty());
    EXPECT_TRUE(Floor().npcs.empty());
    EXPECT_FALSE(Floor().levelElements.has_value());
    EXPECT_EQ(Floor().generatorDesc.standard.roomCountMax, GeneratorDesc{}.standard.roomCountMax);
}

struct BadFloorCase {
    const char* chunk;
    const char* report;
    friend void PrintTo(const BadFloorCase& c, std::ostream* out) { *out << c.report; }
};

class BadFloors : public DungeonPackageTest, public ::testing::WithParamInterface<BadFloorCase> {};

// Regression: a floor chunk without its FloorDesc table, map size or start point raised a Lua error in an
// unprotected call; the load now fails with a report and the floor description stays reset.
TEST_P(BadFloors, FailTheLoadWithAReport) {
    Load(kDungeon, {GetParam().chunk});
    // Capture starts after Load, so the text can only come from the floor load; GetCapturedStderr
    // ends the capture.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(package.LoadFloorScript(0));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(GetParam().report));
    // The case with layers but no map size is the telling one: its layer must not remain after the
    // load fails.
    EXPECT_TRUE(Floor().layers.empty());
}

// The first five chunks run but leave a needed table out or wrong. The sixth raises an error while
// running, and the last does not parse, so its report carries the chunk name, made of the member
// and the entry number.
INSTANTIATE_TEST_SUITE_P(
    Chunks, BadFloors,
    ::testing::Values(BadFloorCase{"x = 1", "FloorDesc is not a table"},
                      BadFloorCase{"FloorDesc = 4", "FloorDesc is not a table"},
                      BadFloorCase{"FloorDesc = { layers = { {} }, player_point = { 1, 1 } }",
                                   "FloorDesc.map_size is not a table"},
                      BadFloorCase{"FloorDesc = { map_size = 5, player_point = { 1, 1 } }",
                                   "FloorDesc.map_size is not a table"},
                      BadFloorCase{"FloorDesc = { map_size = { 5, 5 } }",
                                   "FloorDesc.player_point is not a table"},
                      BadFloorCase{"error('broken floor')", "broken floor"},
                      BadFloorCase{"FloorDesc = {", "dungeon01.spk#1"}));

TEST_F(DungeonPackageTest, AMissingDungeonDescFailsTheDungeonLoadWithAReport) {
    // Only packs the chunk, which leaves the call to LoadDungeonTables to the test, inside the
    // capture.
    Pack({"DropRangeTable = {} ItemDropTable = { { 3, 1, 5 } }"});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(package.LoadDungeonTables());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("DungeonDesc is not a table"));
    // The chunk holds a valid ItemDropTable, yet a failed load leaves no row of it behind.
    EXPECT_TRUE(package.GetSpawnTables().drops[SpawnItems].empty());
}

TEST_F(DungeonPackageTest, AMissingFloorEntryFailsTheFloorLoad) {
    Load(kDungeon);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(package.LoadFloorScript(3));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("no such entry"));
}

TEST_F(DungeonPackageTest, TheDungeonDescriptionReadsRatesChoicesAndFloorScripts) {
    // A choice row is { index, weight, { first, last } } and a script row { { first, last }, entry
    // }. A last floor of 0 leaves the range open, so { 3, 0 } means floor 3 and below it without
    // end.
    Load(
        "DungeonDesc = { monsterhouse_rate = 100, shop_rate = 2.5,"
        "  monsterhouse_rate_table = { { 1, 4, { 2, 6 } }, { 0, 2 } },"
        "  floor_script_table = { { { 3, 0 }, 7 }, { { 5, 6 }, 9 } } }"
        "DropRangeTable = {}");
    const DungeonDesc& desc = package.GetDungeonDesc();
    EXPECT_EQ(desc.monsterHouseRate, 100);
    EXPECT_EQ(desc.shopRate, kRateNotSet);
    EXPECT_EQ(desc.treasureRate, kRateNotSet);
    ASSERT_EQ(desc.monsterHouseChoices.size(), 2u);
    EXPECT_EQ(desc.monsterHouseChoices[0].lastFloor, 6);
    EXPECT_EQ(desc.monsterHouseChoices[1].firstFloor, 0);
    // Every floor from 3 on runs entry 7; where two rows hold a floor the later one wins.
    EXPECT_EQ(package.SelectFloorEntry(2), 2);
    EXPECT_EQ(package.SelectFloorEntry(3), 7);
    EXPECT_EQ(package.SelectFloorEntry(5), 9);
    // Floor 7 lies past the 6 that ends the second row, so the open first row applies again.
    EXPECT_EQ(package.SelectFloorEntry(7), 7);
}

TEST_F(DungeonPackageTest, AddEnemyRowGivesTheRowItsShareOfTheSpawns) {
    // The two weights add up to 30, the total against which the new row's share is measured.
    Load(kDungeon,
         {FloorChunk("enemies = { { 1, 0, 1, -1, -1, 0, 10 }, { 2, 0, 1, -1, -1, 0, 20 } }"), FloorChunk()});
    ASSERT_TRUE(package.LoadFloorScript(0));
    package.AddEnemyRow(50, 8, 3);
    // For a share of 50 percent the new weight must equal the rest: 30 / (30 + 30).
    EXPECT_EQ(Floor().enemies.back().weight, 30);
    EXPECT_EQ(Floor().enemies.back().type, 8);
    EXPECT_EQ(Floor().enemies.back().rank, 1);
    EXPECT_EQ(Floor().enemies.back().x, -1);
    // The 3 passed in the call shows up here as 4, so the argument is not stored unchanged.
    EXPECT_EQ(Floor().enemies.back().sixth, 4);
    EXPECT_EQ(Floor().enemies.back().eighth, -1);
    package.AddEnemyRow(100, 8, 3);
    // No finite weight gives a full share beside other weighted rows, since 100 - 100 would be the
    // divisor; the row gets 100 itself.
    EXPECT_EQ(Floor().enemies.back().weight, 100);

    ASSERT_TRUE(package.LoadFloorScript(1));
    package.AddEnemyRow(50, 8, 3);
    // With no other rows there is no total to scale, so the share serves as the weight.
    EXPECT_EQ(Floor().enemies.back().weight, 50);
}

TEST(DungeonPackageCode, NamesTheMembersOfTheDungeons) {
    EXPECT_EQ(DungeonPackageCode(0), std::string("\x05stronghold01.spk"));
    // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
    // the d of dungeon would join \x05. The s of stronghold is no hex digit, so the line above
    // needs no split.
    EXPECT_EQ(DungeonPackageCode(2), std::string("\x05") + "dungeon01.spk");
    EXPECT_EQ(DungeonPackageCode(28), std::string("\x05") + "dungeon27.spk");
    // An index past the last dungeon gives an empty name.
    EXPECT_EQ(DungeonPackageCode(29), "");
}

}  // namespace
