/*
 * Checks the four-room floor generator through the rooms it returns: where the top room lies, how
 * the rooms are joined, and which become the shop and the monster house. Most tests run a range of
 * seeds and check rules that hold for each of them; one scripts the random draws to reach chosen
 * outcomes. Rooms are looked up by the order in which they are made, so the Made values and the
 * rows of the facing table must follow that order.
 */
#include "map/FourRooms.h"

#include <gtest/gtest.h>

#include <string>

#include "map/FloorText.h"
#include "support/FloorFixtures.h"
#include "support/ScriptedRandom.h"

namespace {

// The rooms are made top, bottom, left, right.
enum Made { MadeTop = 0, MadeBottom = 1, MadeLeft = 2, MadeRight = 3 };

// Rebuilds, for each entrance, the point this side would have at the same position along it, and
// counts the entrance if the two are equal. For SideLeft an entrance at y 7 is compared with the
// left side's point at y 7, so an entrance on another side does not match.
int EntrancesOnSide(const GenRoom& room, int side) {
    int count = 0;
    for (const TaPoint& entrance : room.entrances) {
        const int along = side == SideLeft || side == SideRight ? entrance.y : entrance.x;
        count += entrance == EntrancePoint(room, side, along) ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST(FourRooms, OnA60By40GridTheTopRoomLiesInItsAreaWithItsSizes) {
    // s = 40, offX = 10, t1 = 13, t2 = 26, e = 13: the area (23, 1, 36, 16), minimum 4 × 9 and
    // maximum 7 × 12 inside a margin of 3.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        FloorRequest request;
        request.seed = seed;
        const GenRoom top = GenerateFloor(eGenerateType::FourRooms, request).rooms.at(MadeTop);
        // The four bounds are the area less its margin of 3: 23 + 3 = 26, 36 - 3 = 33, 1 + 3 = 4
        // and 16 - 3 = 13.
        EXPECT_GE(top.left, 26);
        EXPECT_LE(top.right, 33);
        EXPECT_GE(top.top, 4);
        EXPECT_LE(top.bottom, 13);
        // The sizes are checked for rectangular rooms only; the bounds above hold for the others
        // as well.
        if (top.rectangular) {
            const int width = top.right - top.left + 1;
            const int height = top.bottom - top.top + 1;
            EXPECT_TRUE(width >= 4 && width <= 7) << width;
            // Rows 4 to 13 leave space for 10, so the maximum of 12 is never reached and the
            // height is 9 or 10. Columns 26 to 33 are 8, enough for the full width of 7.
            EXPECT_TRUE(height == 9 || height == 10) << height;
        }
    }
}

TEST(FourRooms, TheRingJoinsNeighboursTwiceAndTheCentreOnceMore) {
    struct Case {
        std::uint8_t centreRatio;
        int toNeighbour;  // entrances on each side that faces a neighbour
        int toCentre;     // entrances on the side that faces the middle
    };
    // Sides of each room (in making order) that face its two neighbours, then the middle.
    const int facing[4][3] = {
        {SideLeft, SideRight, SideBottom},  // top
        {SideLeft, SideRight, SideTop},     // bottom
        {SideTop, SideBottom, SideRight},   // left
        {SideTop, SideBottom, SideLeft},    // right
    };
    // With a ratio of 0 each pair of neighbours is joined twice and the middle not at all. With
    // 100 one of the two joins is replaced by one to the middle.
    for (const Case& c : {Case{0, 2, 0}, Case{100, 1, 1}}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            FloorRequest request;
            request.seed = seed;
            request.desc.fourRooms.centerConnectRatio = c.centreRatio;
            request.desc.fourRooms.roomMazeCount = 0;
            const GeneratedFloor floor = GenerateFloor(eGenerateType::FourRooms, request);
            SCOPED_TRACE(FloorToText(floor.cells));
            for (int room = 0; room < 4; ++room) {
                const GenRoom& r = floor.rooms.at(room);
                EXPECT_EQ(EntrancesOnSide(r, facing[room][0]), c.toNeighbour) << room;
                EXPECT_EQ(EntrancesOnSide(r, facing[room][1]), c.toNeighbour) << room;
                EXPECT_EQ(EntrancesOnSide(r, facing[room][2]), c.toCentre) << room;
                // The total, 4 for the first case and 3 for the second, also rules out an entrance
                // on the side that faces the edge of the floor.
                EXPECT_EQ(r.entrances.size(), static_cast<std::size_t>(2 * c.toNeighbour + c.toCentre));
            }
        }
    }
}

TEST(FourRooms, TheShopIsNeverTheMonsterHouseAndNeverGrows) {
    struct Case {
        std::uint32_t monsterHouseDraw;  // low two bits: top, left, right, bottom
        std::uint32_t shopDraw;          // modulo 3 over the other three
        int monsterHouse;                // in making order
        int shop;
    };
    // First row: draw 2 picks right from top, left, right, bottom. The shop then chooses among
    // top, left, bottom, still in that order, and 2 modulo 3 picks bottom. The draws follow this
    // order, while the expected rooms are given in making order.
    const Case cases[] = {
        {2, 2, MadeRight, MadeBottom},
        {3, 0, MadeBottom, MadeTop},
        {1, 1, MadeLeft, MadeRight},
    };
    for (const Case& c : cases) {
        FloorRequest request;
        request.waterways = false;
        request.flags = GenWantMonsterHouse | GenWantShop;
        // Values are used by position: one draw comes before the two choices, hence the leading 0.
        // A draw added ahead of them in the generator would shift the script.
        ScriptedRandom random{0, c.monsterHouseDraw, c.shopDraw};
        const GeneratedFloor floor = GenerateFloor(eGenerateType::FourRooms, request, random);
        EXPECT_EQ(floor.rooms.at(c.monsterHouse).type, eRoomType::MonsterHouse) << c.monsterHouseDraw;
        EXPECT_EQ(floor.rooms.at(c.shop).type, eRoomType::Shop) << c.shopDraw;
    }

    int grown = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        FloorRequest request;
        request.seed = seed;
        request.flags = GenWantMonsterHouse | GenWantShop;
        for (const GenRoom& room : GenerateFloor(eGenerateType::FourRooms, request).rooms) {
            if (room.type == eRoomType::Shop) {
                EXPECT_TRUE(room.rectangular) << seed;
            }
            grown += room.rectangular ? 0 : 1;
        }
    }
    // Without at least one grown room in the 30 seeds, the check that shops stay rectangular would
    // prove nothing.
    EXPECT_GT(grown, 0);
}
