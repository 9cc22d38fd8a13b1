/*
 * Runs the digging primitives of IMapGenerator on small framed grids and checks the cells, the
 * room records and the number of random draws. A ProbeGenerator opens the primitives and calls the
 * test's body from Generate, so the body starts after Run has made its water rolls and filled the
 * grid inside the frame with the wall kind. Scripted numbers fix a result exactly, while loops
 * over seeds check what must hold for many of them. As Run draws before the body does, a script
 * begins with the number for the wall-water roll.
 */
#include "map/MapGenerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <set>

#include "map/FloorText.h"
#include "support/ScriptedRandom.h"

namespace {

// A generator whose Generate runs the test's body with the primitives at hand.
class ProbeGenerator : public IMapGenerator {
public:
    // The water ratios are read from the Standard block, which is why the tests set only
    // desc.standard.
    ProbeGenerator() : IMapGenerator(eGeneratorBlock::Standard) {}
    bool Generate(const GeneratorDesc&) override {
        if (body) {
            body(*this);
        }
        return true;
    }

    using IMapGenerator::AddRoom;
    using IMapGenerator::ConnectRooms;
    using IMapGenerator::DigBentCorridor;
    using IMapGenerator::DigEdgeCorridor;
    using IMapGenerator::DigHorizontal;
    using IMapGenerator::DigPond;
    using IMapGenerator::DigVertical;
    using IMapGenerator::DigWaterway;
    using IMapGenerator::ExpandRoomSide;
    using IMapGenerator::MakeDoor;
    using IMapGenerator::MakeRoomMaze;
    using IMapGenerator::PlaceRoom;
    using IMapGenerator::Room;
    using IMapGenerator::RunRoomMazeStep;

    std::function<void(ProbeGenerator&)> body;
};

// A description whose water ratios never roll true.
GeneratorDesc DryDesc() {
    // A ratio of 0 still costs its draw. The wall-water ratio needs no line here, as its default
    // is 0.
    GeneratorDesc desc;
    desc.standard.mazeWaterRatio = 0;
    desc.standard.waterwayRatio = 0;
    desc.standard.pondRatio = 0;
    return desc;
}

CCellGrid FramedGrid(int width, int height) {
    CCellGrid grid;
    grid.Create(width, height);
    grid.SetFrame(eCellType::HardWall);
    return grid;
}

// Runs the body on the grid after the framework's preparation (one wall-water roll, waterways off).
void RunProbe(CCellGrid& grid, Talos::Random::ITalosRandomGenerator& random,
              const std::function<void(ProbeGenerator&)>& body, std::uint8_t flags = 0,
              eCellType::Value wallKind = eCellType::Wall) {
    ProbeGenerator generator;
    // Flags go in before Run, which keeps them, so the body already works under GenNoCorridors or
    // GenWaterMazeWalls.
    generator.AddFlags(flags);
    generator.body = body;
    // Turning waterways off also leaves out the maze-water roll, so one draw at most is made
    // before the body, and GenWaterMazeWalls is set only through the flags.
    ASSERT_TRUE(generator.Run(grid, random, DryDesc(), wallKind, false));
}

int CountKind(const CCellGrid& grid, eCellType::Value kind) {
    int count = 0;
    for (const CCell& cell : grid.Cells()) {
        count += cell.GetKind() == kind ? 1 : 0;
    }
    return count;
}

// The Floor cells of the area reachable from its first Floor cell, against all of them.
std::pair<int, int> ReachableFloor(const CCellGrid& grid, const GenRoom& room) {
    // Collects the Floor cells of the bounds, then floods from one of them in the four straight
    // directions. Equal counts mean that all passages are connected. The area must hold at least
    // one Floor cell to start from.
    std::set<int> floor;
    for (int y = room.top; y <= room.bottom; ++y) {
        for (int x = room.left; x <= room.right; ++x) {
            if (grid.GetCell(x, y)->GetKind() == eCellType::Floor) {
                floor.insert(grid.GetCell(x, y)->GetIndex());
            }
        }
    }
    std::set<int> seen{*floor.begin()};
    std::queue<const CCell*> open;
    open.push(&grid.Cells()[*floor.begin()]);
    while (!open.empty()) {
        const CCell* cell = open.front();
        open.pop();
        for (eDirectionType::Value d :
             {eDirectionType::North, eDirectionType::East, eDirectionType::South, eDirectionType::West}) {
            const CCell* next = cell->GetNeighbour(d);
            // Looking the neighbour up in the collected set keeps the flood inside the room, and
            // marking it as seen when it is queued lets each cell enter the queue only once.
            if (next != nullptr && floor.contains(next->GetIndex()) && seen.insert(next->GetIndex()).second) {
                open.push(next);
            }
        }
    }
    return {static_cast<int>(seen.size()), static_cast<int>(floor.size())};
}

}  // namespace

