#include "map/QuadrangleMap.h"

#include <gtest/gtest.h>

#include <string>

#include "map/FloorText.h"
#include "support/FloorFixtures.h"
#include "support/ScriptedRandom.h"

TEST(QuadrangleMap, OnA60By40GridTheCentreRoomIs27By13AndEverySlotRoomJoinsIt) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        FloorRequest request;
        request.seed = seed;
        request.flags = GenWantShop | GenWantMonsterHouse;
        const GeneratedFloor floor = GenerateFloor(eGenerateType::Quadrangle, request);
        SCOPED_TRACE(FloorToText(floor.cells));
        const GenRoom& centre = floor.rooms.at(0);
        EXPECT_EQ((TaPoint{centre.left, centre.top}), (TaPoint{17, 14}));
        EXPECT_EQ((TaPoint{centre.right, centre.bottom}), (TaPoint{43, 26}));
        // One entrance on the centre room's ring for every other room, and one on each of those.
        ASSERT_EQ(centre.entrances.size(), floor.rooms.size() - 1);
        for (const TaPoint& entrance : centre.entrances) {
            EXPECT_TRUE(entrance.x == 16 || entrance.x == 44 || entrance.y == 13 || entrance.y == 27);
        }
        for (std::size_t i = 1; i < floor.rooms.size(); ++i) {
            EXPECT_EQ(floor.rooms[i].entrances.size(), 1U) << i;
        }
    }
}

TEST(QuadrangleMap, TheTopLeftCornerRoomGoesAroundTheCornerUnlessItReachesUnderTheCentre) {
    // The top-left slot spans columns 0..22: its room ends at column 19 at most, and the next slot's
    // room begins at column 21.
    int around = 0;
    int down = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        FloorRequest request;
        request.seed = seed;
        request.desc.quadrangle.roomCountMin = request.desc.quadrangle.roomCountMax = 13;
        const GeneratedFloor floor = GenerateFloor(eGenerateType::Quadrangle, request);
        for (std::size_t i = 1; i < floor.rooms.size(); ++i) {
            const GenRoom& room = floor.rooms[i];
            if (room.bottom < 14 && room.right <= 19) {
                const TaPoint entrance = room.entrances.at(0);
                if (room.right < 16) {
                    EXPECT_EQ(entrance.x, room.right + 1) << seed;  // out of its right side
                    ++around;
                } else {
                    EXPECT_EQ(entrance.y, room.bottom + 1) << seed;  // straight down
                    ++down;
                }
            }
        }
    }
    EXPECT_GT(around, 0);
    EXPECT_GT(down, 0);
}

TEST(QuadrangleMap, TheRoomCountIsKeptBetweenTwoAndThirteen) {
    struct Case {
        std::uint8_t asked;
        std::size_t made;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{13, 13}, Case{20, 13}}) {
        FloorRequest request;
        request.desc.quadrangle.roomCountMin = request.desc.quadrangle.roomCountMax = c.asked;
        EXPECT_EQ(GenerateFloor(eGenerateType::Quadrangle, request).rooms.size(), c.made) << int{c.asked};
    }
}

TEST(QuadrangleMap, TheMonsterHouseIsTheCentreOnOneDrawInTwelveOrWhenNoRoomIsLeft) {
    struct Case {
        std::uint32_t draw;
        int monsterHouse;  // the room made the monster house
    };
    for (const Case& c : {Case{0, 0}, Case{24, 0}, Case{13, 1}}) {
        FloorRequest request;
        request.waterways = false;
        request.flags = GenWantMonsterHouse;
        // The wall-water roll, the room count, eleven shuffle draws (the slots keep their order) and
        // the expand roll come before the draw.
        std::deque<std::uint32_t> draws(14, 0);
        draws.push_back(c.draw);
        ScriptedRandom random(draws);
        const GeneratedFloor floor = GenerateFloor(eGenerateType::Quadrangle, request, random);
        EXPECT_EQ(floor.rooms.at(c.monsterHouse).type, eRoomType::MonsterHouse) << c.draw;
        EXPECT_EQ(CountRooms(floor, eRoomType::MonsterHouse), 1);
    }

    // Two rooms asked and the shop takes the second: the centre is the monster house.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        FloorRequest request;
        request.seed = seed;
        request.flags = GenWantMonsterHouse | GenWantShop;
        request.desc.quadrangle.roomCountMin = request.desc.quadrangle.roomCountMax = 2;
        const GeneratedFloor floor = GenerateFloor(eGenerateType::Quadrangle, request);
        ASSERT_EQ(floor.rooms.size(), 2U);
        EXPECT_EQ(floor.rooms[0].type, eRoomType::MonsterHouse);
        EXPECT_EQ(floor.rooms[1].type, eRoomType::Shop);
    }
}
