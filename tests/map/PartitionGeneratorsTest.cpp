// The floors laid on a fixed division of the grid: one room, two halves, four quarters, the ring of
// twelve and the grid of two to four columns and rows.
#include <gtest/gtest.h>

#include <string>

#include "map/FloorText.h"
#include "map/MapGenerator.h"
#include "support/FloorFixtures.h"
#include "support/ScriptedRandom.h"

namespace {

// A request whose only draw before the generator's own is the wall-water roll.
FloorRequest Dry(int width = 60, int height = 40) {
    FloorRequest request;
    request.width = width;
    request.height = height;
    request.waterways = false;
    return request;
}

// The draws of a floor made from all-zero draws, the last one replaced by the value.
ScriptedRandom ZerosEndingIn(eGenerateType::Value kind, const FloorRequest& request, std::uint32_t last) {
    ScriptedRandom zeros{};
    GenerateFloor(kind, request, zeros);
    std::deque<std::uint32_t> draws(static_cast<std::size_t>(zeros.draws), 0);
    draws.back() = last;
    return ScriptedRandom(std::move(draws));
}

int Width(const GenRoom& room) {
    return room.right - room.left + 1;
}

int Height(const GenRoom& room) {
    return room.bottom - room.top + 1;
}

}  // namespace

TEST(NonePartition, TheGreatRoomFillsTheInteriorAsAMonsterHouseUnlessItBecomesAMaze) {
    struct Case {
        int width;
        int height;
        std::uint8_t mazeWater;
        eRoomType::Value type;
    };
    const Case cases[] = {
        {60, 40, 0, eRoomType::MonsterHouse},  // an interior of even width has no maze
        {61, 41, 0, eRoomType::Maze},
        {61, 41, 100, eRoomType::WaterMaze},
    };
    for (const Case& c : cases) {
        FloorRequest request;
        request.width = c.width;
        request.height = c.height;
        request.desc.bigOneRoom.bigRatio = 100;
        request.desc.bigOneRoom.mediumRatio = request.desc.bigOneRoom.smallRatio = 0;
        request.desc.bigOneRoom.roomMazeRatio = 100;
        request.desc.bigOneRoom.mazeWaterRatio = c.mazeWater;
        request.desc.bigOneRoom.waterwayRatio = request.desc.bigOneRoom.pondRatio = 0;
        const GeneratedFloor floor = GenerateFloor(eGenerateType::BigOneRoom, request);
        ASSERT_EQ(floor.rooms.size(), 1U);
        const GenRoom& room = floor.rooms[0];
        EXPECT_EQ(room.type, c.type) << c.width;
        EXPECT_EQ((TaPoint{room.left, room.top}), (TaPoint{1, 1}));
        EXPECT_EQ((TaPoint{room.right, room.bottom}), (TaPoint{c.width - 2, c.height - 2}));
        EXPECT_TRUE(room.entrances.empty());
    }
}

// Regression: with all three ratios 0 the choice of room was a draw taken modulo their sum of 0.
TEST(NonePartition, ThreeRatiosOfZeroMakeTheGreatRoomWithoutAChoiceDraw) {
    FloorRequest request = Dry();
    request.desc.bigOneRoom.bigRatio = request.desc.bigOneRoom.mediumRatio =
        request.desc.bigOneRoom.smallRatio = 0;
    CountingRandom random(3);
    const GeneratedFloor floor = GenerateFloor(eGenerateType::BigOneRoom, request, random);
    ASSERT_EQ(floor.rooms.size(), 1U);
    EXPECT_EQ(Width(floor.rooms[0]), 58);
    EXPECT_EQ(Height(floor.rooms[0]), 38);
    EXPECT_EQ(floor.rooms[0].type, eRoomType::MonsterHouse);
    EXPECT_EQ(random.draws, 2);  // the wall-water roll and the maze roll
}

TEST(NonePartition, MediumAndSmallRoomsKeepTheirSizeRanges) {
    struct Case {
        std::uint8_t medium;
        int widthMin, widthMax, heightMin, heightMax;
    };
    for (const Case& c : {Case{100, 44, 54, 24, 34}, Case{0, 30, 34, 26, 30}}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            FloorRequest request;
            request.seed = seed;
            request.desc.bigOneRoom.bigRatio = 0;
            request.desc.bigOneRoom.mediumRatio = c.medium;
            request.desc.bigOneRoom.smallRatio = 100 - c.medium;
            const GenRoom room = GenerateFloor(eGenerateType::BigOneRoom, request).rooms.at(0);
            EXPECT_TRUE(Width(room) >= c.widthMin && Width(room) <= c.widthMax) << Width(room);
            EXPECT_TRUE(Height(room) >= c.heightMin && Height(room) <= c.heightMax) << Height(room);
            EXPECT_GE(room.left, 3);
            EXPECT_LE(room.right, 57);
        }
    }
}

TEST(DualAndQuadPartition, RoomsStayInTheirPartsAndAreJoinedOnTheirFacingSides) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        FloorRequest request;
        request.seed = seed;
        const GeneratedFloor dual = GenerateFloor(eGenerateType::DualPartition, request);
        ASSERT_EQ(dual.rooms.size(), 2U);
        EXPECT_LE(dual.rooms[0].right, 30 - 2 - 3);
        EXPECT_GE(dual.rooms[1].left, 30 + 2 + 3);
        EXPECT_EQ(dual.rooms[0].entrances.at(0).x, dual.rooms[0].right + 1);
        EXPECT_EQ(dual.rooms[1].entrances.at(0).x, dual.rooms[1].left - 1);

        // Created top-left, top-right, bottom-right, bottom-left; each joined to its two neighbours.
        const GeneratedFloor quad = GenerateFloor(eGenerateType::QuadPartition, request);
        ASSERT_EQ(quad.rooms.size(), 4U);
        const TaPoint quarters[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            const GenRoom& room = quad.rooms[i];
            EXPECT_EQ(room.left >= 30, quarters[i].x == 1) << i;
            EXPECT_EQ(room.top >= 20, quarters[i].y == 1) << i;
            EXPECT_EQ(room.entrances.size(), 2U);
        }
    }
}