TEST(MapGenerator, AGridOfNoValidSizeIsRefusedWithoutADraw) {
    CCellGrid empty;
    CountingRandom random(1);
    ProbeGenerator generator;
    EXPECT_FALSE(generator.Run(empty, random, GeneratorDesc{}, eCellType::Wall, true));
    // The grid was never created, and Run gives up before its first roll, so a refused call leaves
    // the random sequence where it was.
    EXPECT_EQ(random.draws, 0);
}

TEST(MapGenerator, RunMakesTheWaterRollsOfItsWallKindAndWaterways) {
    struct Case {
        eCellType::Value wallKind;
        bool waterways;
        int rolls;  // draws before Generate
    };
    const Case cases[] = {
        {eCellType::Wall, true, 4},   // wall water, waterway, pond, maze water
        {eCellType::Wall, false, 1},  // only the wall-water roll
        {eCellType::Water, true, 1},  // no wall-water roll, no waterway or pond; the maze-water roll
        {eCellType::Water, false, 0}, {eCellType::HardWall, true, 2},  // wall water and maze water
    };
    for (const Case& c : cases) {
        CCellGrid grid = FramedGrid(20, 12);
        CountingRandom random(3);
        // Stays -1 if Generate is never called, so a body that did not run can't pass for zero
        // rolls.
        int drawsBeforeGenerate = -1;
        ProbeGenerator generator;
        generator.body = [&](ProbeGenerator&) { drawsBeforeGenerate = random.draws; };
        ASSERT_TRUE(generator.Run(grid, random, DryDesc(), c.wallKind, c.waterways));
        EXPECT_EQ(drawsBeforeGenerate, c.rolls) << static_cast<int>(c.wallKind) << c.waterways;
        EXPECT_EQ(grid.GetCell(5, 5)->GetKind(), c.wallKind);
        EXPECT_EQ(grid.GetCell(0, 5)->GetKind(), eCellType::HardWall);
        EXPECT_EQ(CountKind(grid, eCellType::HardWall),
                  c.wallKind == eCellType::HardWall ? 240 : 2 * 20 + 2 * 10);
    }
}

TEST(MapGenerator, CertainRatiosTurnTheWallsToWaterAndTheMazeWallsToWater) {
    GeneratorDesc desc = DryDesc();
    desc.standard.wallWaterRatio = 100;
    desc.standard.mazeWaterRatio = 100;
    CCellGrid grid = FramedGrid(20, 12);
    CountingRandom random(5);
    ProbeGenerator generator;
    ASSERT_TRUE(generator.Run(grid, random, desc, eCellType::Wall, true));
    EXPECT_EQ(generator.GetWallKind(), eCellType::Water);
    EXPECT_EQ(CountKind(grid, eCellType::Water), 18 * 10);
    EXPECT_NE(generator.GetFlags() & GenWaterMazeWalls, 0);
    // Reset drops what the rolls changed, both the wall kind and the flag, so the next floor of
    // the same generator starts without them.
    generator.Reset();
    EXPECT_EQ(generator.GetWallKind(), eCellType::Wall);
    EXPECT_EQ(generator.GetFlags(), 0);
    EXPECT_TRUE(generator.GetRooms().empty());
}

