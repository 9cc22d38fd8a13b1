/*
 * Generates whole spiral floors and judges the generator by the rooms and cells that come out. A
 * test fills a FloorRequest, hands it to GenerateFloor and compares the returned GeneratedFloor
 * with expected counts or cell kinds. Two tests use both the plain and the linked form; the third
 * replaces the seeded random source with a script of draws, to force one decision both ways.
 */
#include "map/SpiralWay.h"

#include <gtest/gtest.h>

#include <string>

#include "map/FloorText.h"
#include "support/FloorFixtures.h"
#include "support/ScriptedRandom.h"

namespace {

constexpr eGenerateType::Value kSpirals[] = {eGenerateType::SpiralWay, eGenerateType::LinkedSpiralWay};

}  // namespace

TEST(SpiralWay, BothFormsReadOneBlockAndMakeAtMostFifteenRoomsButEveryWishedOne) {
    struct Case {
        std::uint8_t roomCount;
        std::uint8_t flags;
        std::size_t rooms;
    };
    const Case cases[] = {
        {20, 0, 15},  // a room in every section: no junction is left
        {1, 0, 1},
        {1, GenWantShop | GenWantMonsterHouse, 2},  // the wishes alone take more sections than asked
        {0, GenWantShop, 1},
    };
    for (eGenerateType::Value kind : kSpirals) {
        for (const Case& c : cases) {
            FloorRequest request;
            request.flags = c.flags;
            // Equal bounds leave the room count no range to vary in, so the expected number
            // follows from the case and not from the seed.
            request.desc.spiralWay.roomCountMin = request.desc.spiralWay.roomCountMax = c.roomCount;
            const GeneratedFloor floor = GenerateFloor(kind, request);
            EXPECT_EQ(floor.rooms.size(), c.rooms) << eGenerateType::kNames[kind] << " " << int{c.roomCount};
        }
    }
}

TEST(SpiralWay, TheLinkedFormOnlyAddsOneJoin) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        FloorRequest request;
        request.seed = seed;
        request.desc.spiralWay.roomMazeCount = 0;  // nothing is drawn after the linking join
        const GeneratedFloor plain = GenerateFloor(eGenerateType::SpiralWay, request);
        // Both floors come from one request and so from one seed: their draws agree up to the
        // linking join, and whatever differs between them is that join's work.
        const GeneratedFloor linked = GenerateFloor(eGenerateType::LinkedSpiralWay, request);
        SCOPED_TRACE(FloorToText(plain.cells) + "\n" + FloorToText(linked.cells));
        ASSERT_EQ(plain.rooms.size(), linked.rooms.size());
        for (std::size_t i = 0; i < plain.rooms.size(); ++i) {
            const GenRoom& a = plain.rooms[i];
            const GenRoom& b = linked.rooms[i];
            EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom);
        }
        int added = 0;
        for (std::size_t i = 0; i < plain.cells.Cells().size(); ++i) {
            const eCellType::Value before = plain.cells.Cells()[i].GetKind();
            const eCellType::Value after = linked.cells.Cells()[i].GetKind();
            if (before != after) {
                ++added;
                EXPECT_TRUE(after == eCellType::Corridor || after == eCellType::Entrance) << i;
            }
        }
        // Without this check two identical floors would pass, and a linked form that links nothing
        // would go unnoticed.
        EXPECT_GT(added, 0);
    }
}

TEST(SpiralWay, TheOpenTopRightCornerLeadsTheRingDownOrAcross) {
    // No room: every section gets its junction at (left + 4, top + 4) from zero draws. Sections are
    // 12 × 13 cells: junction 3 is (40, 4), 4 is (52, 4), 8 is (40, 17), 9 is (52, 17).
    struct Case {
        std::uint32_t coin;
        // The four probed cells lie midway between two junctions: 46 is halfway from 40 to 52, and
        // 10 about halfway from 4 to 17. A corridor there shows that the pair is joined.
        eCellType::Value between3And4;  // (46, 4)
        eCellType::Value between3And8;  // (40, 10)
        eCellType::Value between4And9;  // (52, 10)
        eCellType::Value between8And9;  // (46, 17)
    };
    constexpr eCellType::Value kWall = eCellType::Wall;
    constexpr eCellType::Value kCorridor = eCellType::Corridor;
    const Case cases[] = {
        {0xFFFFFFFFU, kWall, kCorridor, kCorridor, kWall},  // 4 joins 9, 3 turns down to 8
        {0, kCorridor, kWall, kWall, kCorridor},            // 4 joins 3, 9 turns across to 8
    };
    for (const Case& c : cases) {
        FloorRequest request;
        request.waterways = false;
        request.desc.spiralWay.roomCountMin = request.desc.spiralWay.roomCountMax = 0;
        // The wall-water roll, 14 shuffle draws and 30 junction draws; then the open corner 1.
        std::deque<std::uint32_t> draws(45, 0);
        // The script works by position: after 1 + 14 + 30 = 45 zeros, draw 46 picks the corner and
        // draw 47 is the coin. A change that adds or drops an earlier draw shifts both, and the 45
        // must follow.
        draws.push_back(1);
        draws.push_back(c.coin);
        ScriptedRandom random(draws);
        const GeneratedFloor floor = GenerateFloor(eGenerateType::SpiralWay, request, random);
        SCOPED_TRACE(FloorToText(floor.cells));
        EXPECT_EQ(floor.cells.GetCell(46, 4)->GetKind(), c.between3And4);
        EXPECT_EQ(floor.cells.GetCell(40, 10)->GetKind(), c.between3And8);
        EXPECT_EQ(floor.cells.GetCell(52, 10)->GetKind(), c.between4And9);
        EXPECT_EQ(floor.cells.GetCell(46, 17)->GetKind(), c.between8And9);
    }
}
