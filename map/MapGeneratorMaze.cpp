// Room mazes of the map generators: walls grown from a room's border in two-cell steps, leaving a
// maze of one-cell passages.
#include <algorithm>
#include <array>

#include "map/MapGenerator.h"
#include "map/Shuffle.h"

namespace {

using Direction = eDirectionType::Value;

// A place to grow a wall from and the directions still to try there.
struct MazeWork {
    // The wall grows on from this cell, which already stands as ring or wall and is not changed
    // itself.
    CCell* cell = nullptr;
    std::array<Direction, 3> directions{};
    // Number of valid entries at the front of directions; the rest are filler.
    int count = 0;
};

TaPoint Step(TaPoint point, Direction d, int cells) {
    return {point.x + DirectionDx(d) * cells, point.y + DirectionDy(d) * cells};
}

// Bounds are inclusive, so an even difference means an odd number of cells. A room from 10 to 14
// has five, and two-cell steps from the ring put walls at 11 and 13 with passages at 10, 12 and
// 14.
bool IsMazeCandidate(const GenRoom& room) {
    const int dx = room.right - room.left;
    const int dy = room.bottom - room.top;
    return room.type == eRoomType::Normal && dx > 3 && dy > 3 && dx % 2 == 0 && dy % 2 == 0;
}

}  // namespace

// Gives d and its two side turns in random order, without the way back. The opposite of d is
// overwritten with West and the first three entries are kept: for North the list becomes North,
// East, West, West; for East it is unchanged and the West at its end drops off.
std::array<Direction, 3> ShuffledTurns(Direction d, Talos::Random::ITalosRandomGenerator& random) {
    std::array<Direction, 4> list = {Direction::North, Direction::East, Direction::South, Direction::West};
    std::replace(list.begin(), list.end(), OppositeDirection(d), Direction::West);
    std::array<Direction, 3> turns = {list[0], list[1], list[2]};
    ShuffleForward(std::span<Direction>(turns), random);
    return turns;
}

bool IMapGenerator::MakeRoomMaze(int index) {
    GenRoom& room = Room(index);
    const eCellType::Value mazeWall = (flags_ & GenWaterMazeWalls) != 0 ? eCellType::Water : wallKind_;
    // Walls of Floor would never use up the floor they grow over.
    if (!IsMazeCandidate(room) || mazeWall == eCellType::Floor) {
        return false;
    }
    // An expanded room has side lines that are only partly floor. Its bounding box is filled
    // first, because the growth below takes Floor as unclaimed space, and the door ranges return
    // to what AddRoom sets.
    if (!room.rectangular) {
        for (int y = room.top; y <= room.bottom; ++y) {
            for (int x = room.left; x <= room.right; ++x) {
                SetKind(x, y, eCellType::Floor);
                SetRoomIndex(x, y, index);
            }
        }
        room.sides[SideLeft] = room.sides[SideRight] = {room.top + 1, room.bottom - 1};
        room.sides[SideTop] = room.sides[SideBottom] = {room.left + 1, room.right - 1};
        room.rectangular = true;
    }

    // The starts: every other cell of the ring around the room, walked clockwise, with the
    // direction into the room; an Entrance makes none.
    constexpr Direction kWalk[4] = {Direction::East, Direction::South, Direction::West, Direction::North};
    std::vector<MazeWork> starts;
    TaPoint current{room.left + 1, room.top - 1};
    for (int phase = 0; phase < 4; ++phase) {
        const Direction inward = kWalk[(phase + 1) % 4];
        // For a room from (10, 20) to (14, 24) the top pass takes x 11 and 13 on row 19. At 15 the
        // cell below lies outside the room, so the pass ends and two cells down gives (15, 21),
        // the first start of the right side.
        for (;;) {
            CCell* ring = CellAt(current);
            CCell* inside = ring != nullptr ? ring->GetNeighbour(inward) : nullptr;
            if (inside == nullptr || inside->GetKind() != eCellType::Floor) {
                break;
            }
            // A wall starting at a door would fill the cell just inside it and block the way in.
            if (ring->GetKind() != eCellType::Entrance) {
                starts.push_back({ring, {inward}, 1});
            }
            current = Step(current, kWalk[phase], 2);
        }
        current = Step(current, inward, 2);
    }
    ShuffleForward(std::span<MazeWork>(starts), Random());

    // The new type also keeps IsMazeCandidate from accepting the room a second time.
    room.type = (flags_ & GenWaterMazeWalls) != 0 ? eRoomType::WaterMaze : eRoomType::Maze;
    const int runLength = (std::max(room.right - room.left, room.bottom - room.top) >> 1) + 1;

    std::vector<MazeWork> branches;
    // Border starts are used up before any branch, so walls first come in from all sides. A branch
    // is stored only when a step has turned floor into wall, so the work runs out.
    while (!starts.empty() || !branches.empty()) {
        std::vector<MazeWork>& source = !starts.empty() ? starts : branches;
        MazeWork work = source.back();
        source.pop_back();
        for (int steps = runLength; steps > 0; --steps) {
            int taken = -1;
            for (int i = 0; i < work.count && taken < 0; ++i) {
                const Direction d = work.directions[i];
                CCell* nearCell = work.cell->GetNeighbour(d);
                CCell* farCell = nearCell != nullptr ? nearCell->GetNeighbour(d) : nullptr;
                // Only a far cell that is still Floor is taken. A wall therefore never joins
                // another one, and no part of the room is closed off.
                if (farCell != nullptr && farCell->GetKind() == eCellType::Floor) {
                    taken = i;
                    nearCell->SetKind(mazeWall);
                    farCell->SetKind(mazeWall);
                    // Directions before i have just failed and cannot open up later, so only those
                    // after it are kept for a branch.
                    if (i + 1 < work.count) {
                        MazeWork rest{work.cell, {}, work.count - i - 1};
                        std::copy(work.directions.begin() + i + 1, work.directions.begin() + work.count,
                                  rest.directions.begin());
                        branches.push_back(rest);
                    }
                    work = {farCell, ShuffledTurns(d, Random()), 3};
                }
            }
            if (taken < 0) {
                break;
            }
        }
    }
    return true;
}

void IMapGenerator::RunRoomMazeStep(int count, int ratio) {
    if (count == 0 || !RollPercent(ratio)) {
        return;
    }
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(rooms_.size()); ++i) {
        if (IsMazeCandidate(rooms_[i])) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        return;
    }
    // A single maze needs one draw instead of a shuffle, and a refusal by MakeRoomMaze is not
    // followed by another try.
    if (count == 1) {
        MakeRoomMaze(candidates[Next() % static_cast<std::uint32_t>(candidates.size())]);
        return;
    }
    ShuffleForward(std::span<int>(candidates), Random());
    int made = 0;
    for (int room : candidates) {
        if (made == count) {
            break;
        }
        // Refused rooms do not count, so later candidates can take their place.
        made += MakeRoomMaze(room) ? 1 : 0;
    }
}