TEST(MapGenerator, ARoomThatFillsItsAreaIsPlacedWithoutADraw) {
    CCellGrid grid = FramedGrid(20, 20);
    CountingRandom random(1);
    RunProbe(grid, random, [&](ProbeGenerator& g) {
        const int before = random.draws;
        // The margin of 3 leaves columns and rows 0 + 3 to 10 - 3, that is 3 to 7. Both sizes
        // given, 7 and 20, exceed these 5 cells, so the room takes all of them and neither its
        // size nor its position needs a draw.
        const int room = g.PlaceRoom({0, 0, 10, 10}, {7, 7}, {20, 20}, true, 3);  // 5 cells available
        EXPECT_EQ(random.draws, before);
        const GenRoom& placed = g.Room(room);
        EXPECT_EQ(placed.left, 3);
        EXPECT_EQ(placed.right, 7);
        EXPECT_EQ(placed.bottom, 7);
        EXPECT_TRUE(placed.rectangular);  // touches the margin line on every side
        EXPECT_EQ(grid.GetCell(3, 3)->GetKind(), eCellType::Floor);
        EXPECT_EQ(grid.GetCell(7, 7)->GetRoomIndex(), room);
        EXPECT_EQ(grid.GetCell(8, 7)->GetKind(), eCellType::Wall);
    });
}

TEST(MapGenerator, ThreeByThreeRoomsNeverGrowAndFiveHighSidesGrowThreeToFive) {
    std::set<int> lengths;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        CCellGrid grid = FramedGrid(20, 20);
        CountingRandom random(seed);
        RunProbe(grid, random, [&](ProbeGenerator& g) {
            const int small = g.AddRoom({3, 3, 5, 5});
            const int before = random.draws;
            g.ExpandRoomSide(small, SideLeft);
            EXPECT_EQ(random.draws, before);
            EXPECT_EQ(g.Room(small).left, 3);

            const int tall = g.AddRoom({10, 5, 13, 9});
            // The left side is 5 cells high, rows 5 to 9, and gains a bump of 3 to 5 Floor cells
            // in column 9.
            g.ExpandRoomSide(tall, SideLeft);
            const GenRoom& room = g.Room(tall);
            EXPECT_EQ(room.left, 9);
            EXPECT_FALSE(room.rectangular);
            int bump = 0;
            for (int y = 5; y <= 9; ++y) {
                // All five cells of the new column belong to the room, but only the bump is Floor,
                // so the bounds may now hold cells that can't be counted as floor. The rectangular
                // mark is gone even when the bump fills the column.
                EXPECT_EQ(grid.GetCell(9, y)->GetRoomIndex(), tall);  // the whole new column
                bump += grid.GetCell(9, y)->GetKind() == eCellType::Floor ? 1 : 0;
            }
            EXPECT_EQ(room.sides[SideLeft].high - room.sides[SideLeft].low + 1, bump);
            lengths.insert(bump);
        });
    }
    EXPECT_EQ(lengths, (std::set<int>{3, 4, 5}));
}

TEST(MapGenerator, DoorsWithinThreeCellsOfAnEntranceOnTheSameSideReuseIt) {
    CCellGrid grid = FramedGrid(20, 20);
    // The wall-water roll, then the rows 3 + v mod 9 of the left side: 5, 8 (reused), 9 (new).
    ScriptedRandom random{0, 2, 5, 6};
    RunProbe(grid, random, [&](ProbeGenerator& g) {
        // Doors keep off the corners, so on a side of rows 2 to 12 the rows 3 to 11 can be drawn,
        // 9 in all. The scripted 2 gives 3 + 2 = 5.
        const int room = g.AddRoom({5, 2, 9, 12});
        EXPECT_EQ(g.MakeDoor(room, SideLeft), (TaPoint{4, 5}));
        // This draw gives row 8, which is 3 from the door at row 5, so that door is returned. Row
        // 9 of the next call is 4 away and makes a second one.
        EXPECT_EQ(g.MakeDoor(room, SideLeft), (TaPoint{4, 5}));
        EXPECT_EQ(g.MakeDoor(room, SideLeft), (TaPoint{4, 9}));
        EXPECT_EQ(g.Room(room).entrances.size(), 2U);
        EXPECT_EQ(CountKind(grid, eCellType::Entrance), 2);
        EXPECT_EQ(OutsidePoint({4, 9}, SideLeft), (TaPoint{3, 9}));
    });
}

