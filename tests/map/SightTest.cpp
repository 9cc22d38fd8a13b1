// Sight, range and directions on the floor, over a text-drawn floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "support/MapFakes.h"

namespace {

// Rooms A (1..4, 1..3) and B (11..14, 1..3) joined by a corridor on row 2; a Maze room C (1..5, 5..7).
constexpr const char* kFloor =
    "%%%%%%%%%%%%%%%%\n"
    "%....      ....%\n"
    "%....+####+....%\n"
    "%....      ....%\n"
    "%              %\n"
    "%.....         %\n"
    "%.....   ~~    %\n"
    "%.....         %\n"
    "%%%%%%%%%%%%%%%%\n";

// Starts each test with the player in room A and dimness on, so that sight depends on the player's
// room or neighbouring cells. Tests move the player or turn dimness off where they need to.
class SightTest : public MapFixture {
protected:
    SightTest() {
        Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 4, 3), MakeRoom(eRoomType::Normal, 11, 1, 14, 3),
                        MakeRoom(eRoomType::Maze, 1, 5, 5, 7)});
        player = Actor({2, 2}, 0);
        map.SetPlayer(player);
        map.SetDimness(true);
    }

    TestObj* player = nullptr;
};

// Where the player stands, the cell looked at and whether it is seen. PrintTo makes GoogleTest
// print the reason as the name of the case.
struct SightCase {
    TaPoint player;
    TaPoint target;
    bool visible;
    const char* why;
    friend void PrintTo(const SightCase& c, std::ostream* out) { *out << c.why; }
};

class Visibility : public SightTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(Visibility, FollowsThePlayersRoomOrTheCellsAround) {
    map.PutObject(*player, GetParam().player.x, GetParam().player.y);
    // The object starts off the grid, so the first question rests on the target cell passed in. It
    // is then put on that cell and asked about by its own position, and both answers must agree.
    TestObj* other = Actor({-1, -1});
    EXPECT_EQ(map.IsVisible(*other, GetParam().target), GetParam().visible) << GetParam().why;
    map.PutObject(*other, GetParam().target.x, GetParam().target.y);
    EXPECT_EQ(map.IsVisibleToPlayer(*other), GetParam().visible) << GetParam().why;
}

// Room A covers 1..4 by 1..3 and is seen together with its ring, 0..5 by 0..4: (5, 2) and (0, 0)
// are inside, (6, 2) is not. From the corridor or the Maze room sight reaches one cell in each
// direction, whatever the terrain there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Visibility,
    ::testing::Values(SightCase{{2, 2}, {1, 1}, true, "in the room"},
                      SightCase{{2, 2}, {5, 2}, true, "the doorway on the room's ring"},
                      SightCase{{2, 2}, {0, 0}, true, "the ring's corner"},
                      SightCase{{2, 2}, {6, 2}, false, "the corridor beyond the ring"},
                      SightCase{{2, 2}, {12, 2}, false, "another room"},
                      SightCase{{7, 2}, {6, 1}, true, "next to the player in the corridor"},
                      SightCase{{7, 2}, {8, 3}, true, "diagonal next to the player"},
                      SightCase{{7, 2}, {9, 2}, false, "two cells along the corridor"},
                      SightCase{{7, 2}, {2, 2}, false, "the room from the corridor"},
                      SightCase{{3, 6}, {4, 7}, true, "a Maze room sees like a corridor"},
                      SightCase{{3, 6}, {1, 5}, false, "two cells away in the Maze room"}));

// With dimness off the screen is the limit. Cells are 100 pixels apart, and the view reaches 640
// to the right of (0, 0), so column 12 at about 1200 is outside and column 2 at about 200 is
// inside. The object is still drawn at (12, 2) when (2, 2) is asked about, and the visible cell is
// enough.
TEST_F(SightTest, WithoutDimnessEverythingOnScreenIsVisible) {
    map.SetDimness(false);
    TestObj* other = Actor({12, 2});
    EXPECT_TRUE(map.IsVisible(*other, {12, 2}));
    // The view 1280 × 720 around (0, 0) misses cell (12, 2) and the object drawn there.
    camera.SetViewSize(1280, 720);
    camera.SetMode(CDungeonCamera::eMode::Free);
    camera.Reset(0, 0);
    EXPECT_FALSE(map.IsVisible(*other, {12, 2}));
    EXPECT_TRUE(map.IsVisible(*other, {2, 2}));
    EXPECT_TRUE(map.IsOffScreen(*other, {2000, 200}));
}

// Two cells, a range and whether they count as near, with the reason printed for a failing case.
struct NearCase {
    TaPoint a;
    TaPoint b;
    int range;
    bool near;
    const char* why;
    friend void PrintTo(const NearCase& c, std::ostream* out) { *out << c.why; }
};

class Range : public SightTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(Range, TreatsARoomAsItsWholeRectangle) {
    EXPECT_EQ(map.IsNear(GetParam().a, GetParam().b, GetParam().range), GetParam().near) << GetParam().why;
}

