/*
 * Pins two limits of the warp floor through GenerateFloor: the least number of rooms, and the
 * extent up to which a partition stays whole.
 */
#include "map/WarpMap.h"

#include <gtest/gtest.h>

#include "support/FloorFixtures.h"

// Regression: a floor asked for no room drew its monster house modulo a room count of 0.
TEST(WarpMap, AFloorAskedForNoRoomGetsOne) {
    for (std::uint8_t flags : {std::uint8_t{0}, std::uint8_t{GenWantMonsterHouse}}) {
        FloorRequest request;
        request.flags = flags;
        request.desc.warp.roomCountMin = request.desc.warp.roomCountMax = 0;
        const GeneratedFloor floor = GenerateFloor(eGenerateType::Warp, request);
        ASSERT_EQ(floor.rooms.size(), 1U);
        // The one room also has to take the monster house when it is wished for, since there is no
        // other to draw.
        EXPECT_EQ(floor.rooms[0].type, flags != 0 ? eRoomType::MonsterHouse : eRoomType::Normal);
    }
}

TEST(WarpMap, TwiceTheLeastPartitionSizeIsTheExtentThatIsNotCut) {
    struct Case {
        int side;
        std::uint8_t partitionSizeMin;
        std::size_t rooms;
    };
    const Case cases[] = {
        {24, 12, 1},
        {25, 12, 2},  // threshold 24
        {18, 5, 1},
        {19, 5, 2},  // never below 18
    };
    for (const Case& c : cases) {
        FloorRequest request;
        request.width = request.height = c.side;
        request.desc.warp.partitionSizeMin = c.partitionSizeMin;
        // Two rooms are requested throughout, so a count of one shows an uncut floor. With least
        // size 5, twice 5 is 10 and the floor of 18 applies instead.
        request.desc.warp.roomCountMin = request.desc.warp.roomCountMax = 2;
        request.desc.warp.roomWidthMin = request.desc.warp.roomHeightMin = 3;
        EXPECT_EQ(GenerateFloor(eGenerateType::Warp, request).rooms.size(), c.rooms) << c.side;
    }
}