TEST(MapGenerator, BentCorridorsIgnoreWhichEndComesFirstAndStraightOnesDrawNothing) {
    std::string shapes[2];
    for (int swap = 0; swap < 2; ++swap) {
        CCellGrid grid = FramedGrid(30, 30);
        ScriptedRandom random{0, 7};
        RunProbe(grid, random, [&](ProbeGenerator& g) {
            const TaPoint p{4, 3};
            const TaPoint q{20, 25};
            // The bend is counted from the upper end, whichever argument that is. Counted from the
            // first argument, the swapped call would bend at row 25 - 7 = 18 and the two drawings
            // would differ.
            swap == 0 ? g.DigBentCorridor(p, q, true) : g.DigBentCorridor(q, p, true);
            EXPECT_EQ(random.draws, 2);
            g.DigBentCorridor({5, 10}, {5, 20}, true);
            EXPECT_EQ(random.draws, 2);
        });
        EXPECT_EQ(grid.GetCell(5, 15)->GetKind(), eCellType::Corridor);
        EXPECT_EQ(grid.GetCell(12, 3 + 7)->GetKind(), eCellType::Corridor);  // the bend row 3 + 7 mod 23
        shapes[swap] = FloorToText(grid);
    }
    EXPECT_EQ(shapes[0], shapes[1]);
}

TEST(MapGenerator, EdgeCorridorsBendOnTheAreasSharedEdge) {
    CCellGrid grid = FramedGrid(30, 30);
    CountingRandom random(2);
    RunProbe(grid, random, [&](ProbeGenerator& g) {
        const int before = random.draws;
        // The corridor goes down column 5 to row 14, along that row to column 12 and on down to
        // row 20. The area's edge fixes the bend, so nothing is drawn.
        g.DigEdgeCorridor({5, 4}, {12, 20}, {0, 0, 29, 14}, true);  // the area's bottom is row 14
        EXPECT_EQ(random.draws, before);
    });
    for (int x = 5; x <= 12; ++x) {
        EXPECT_EQ(grid.GetCell(x, 14)->GetKind(), eCellType::Corridor);
    }
    EXPECT_EQ(grid.GetCell(5, 13)->GetKind(), eCellType::Corridor);
    EXPECT_EQ(grid.GetCell(12, 15)->GetKind(), eCellType::Corridor);
    // Rows 4 to 14 of column 5 are 11 cells, columns 6 to 12 of row 14 are 7, and rows 15 to 20 of
    // column 12 are 6, with each corner counted once.
    EXPECT_EQ(CountKind(grid, eCellType::Corridor), 11 + 7 + 6);
}

TEST(MapGenerator, WithoutCorridorsJoinsMakeTheirEntrancesAndDigNothing) {
    CCellGrid grid = FramedGrid(40, 20);
    CountingRandom random(4);
    RunProbe(
        grid, random,
        [&](ProbeGenerator& g) {
            const int a = g.AddRoom({3, 3, 8, 8});
            const int b = g.AddRoom({20, 5, 25, 10});
            // Room b lies to the right of a, so the doors go at columns 8 + 1 = 9 and 20 - 1 = 19.
            // They are made although the flag forbids the corridor between them.
            g.ConnectRooms(a, b, false);
            EXPECT_EQ(g.Room(a).entrances.front().x, 9);  // a's right side faces b
            EXPECT_EQ(g.Room(b).entrances.front().x, 19);
        },
        GenNoCorridors);
    EXPECT_EQ(CountKind(grid, eCellType::Entrance), 2);
    EXPECT_EQ(CountKind(grid, eCellType::Corridor), 0);
}