// A single rectangle is grown, not both: room A ends at column 4 and B begins at 11, so range 6
// reaches 10 and misses while range 7 touches. From (0, 4) to (5, 4) the distance is 5, beyond
// range 2, but room A grown by 2 covers -1..6 both ways and holds both cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, Range,
    ::testing::Values(NearCase{{1, 1}, {14, 3}, 6, false, "rooms 6 apart do not overlap at range 6"},
                      NearCase{{1, 1}, {14, 3}, 7, true, "rooms overlap at range 7"},
                      NearCase{{1, 2}, {6, 2}, 1, false, "the corridor outside the grown room"},
                      NearCase{{6, 2}, {1, 2}, 2, true, "the room grown by two reaches the corridor"},
                      NearCase{{6, 2}, {9, 2}, 2, false, "corridor points 3 apart with range 2"},
                      NearCase{{6, 2}, {9, 2}, 3, true, "corridor points within range"},
                      NearCase{{3, 6}, {3, 4}, 1, false, "a Maze room is no room"},
                      NearCase{{0, 4}, {5, 4}, 2, true, "a room grown by the range holds both"},
                      NearCase{{6, 2}, {7, 2}, 0, true, "a range of 0 counts as 1"}));

// Every pair of cells of the floor and of the two rings around it, at ranges 1 and 4: an origin
// looked up once answers as each question asked alone. Returns how many pairs of cells outside the
// sight rooms and beyond the range are near through a room holding both, so that a floor shows it
// has them.
int ExpectOriginsAnswerAsSingleQuestions(const CDungeonMap& map) {
    // A cell counts as outside when it lies in no room, which gives a negative index, or in a Maze
    // room, which is not treated as a rectangle for range.
    const auto outsideSightRooms = [&map](TaPoint cell) {
        const int room = map.GetRoomIndex(cell.x, cell.y);
        return room < 0 || map.GetRooms()[static_cast<std::size_t>(room)].kind == eRoomType::Maze;
    };
    int nearThroughARoom = 0;
    for (const int range : {1, 4}) {
        for (int ay = -2; ay < map.GetHeight() + 2; ++ay) {
            for (int ax = -2; ax < map.GetWidth() + 2; ++ax) {
                const TaPoint a{ax, ay};
                // Looked up once here and reused for every b below; that reuse is what is compared
                // with the plain question.
                const NearOrigin origin = map.NearOriginAt(a, range);
                for (int by = -2; by < map.GetHeight() + 2; ++by) {
                    for (int bx = -2; bx < map.GetWidth() + 2; ++bx) {
                        const TaPoint b{bx, by};
                        const bool near = map.IsNear(a, b, range);
                        if (map.IsNear(origin, b) != near) {
                            ADD_FAILURE() << "(" << ax << ", " << ay << ") to (" << bx << ", " << by
                                          << ") at range " << range << " is near alone: " << near;
                            // Stops at the first disagreement, since one wrong origin could
                            // otherwise report thousands of pairs.
                            return nearThroughARoom;
                        }
                        // Adds 1 for a pair that neither its distance nor a sight room of its own
                        // can make near. On kFloor at range 4, (0, 4) and (5, 4) are such a pair:
                        // they are 5 apart, and room A grown by 4 holds both.
                        nearThroughARoom +=
                            near && outsideSightRooms(a) && outsideSightRooms(b) && GetDistance(a, b) > range;
                    }
                }
            }
        }
    }
    return nearThroughARoom;
}

TEST_F(SightTest, AnOriginLookedUpOnceAnswersAsEachQuestionAlone) {
    // A count of 0 would mean that the floor never exercised nearness through a third room, and
    // agreement alone would prove too little.
    EXPECT_GT(ExpectOriginsAnswerAsSingleQuestions(map), 0);
}

// 72 rooms of one cell, more than an origin keeps answers for, in two rows along a corridor; one
// beyond the kept ones is a Maze room.
class ManyRoomsTest : public MapFixture {
protected:
    static constexpr int kRoomsARow = 36;
    // Index in order of creation. The upper row takes 0 to 35, so 66 is the 31st room of the lower
    // row, the cell (61, 3).
    static constexpr int kMazeRoom = 66;

    ManyRoomsTest() {
        std::string text;
        // Writes one line of 73 characters: hard wall at both ends, and between them one character
        // for odd columns and another for even ones. The rooms therefore sit on the odd columns
        // with a corridor cell between neighbours.
        const auto row = [&text](char odd, char even) {
            for (int x = 0; x <= 2 * kRoomsARow; ++x) {
                text += x == 0 || x == 2 * kRoomsARow ? '%' : (x % 2 == 1 ? odd : even);
            }
            text += '\n';
        };
        row('%', '%');
        row('.', '#');
        row('#', '#');
        row('.', '#');
        row('%', '%');
        std::vector<CRoom> rooms;
        for (const int y : {1, 3}) {
            for (int i = 0; i < kRoomsARow; ++i) {
                // The size before the push is the index of the room about to be added.
                const auto kind = rooms.size() == kMazeRoom ? eRoomType::Maze : eRoomType::Normal;
                rooms.push_back(MakeRoom(kind, 2 * i + 1, y, 2 * i + 1, y));
            }
        }
        Layout(text, std::move(rooms));
    }
};