TEST(QuadPartition, TheMonsterHouseIsDrawnOverTheCornersInReadingOrder) {
    // The draw's low two bits pick top-left, top-right, bottom-left, bottom-right; the rooms were
    // made top-left, top-right, bottom-right, bottom-left.
    const int roomOfDraw[] = {0, 1, 3, 2};
    for (std::uint32_t draw = 0; draw < 4; ++draw) {
        const FloorRequest request = Dry();
        ScriptedRandom random = ZerosEndingIn(eGenerateType::QuadPartition, request, draw + 4);
        const GeneratedFloor floor = GenerateFloor(eGenerateType::QuadPartition, request, random);
        EXPECT_EQ(floor.rooms.at(roomOfDraw[draw]).type, eRoomType::MonsterHouse) << draw;
        EXPECT_EQ(CountRooms(floor, eRoomType::MonsterHouse), 1);
    }
}

TEST(TwelvePartition, TwelveRoomsRingTheCrossingsOfTheCentredSquare) {
    // On 60 × 40 the square is 40 × 40 from column 10, cut into cells 10 across; the areas of the top
    // row reach above the grid and are clipped at 0.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        FloorRequest request;
        request.seed = seed;
        const GeneratedFloor floor = GenerateFloor(eGenerateType::TwelvePartition, request);
        SCOPED_TRACE(FloorToText(floor.cells));
        ASSERT_EQ(floor.rooms.size(), 12U);
        for (const GenRoom& room : floor.rooms) {
            EXPECT_GE(room.left, 9 + 3);
            EXPECT_LE(room.right, 51 - 3);
            EXPECT_GE(room.top, 0 + 3);
            EXPECT_LE(room.bottom, 40 - 3);
            // No room reaches into the four centre cells.
            EXPECT_TRUE(room.right < 20 || room.left > 40 || room.bottom < 10 || room.top > 30);
        }
        // Numbered row by row, the side rooms of the middle rows left before right.
        for (int i = 0; i < 4; ++i) {
            EXPECT_LE(floor.rooms[i].bottom, 11);
            EXPECT_GE(floor.rooms[8 + i].top, 29);
        }
        for (int i : {4, 6}) {
            EXPECT_LT(floor.rooms[i].right, 20);
            EXPECT_GT(floor.rooms[i + 1].left, 40);
        }
    }
}

TEST(TwelvePartition, TheShopIsNeverTheMonsterHouse) {
    struct Case {
        std::uint32_t monsterHouseDraw;
        std::uint32_t shopDraw;
        int monsterHouse;
        int shop;
    };
    const Case cases[] = {
        {5, 5, 5, 6},  // the shop's draw reaches the monster house: it moves one room on
        {5, 4, 5, 4},  // below it: kept
        {11, 10, 11, 10},
        {12, 22, 0, 1},  // modulo 12, then modulo 11
    };
    for (const Case& c : cases) {
        FloorRequest request = Dry();
        request.flags = GenWantMonsterHouse | GenWantShop;
        ScriptedRandom random{0, c.monsterHouseDraw, c.shopDraw};
        const GeneratedFloor floor = GenerateFloor(eGenerateType::TwelvePartition, request, random);
        EXPECT_EQ(floor.rooms.at(c.monsterHouse).type, eRoomType::MonsterHouse) << c.monsterHouseDraw;
        EXPECT_EQ(floor.rooms.at(c.shop).type, eRoomType::Shop) << c.shopDraw;
    }
}

TEST(NPartition, TwoColumnsByThreeRowsMakeSixRoomsJoinedRightAndDown) {
    FloorRequest request = Dry();
    request.flags = GenWantMonsterHouse | GenWantShop;
    // The wall-water roll; 0 mod 100 gives two columns, 2 + 1 mod 3 three rows; the monster house
    // 5 mod 6, the shop 5 mod 5 = 0 below it.
    ScriptedRandom random{0, 0, 1, 5, 5};
    const GeneratedFloor floor = GenerateFloor(eGenerateType::NPartition, request, random);
    ASSERT_EQ(floor.rooms.size(), 6U);
    EXPECT_EQ(floor.rooms[0].type, eRoomType::Shop);
    EXPECT_EQ(floor.rooms[5].type, eRoomType::MonsterHouse);
    for (int i = 0; i < 6; ++i) {
        const GenRoom& room = floor.rooms[i];
        const int column = i % 2;
        const int row = i / 2;
        EXPECT_TRUE(room.left >= 30 * column + 2 && room.right <= 30 * (column + 1) - 2) << i;
        EXPECT_TRUE(room.top >= 13 * row + 2 && room.bottom <= 40 * (row + 1) / 3 - 2) << i;
        // One join to each neighbour: the corner rooms have two, the middle row three.
        EXPECT_EQ(room.entrances.size(), row == 1 ? 3U : 2U) << i;
    }
    EXPECT_EQ(ReachableRooms(floor).size(), 6U);
}