// Regression: the primitives trusted every room and segment to lie inside the grid, and one that did
// not wrote past the cell array.
TEST(MapGenerator, EveryWriteIsClippedToTheGrid) {
    CCellGrid grid = FramedGrid(12, 10);
    CountingRandom random(6);
    int room = -1;
    RunProbe(grid, random, [&](ProbeGenerator& g) {
        g.DigHorizontal(4, -50, 200);
        g.DigVertical(6, -3, 300);
        g.DigVertical(40, 0, 9);
        // Only the cells from (0, 0) to (2, 2) of this room exist. A door above it or a new column
        // on its left falls outside the grid altogether.
        room = g.AddRoom({-4, -4, 2, 2});
        g.MakeDoor(room, SideTop);
        g.ExpandRoomSide(room, SideLeft);
        g.DigBentCorridor({-10, -10}, {30, 40}, true);
        g.DigEdgeCorridor({-10, 3}, {30, 5}, {-20, -20, 50, 50}, false);
    });
    // Clipping stops at the edge of the grid, not at the frame: the row dug from -50 to 200
    // overwrites HardWall at columns 0 and 11. Callers that want the frame whole must pass ends
    // inside it.
    EXPECT_EQ(grid.GetCell(0, 4)->GetKind(), eCellType::Corridor);
    EXPECT_EQ(grid.GetCell(11, 4)->GetKind(), eCellType::Corridor);
    EXPECT_EQ(grid.GetCell(6, 9)->GetKind(), eCellType::Corridor);
    EXPECT_EQ(grid.GetCell(0, 0)->GetRoomIndex(), room);
    EXPECT_EQ(grid.GetCell(3, 3)->GetRoomIndex(), -1);
}

TEST(MapGenerator, OnlyNormalRoomsOfOddSidesFromFiveQualifyForAMaze) {
    struct Case {
        GenArea area;
        eRoomType::Value type;
        bool qualifies;
    };
    // A side is right - left + 1 cells: 3 to 7 is 5 and qualifies, 3 to 8 is 6 and even, and 3 to
    // 5 is 3, too short although the other side is 9.
    const Case cases[] = {
        {{3, 3, 7, 7}, eRoomType::Normal, true},   {{3, 3, 8, 7}, eRoomType::Normal, false},
        {{3, 3, 5, 11}, eRoomType::Normal, false}, {{3, 3, 7, 7}, eRoomType::MonsterHouse, false},
        {{3, 3, 7, 7}, eRoomType::Shop, false},    {{3, 3, 7, 7}, eRoomType::BuriedTreasure, false},
        {{3, 3, 11, 13}, eRoomType::Normal, true},
    };
    for (const Case& c : cases) {
        CCellGrid grid = FramedGrid(20, 20);
        CountingRandom random(8);
        RunProbe(grid, random, [&](ProbeGenerator& g) {
            const int room = g.AddRoom(c.area);
            g.Room(room).type = c.type;
            EXPECT_EQ(g.MakeRoomMaze(room), c.qualifies);
            EXPECT_EQ(g.Room(room).type, c.qualifies ? eRoomType::Maze : c.type);
        });
        // A room without a maze is all Floor, so fewer Floor cells than the area holds means that
        // walls were put up.
        EXPECT_EQ(CountKind(grid, eCellType::Floor) <
                      (c.area.right - c.area.left + 1) * (c.area.bottom - c.area.top + 1),
                  c.qualifies);
    }
}

TEST(MapGenerator, MazesKeepEveryPassageReachableOnTheEvenOffsets) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        CCellGrid grid = FramedGrid(24, 20);
        CountingRandom random(seed);
        RunProbe(grid, random, [&](ProbeGenerator& g) {
            const int room = g.AddRoom({3, 3, 15, 13});
            ASSERT_TRUE(g.MakeRoomMaze(room));
            const GenRoom& maze = g.Room(room);
            // Steps of 2 from the corner reach the cells at even offsets, 7 * 6 = 42 in this 13 by
            // 11 room, and no maze wall may stand there. With odd sides the last row and column
            // are at even offsets too.
            for (int y = maze.top; y <= maze.bottom; y += 2) {
                for (int x = maze.left; x <= maze.right; x += 2) {
                    EXPECT_EQ(grid.GetCell(x, y)->GetKind(), eCellType::Floor);
                }
            }
            const auto [reached, floor] = ReachableFloor(grid, maze);
            EXPECT_EQ(reached, floor) << seed;
            // Fewer than 143 Floor cells shows that the room really got walls, since an open room
            // would pass the other checks as well.
            EXPECT_LT(floor, 13 * 11);
        });
    }
}