TEST_F(ManyRoomsTest, AnOriginAsksTheRoomsBeyondTheKeptOnesAtEachQuestion) {
    // Keeps the test honest if the limit grows: with 72 or more kept rooms none would lie beyond
    // it, and the check below would pass without covering that path.
    ASSERT_GT(map.GetRooms().size(), NearOrigin::kKeptRoomsAtMost);
    EXPECT_GT(ExpectOriginsAnswerAsSingleQuestions(map), 0);
}

// The second argument is the cell the player came from. Coming from (6, 2), outside the room,
// marks the whole room and the open cells of its ring.
TEST_F(SightTest, EnteringARoomMarksItAndItsBorderSeenButNoWalls) {
    map.MarkSeen({2, 2}, TaPoint{6, 2});
    EXPECT_TRUE(map.GetCell(1, 1)->IsSeen());
    EXPECT_TRUE(map.GetCell(4, 2)->IsSeen()) << "the door";
    EXPECT_TRUE(map.GetCell(5, 2)->IsSeen()) << "the entrance";
    EXPECT_FALSE(map.GetCell(5, 1)->IsSeen()) << "a wall";
    EXPECT_FALSE(map.GetCell(6, 2)->IsSeen()) << "the corridor beyond";
    // Walking inside a room already seen changes nothing.
    map.GetCell(1, 3)->SetSeen(false);
    map.MarkSeen({3, 2}, TaPoint{2, 2});
    EXPECT_FALSE(map.GetCell(1, 3)->IsSeen());
}

// Without a previous cell, a corridor position marks itself and the open cells next to it. The
// wall (7, 1) and the cell (9, 2), two steps away, stay unseen.
TEST_F(SightTest, ACorridorMarksItsFloorNeighboursAndItself) {
    map.MarkSeen({7, 2}, std::nullopt);
    EXPECT_TRUE(map.GetCell(7, 2)->IsSeen());
    EXPECT_TRUE(map.GetCell(6, 2)->IsSeen());
    EXPECT_TRUE(map.GetCell(8, 2)->IsSeen());
    EXPECT_FALSE(map.GetCell(7, 1)->IsSeen());
    EXPECT_FALSE(map.GetCell(9, 2)->IsSeen());
    map.SetAllSeen(true);
    EXPECT_TRUE(map.GetCell(0, 0)->IsSeen());
    // Clears the marks first, so that the last check shows what MarkSeen does under amnesia and
    // not what was left from before.
    map.SetAllSeen(false);
    world.conditions.insert({player->GetId(), eConditionType::Amnesia});
    map.MarkSeen({7, 2}, std::nullopt);
    EXPECT_FALSE(map.GetCell(7, 2)->IsSeen()) << "amnesia forgets";
}

struct VectorCase {
    float vx;
    float vy;
    int direction;
};

// The y axis points down, so (0, -1) is north. A sector ends 22.5 degrees off its axis, where the
// longer side is about 2.414 times the shorter: 2.5 still counts as north and 2.4 is already
// diagonal. The zero vector gives north.
TEST(Directions, VectorsPointByTheEighthsOfTheCircle) {
    const VectorCase cases[] = {{0, -1, eDirectionType::North},         {1, -1, eDirectionType::NorthEast},
                                {1, 0, eDirectionType::East},           {1, 1, eDirectionType::SouthEast},
                                {0, 1, eDirectionType::South},          {-1, 1, eDirectionType::SouthWest},
                                {-1, 0, eDirectionType::West},          {-1, -1, eDirectionType::NorthWest},
                                {1, -2.5f, eDirectionType::North},      {1, -2.4f, eDirectionType::NorthEast},
                                {-1, -2.4f, eDirectionType::NorthWest}, {0, 0, eDirectionType::North}};
    for (const VectorCase& c : cases) {
        EXPECT_EQ(VectorToDirection(c.vx, c.vy), c.direction) << c.vx << ", " << c.vy;
    }
}

// Unlike VectorToDirection, a zero offset gives -1 here, so callers must test for it before using
// the result as an index. The unequal factors 3 and 5 show that a diagonal offset need not be
// exact.
TEST(Directions, OffsetsPointByTheirSigns) {
    EXPECT_EQ(PointToDirection(0, 0), -1);
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        EXPECT_EQ(PointToDirection(3 * kDirectionDx[d], 5 * kDirectionDy[d]), d);
    }
    // The offsets are 3 and 2, and the distance is the larger one, not their sum. A cell also
    // counts as adjacent to itself.
    EXPECT_EQ(GetDistance({1, 1}, {4, -1}), 3);
    EXPECT_TRUE(IsAdjacent({2, 2}, {2, 2}));
    EXPECT_TRUE(IsAdjacent({2, 2}, {3, 1}));
    EXPECT_FALSE(IsAdjacent({2, 2}, {4, 2}));
}

}  // namespace
