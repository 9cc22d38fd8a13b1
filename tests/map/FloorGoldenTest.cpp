// Generated floors compared with their text dumps in tests/fixtures/floors. After an intended change
// of the generator, rewrite the dumps with
//     FESTA_UPDATE_GOLDEN=1 ctest --preset default -R FloorGolden
// and review the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "map/FloorText.h"
#include "map/MapGenerator.h"
#include "support/FloorFixtures.h"

namespace {

// The kind, seed, flags and waterWalls are a row's inputs, so changing one of them calls for a new
// dump. Two rows must not name the same file, or in update mode the later row would overwrite the
// earlier one's dump.
struct GoldenFloor {
    eGenerateType::Value kind;
    std::uint32_t seed;
    const char* file;
    std::uint8_t flags;
    bool waterWalls;  // of the standard generator
};

constexpr std::uint8_t kShopAndMonsterHouse = GenWantShop | GenWantMonsterHouse;

const GoldenFloor kGoldenFloors[] = {
    {eGenerateType::Standard, 11, "standard-11.txt", 0, false},
    {eGenerateType::Standard, 12, "standard-12-shop-house-treasure.txt",
     kShopAndMonsterHouse | GenWantTreasure, false},
    {eGenerateType::Standard, 13, "standard-13-water-walls.txt", 0, true},
    {eGenerateType::Standard, 14, "standard-14-no-corridors.txt", GenWantShop | GenNoCorridors, false},
    {eGenerateType::BigOneRoom, 21, "big-one-room-21.txt", 0, false},
    {eGenerateType::DualPartition, 22, "dual-partition-22.txt", 0, false},
    {eGenerateType::QuadPartition, 23, "quad-partition-23.txt", 0, false},
    {eGenerateType::TwelvePartition, 24, "twelve-partition-24.txt", kShopAndMonsterHouse, false},
    {eGenerateType::NPartition, 25, "n-partition-25.txt", kShopAndMonsterHouse, false},
    {eGenerateType::FourRooms, 26, "four-rooms-26.txt", kShopAndMonsterHouse, false},
    {eGenerateType::FourRooms, 27, "four-rooms-27.txt", 0, false},
    {eGenerateType::SpiralWay, 28, "spiral-way-28.txt", kShopAndMonsterHouse, false},
    {eGenerateType::LinkedSpiralWay, 28, "linked-spiral-way-28.txt", kShopAndMonsterHouse, false},
    {eGenerateType::Quadrangle, 29, "quadrangle-29.txt", kShopAndMonsterHouse, false},
    {eGenerateType::Warp, 30, "warp-30.txt", GenWantMonsterHouse, false},
};

// The fixtures folder the test environment names, or the one beside this source.
std::filesystem::path GoldenPath(const char* file) {
    // A variable that is set but empty counts as unset. Otherwise the dumps would be looked for
    // relative to the working directory.
    const char* fixtures = std::getenv("FESTA_TEST_FIXTURES");
    // The fallback climbs two levels from the source path: tests/map/FloorGoldenTest.cpp gives
    // tests/map, then tests, and fixtures is appended to that.
    const std::filesystem::path folder =
        fixtures != nullptr && *fixtures != '\0'
            ? std::filesystem::path(fixtures)
            : std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures";
    return folder / "floors" / file;
}

}  // namespace

TEST(FloorGolden, GeneratedFloorsMatchTheirDumps) {
    // The presence of the variable decides, not its value: FESTA_UPDATE_GOLDEN=0 rewrites the
    // dumps too.
    const bool update = std::getenv("FESTA_UPDATE_GOLDEN") != nullptr;
    for (const GoldenFloor& golden : kGoldenFloors) {
        // A fresh request per row keeps one row's flags and water ratio out of the next.
        FloorRequest request;
        request.seed = golden.seed;
        request.flags = golden.flags;
        if (golden.waterWalls) {
            request.desc.standard.wallWaterRatio = 100;
        }
        // The dump is made from the cells alone, so the comparison says nothing about the floor's
        // room list.
        const std::string dump = FloorToText(GenerateFloor(golden.kind, request).cells);
        const std::filesystem::path path = GoldenPath(golden.file);
        if (update) {
            // Binary mode, here and in the read below, stops newline translation, so the
            // comparison is byte for byte on every platform.
            std::ofstream(path, std::ios::binary) << dump;
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        // A missing dump ends the whole test, while a mismatch below is only recorded and the loop
        // goes on to the next row.
        ASSERT_TRUE(in.good()) << path << " is missing; FESTA_UPDATE_GOLDEN=1 writes it";
        std::stringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(dump, expected.str()) << golden.file;
    }
}