// Regression: a floor whose wall kind is Floor grew maze walls of Floor, which never used up the floor
// they grew over, and the maze never ended.
TEST(MapGenerator, NoMazeIsMadeWithWallsOfFloor) {
    CCellGrid grid = FramedGrid(20, 20);
    CountingRandom random(12);
    RunProbe(
        grid, random,
        [&](ProbeGenerator& g) {
            const int room = g.AddRoom({3, 3, 9, 9});
            const int before = random.draws;
            EXPECT_FALSE(g.MakeRoomMaze(room));
            EXPECT_EQ(random.draws, before);
            EXPECT_EQ(g.Room(room).type, eRoomType::Normal);
        },
        0, eCellType::Floor);
}

TEST(MapGenerator, AnEntranceOnAStartKeepsTheCellInsideItAPassage) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        CCellGrid grid = FramedGrid(20, 20);
        CountingRandom random(seed);
        RunProbe(grid, random, [&](ProbeGenerator& g) {
            const int room = g.AddRoom({4, 4, 8, 8});
            // The door is set on the grid alone and not in the room's entrance list, so the maze
            // has to find it by the kind of the cell.
            grid.GetCell(5, 3)->SetKind(eCellType::Entrance);
            ASSERT_TRUE(g.MakeRoomMaze(room));
        });
        // Column 5 is at offset 1 of the room, where a maze wall may otherwise stand, and a wall
        // here would block the door from inside.
        EXPECT_EQ(grid.GetCell(5, 4)->GetKind(), eCellType::Floor) << seed;
    }
}

TEST(MapGenerator, MazeWallsTakeTheWallKindOrWaterWithTheFlag) {
    struct Case {
        eCellType::Value wallKind;
        std::uint8_t flags;
        eCellType::Value mazeWall;
        eRoomType::Value type;
    };
    const Case cases[] = {
        {eCellType::Wall, GenWaterMazeWalls, eCellType::Water, eRoomType::WaterMaze},
        {eCellType::HardWall, 0, eCellType::HardWall, eRoomType::Maze},
    };
    for (const Case& c : cases) {
        CCellGrid grid = FramedGrid(20, 20);
        CountingRandom random(9);
        RunProbe(
            grid, random,
            [&](ProbeGenerator& g) {
                const int room = g.AddRoom({3, 3, 11, 11});
                ASSERT_TRUE(g.MakeRoomMaze(room));
                EXPECT_EQ(g.Room(room).type, c.type);
            },
            c.flags, c.wallKind);
        int walls = 0;
        for (int y = 3; y <= 11; ++y) {
            for (int x = 3; x <= 11; ++x) {
                const eCellType::Value kind = grid.GetCell(x, y)->GetKind();
                EXPECT_TRUE(kind == eCellType::Floor || kind == c.mazeWall);
                walls += kind == c.mazeWall ? 1 : 0;
            }
        }
        EXPECT_GT(walls, 0);
    }
}

TEST(MapGenerator, AGrownRoomIsRefilledAsAFullRectangleBeforeItsMaze) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        CCellGrid grid = FramedGrid(24, 24);
        CountingRandom random(seed);
        RunProbe(grid, random, [&](ProbeGenerator& g) {
            const int room = g.AddRoom({5, 5, 13, 12});  // 9 × 8: one more row makes it 9 × 9
            g.ExpandRoomSide(room, SideBottom);
            // The growth must have left an uneven side, or the refill would have nothing to do and
            // the checks below would prove little.
            ASSERT_FALSE(g.Room(room).rectangular);
            ASSERT_TRUE(g.MakeRoomMaze(room));
            const GenRoom& maze = g.Room(room);
            EXPECT_TRUE(maze.rectangular);
            // The range is back to the whole side without its corners, columns 5 + 1 to 13 - 1, in
            // place of the bump's.
            EXPECT_EQ(maze.sides[SideBottom].low, 6);
            EXPECT_EQ(maze.sides[SideBottom].high, 12);
            for (int x = 5; x <= 13; x += 2) {
                EXPECT_EQ(grid.GetCell(x, 13)->GetKind(), eCellType::Floor) << seed;  // refilled bump row
                EXPECT_EQ(grid.GetCell(x, 13)->GetRoomIndex(), room);
            }
            const auto [reached, floor] = ReachableFloor(grid, maze);
            EXPECT_EQ(reached, floor);
        });
    }
}

TEST(MapGenerator, TheMazeStepDrawsOnlyWhatItNeeds) {
    // One count and no candidate: the percentage roll and nothing else.
    CCellGrid grid = FramedGrid(20, 20);
    CountingRandom random(10);
    RunProbe(grid, random, [&](ProbeGenerator& g) {
        g.AddRoom({3, 3, 8, 7});
        const int before = random.draws;
        g.RunRoomMazeStep(1, 100);
        EXPECT_EQ(random.draws, before + 1);
    });

    // Two wanted, one candidate: the list of one is not shuffled, so the step draws the roll and then
    // exactly what the maze itself draws.
    std::string stepped;
    std::string direct;
    for (bool viaStep : {true, false}) {
        CCellGrid floor = FramedGrid(20, 20);
        CountingRandom same(11);
        RunProbe(floor, same, [&](ProbeGenerator& g) {
            const int room = g.AddRoom({3, 3, 9, 9});
            g.AddRoom({12, 3, 17, 9});  // 6 wide: no candidate
            if (viaStep) {
                g.RunRoomMazeStep(2, 100);
            } else {
                // Takes the place of the step's percentage roll, so that both runs start the maze
                // at the same number of the sequence. If the step also shuffled its single
                // candidate, the extra draws could make the two floors differ.
                same.Next();
                g.MakeRoomMaze(room);
            }
            EXPECT_EQ(g.Room(room).type, eRoomType::Maze);
        });
        (viaStep ? stepped : direct) = FloorToText(floor);
    }
    EXPECT_EQ(stepped, direct);
}

TEST(MapGenerator, AWaterwayBlockedAtOnceOnThreeSidesLeavesOneArm) {
    CCellGrid grid = FramedGrid(11, 7);
    // The wall-water roll; the start (5, 3) with both offsets 0; the directions unshuffled (North
    // first); then every stretch 2 cells long and every turn list unshuffled.
    ScriptedRandom random{0, 5, 5};
    RunProbe(grid, random, [&](ProbeGenerator& g) {
        for (TaPoint blocked : {TaPoint{6, 3}, TaPoint{5, 4}, TaPoint{4, 3}}) {
            // Water goes through solid wall only, so a Floor cell to the East, South and West of
            // the start ends each of these arms before its first cell.
            grid.GetCell(blocked.x, blocked.y)->SetKind(eCellType::Floor);
        }
        g.DigWaterway();
    });
    EXPECT_EQ(FloorToText(grid),
              "%%%%%%%%%%%\n"
              "%    ~    %\n"
              "%    ~    %\n"
              "%   .~.   %\n"
              "%    .    %\n"
              "%         %\n"
              "%%%%%%%%%%%\n");
}

TEST(MapGenerator, WaterwaysRunFromTheMiddleToTheFrameOverSolidWallOnly) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        CCellGrid grid = FramedGrid(60, 40);
        CountingRandom random(seed);
        RunProbe(grid, random, [&](ProbeGenerator& g) { g.DigWaterway(); });
        EXPECT_EQ(CountKind(grid, eCellType::HardWall), 2 * 60 + 2 * 38) << seed;
        EXPECT_GT(CountKind(grid, eCellType::Water), 0) << seed;
    }
}

TEST(MapGenerator, PondsOnA20By20MapHaveRadiusSixToTenAndSpareTheFrame) {
    struct Case {
        std::uint32_t radiusDraw;  // 6 + v mod 5
        int rowCells;              // Water cells on the centre row
    };
    // The row holds the cells nearer to the centre than the radius: 6 gives columns 5 to 15, which
    // are 11. Radius 10 gives 1 to 19, but column 19 is the frame, so 18 remain.
    for (const Case& c : {Case{0, 11}, Case{4, 18}}) {
        CCellGrid grid = FramedGrid(20, 20);
        ScriptedRandom random{0, 9, 9, c.radiusDraw};  // centre (10, 10)
        RunProbe(grid, random, [&](ProbeGenerator& g) { g.DigPond(); });
        int row = 0;
        for (int x = 0; x < 20; ++x) {
            row += grid.GetCell(x, 10)->GetKind() == eCellType::Water ? 1 : 0;
        }
        EXPECT_EQ(row, c.rowCells);
        EXPECT_EQ(CountKind(grid, eCellType::HardWall), 4 * 19);
    }
}
