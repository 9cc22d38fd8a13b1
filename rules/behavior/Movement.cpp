/*
 * Chooses the next cell for actors that walk by themselves and the room entrance they head for.
 * StepToward decides between the other steps: wandering without a destination, a greedy step to a
 * near one, a searched path otherwise, and for some actors a forward step when the path fails. The
 * steps gather neighbours through EnterableNeighbour and settle ties with the shared random
 * generator, except StepAway, which settles them by the actor's facing. A searched step also
 * overwrites the PathContext kept by the actor's behaviour object, so a path stored there does not
 * outlast the next search.
 */
#include "rules/behavior/Movement.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"

namespace {

// The attribute index that Swims reads; a value above zero there lets the actor cross water mazes.
constexpr int kWaterTerrain = 5;

// Null when the actor has no behaviour object or that object has no map. A map in return also
// proves that the behaviour object exists, which is why the steps below dereference ActorImplOf
// without another test.
CDungeonMap* MapOf(const CActor& mover) {
    const IActorImpl* impl = ActorImplOf(mover);
    return impl != nullptr ? impl->GetMap() : nullptr;
}

// Wraps the sum to 0 … 7 for negative values too: direction 0 turned by -2 gives -2, then 6 after
// adding 8. A plain remainder would stay negative in C++.
eDirectionType::Value Turned(int direction, int by) {
    return static_cast<eDirectionType::Value>(((direction + by) % 8 + 8) % 8);
}

CCell* EnterableNeighbour(const CActor& mover, const CDungeonMap& map, int direction) {
    const TaPoint at = mover.GetCellPosition();
    const CCell* here = map.GetCell(at.x, at.y);
    if (here == nullptr) {
        return nullptr;
    }
    CCell* next = here->GetNeighbour(Turned(direction, 0));
    return CCell::CanEnterFrom(false, mover, map, next, at) ? next : nullptr;
}

// The empty test keeps the remainder from dividing by zero and leaves the random sequence
// untouched; a list of one cell still uses up a draw.
CCell* PickAtRandom(const std::vector<CCell*>& cells) {
    if (cells.empty()) {
        return nullptr;
    }
    return cells[GetActorWorld().GetRandom().Next() % cells.size()];
}

// A room index outside the room list means that the cell belongs to no room, which the callers
// treat as a corridor.
const CRoom* RoomOf(const CDungeonMap& map, TaPoint cell) {
    const int index = map.GetRoomIndex(cell.x, cell.y);
    return index >= 0 && index < static_cast<int>(map.GetRooms().size()) ? &map.GetRooms()[index] : nullptr;
}

bool Swims(const CActor& mover) {
    return mover.GetAttribute(kWaterTerrain) > 0;
}

// The room whose entrances the actor may wander to: none in corridors, mazes, water mazes it cannot
// swim, and rooms without entrances.
const CRoom* WanderRoom(const CActor& mover, const CDungeonMap& map) {
    const CRoom* room = RoomOf(map, mover.GetCellPosition());
    // Refusing rooms without entrances here lets PickRandomExit take a remainder by the entrance
    // count without testing it for zero.
    if (room == nullptr || room->kind == eRoomType::Maze || room->entrances.empty() ||
        (room->kind == eRoomType::WaterMaze && !Swims(mover))) {
        return nullptr;
    }
    return room;
}

// Adjacent cells give 1 or 2 and cells two away 4 to 8, so the limits 2 and 8 in FlightScore mean
// one and two cells in any direction.
std::uint32_t SquaredDistance(TaPoint a, TaPoint b) {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return static_cast<std::uint32_t>(dx * dx + dy * dy);
}

// The flight score of standing on the cell: the candidates' squared distances summed, cut short at
// the first one that comes too close (a neighbour's score then 0 or 1, the current cell's 0).
std::uint32_t FlightScore(TaPoint cell, const std::vector<TargetCandidate>& candidates, bool current) {
    // The extra point favours staying. With one candidate three cells away in a straight line the
    // current cell scores 9 + 1 = 10, so a neighbour that also scores 9 is not worth the step.
    std::uint32_t score = current ? 1 : 0;
    for (const TargetCandidate& candidate : candidates) {
        const std::uint32_t d2 = SquaredDistance(cell, candidate.actor->GetCellPosition());
        // A threat within two cells drops staying to 0, which every enterable neighbour at least
        // equals, so the actor leaves if it can.
        if (current && d2 <= 8) {
            return 0;
        }
        if (!current && d2 <= 2) {
            return 0;
        }
        // Scores of 0 and 1 lose to any neighbour more than two cells from all candidates, because
        // such a cell collects at least 9.
        if (!current && d2 <= 8) {
            return 1;
        }
        score += d2;
    }
    return score;
}

// The number of eighth turns between the two directions the shorter way round, 0 … 4: direction 7
// against facing 1 gives 6, which becomes 2.
int FacingGap(int direction, int facing) {
    const int gap = ((direction - facing) % 8 + 8) % 8;
    return gap > 4 ? 8 - gap : gap;
}

bool IsHostileSide(int category) {
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

bool IsPlayerSide(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

// Only an actor of the opposing side blocks. Neutral characters neither block nor are blocked, and
// a mover standing on the entrance does not block itself.
bool BlocksExit(const CActor& mover, const CCell* cell) {
    const auto* other =
        cell != nullptr ? static_cast<const CActor*>(cell->GetOccupant(eGameObjType::Actor)) : nullptr;
    if (other == nullptr) {
        return false;
    }
    const int mine = mover.GetStatus().category;
    const int theirs = other->GetStatus().category;
    return (IsPlayerSide(mine) && IsHostileSide(theirs)) || (IsHostileSide(mine) && IsPlayerSide(theirs));
}

// The cell beyond an entrance, away from its room.
const CCell* OutsideOf(const CDungeonMap& map, const CRoom& room, TaPoint entrance) {
    // An entrance lies just outside the room's rectangle, and the side it lies on gives the way
    // out: with left at 4 and the entrance at x 3, dx is -1 and the cell beyond is at x 2.
    const int dx = entrance.x < room.left ? -1 : entrance.x > room.right ? 1 : 0;
    const int dy = entrance.y < room.top ? -1 : entrance.y > room.bottom ? 1 : 0;
    return map.GetCell(entrance.x + dx, entrance.y + dy);
}

}  // namespace

CCell* StepToward(CActor& mover, std::optional<TaPoint> destination) {
    CDungeonMap* map = MapOf(mover);
    if (map == nullptr) {
        return nullptr;
    }
    const TaPoint at = mover.GetCellPosition();
    if (!destination) {
        const CRoom* room = RoomOf(*map, at);
        const bool crowded =
            room != nullptr && (room->kind == eRoomType::MonsterHouse || room->kind == eRoomType::Shop ||
                                room->kind == eRoomType::BuriedTreasure);
        return crowded ? StepRandom(mover) : StepForward(mover);
    }
    if (destination->x == at.x && destination->y == at.y) {
        return nullptr;
    }
    const CRoom* room = RoomOf(*map, at);
    const bool waterMaze = room != nullptr && room->kind == eRoomType::WaterMaze;
    // A greedy step looks only one cell ahead, so a mover that cannot swim could get stuck at the
    // water of a water maze; it takes the path search there even when the destination is near.
    if (map->IsNear(at, *destination, 1) && (!waterMaze || Swims(mover))) {
        return StepGreedy(mover, destination);
    }
    if (CCell* step = StepAlongPath(mover, *destination)) {
        return step;
    }
    // Reached when no path exists or its first cell cannot be entered now. A hostile actor with a
    // chosen target waits for the way to clear instead of wandering off.
    const bool hostile = IsHostileSide(mover.GetStatus().category);
    const bool targetless = ActorImplOf(mover)->GetChosenCandidate() == nullptr;
    return hostile && targetless ? StepForward(mover) : nullptr;
}

CCell* StepGreedy(CActor& mover, std::optional<TaPoint> destination) {
    CDungeonMap* map = MapOf(mover);
    if (!destination) {
        return StepForward(mover);
    }
    const TaPoint at = mover.GetCellPosition();
    const int direction = PointToDirection(destination->x - at.x, destination->y - at.y);
    // A negative direction must stop here, since Turned would wrap it into a real one: -1 becomes
    // 7.
    if (map == nullptr || direction < 0) {
        return nullptr;
    }
    std::vector<CCell*> best;
    std::uint32_t bestScore = std::numeric_limits<std::uint32_t>::max();
    // Tries the direction of the destination and two turns to either side. With the destination
    // three cells straight ahead, the cell ahead scores 4 + 1 = 5 and the two diagonals 5 + 1 = 6,
    // so the diagonals are drawn from only when the cell ahead is closed.
    for (int turn = -2; turn <= 2; ++turn) {
        CCell* next = EnterableNeighbour(mover, *map, Turned(direction, turn));
        if (next == nullptr) {
            continue;
        }
        const std::uint32_t score = SquaredDistance({next->GetX(), next->GetY()}, *destination) + 1;
        if (score < bestScore) {
            best.clear();
            bestScore = score;
        }
        // Not an else: a new best score has just emptied the list and must still add its own cell.
        if (score == bestScore) {
            best.push_back(next);
        }
    }
    return PickAtRandom(best);
}

CCell* StepAlongPath(CActor& mover, TaPoint destination) {
    CDungeonMap* map = MapOf(mover);
    if (map == nullptr) {
        return nullptr;
    }
    // The context is reused from search to search, so its inputs are all set again before each
    // one.
    PathContext& context = ActorImplOf(mover)->GetPath();
    context.map = map;
    context.actor = &mover;
    context.restrictToSight = false;
    const TaPoint at = mover.GetCellPosition();
    // The previous cell goes in as the cell to avoid. It only costs more, so the actor may still
    // turn back where that is the sole way.
    if (!FindPath(context, at, destination, mover.GetPreviousCellPosition()) || context.path.empty()) {
        return nullptr;
    }
    const TaPoint step = context.path.back();
    CCell* next = map->GetCell(step.x, step.y);
    // The search prices occupied cells instead of closing them, so the first cell of a valid path
    // can still be blocked by another actor.
    return CCell::CanEnterFrom(false, mover, *map, next, at) ? next : nullptr;
}

CCell* StepRandom(CActor& mover) {
    CDungeonMap* map = MapOf(mover);
    std::vector<CCell*> open;
    // Without a map the loop does not run, and the empty list yields null.
    for (int d = 0; map != nullptr && d < eDirectionType::MaxDirection; ++d) {
        if (CCell* next = EnterableNeighbour(mover, *map, d)) {
            open.push_back(next);
        }
    }
    return PickAtRandom(open);
}

CCell* StepForward(CActor& mover) {
    CDungeonMap* map = MapOf(mover);
    if (map == nullptr) {
        return nullptr;
    }
    const int facing = mover.GetStatus().facing;
    const auto keep = [&](int from, int to) {
        std::vector<CCell*> open;
        std::vector<CCell*> entrances;
        for (int turn = from; turn <= to; ++turn) {
            if (CCell* next = EnterableNeighbour(mover, *map, Turned(facing, turn))) {
                open.push_back(next);
                if (next->GetKind() == eCellType::Entrance) {
                    entrances.push_back(next);
                }
            }
        }
        // A single open entrance displaces all ordinary cells, so a wandering actor beside a way
        // out takes it.
        return entrances.empty() ? open : entrances;
    };
    // The five directions ahead and to the sides come first; the three behind are tried only when
    // none of those can be entered. Together they cover all eight.
    std::vector<CCell*> kept = keep(-2, 2);
    if (kept.empty()) {
        kept = keep(3, 5);
    }
    return PickAtRandom(kept);
}

CCell* StepAway(CActor& mover) {
    CDungeonMap* map = MapOf(mover);
    if (map == nullptr) {
        return nullptr;
    }
    const std::vector<TargetCandidate>& candidates = ActorImplOf(mover)->GetCandidates();
    const TaPoint at = mover.GetCellPosition();
    if (candidates.empty()) {
        return RoomOf(*map, at) == nullptr ? StepForward(mover) : StepRandom(mover);
    }
    // The current cell's score is the bar to reach. If no neighbour reaches it the list stays
    // empty and the actor keeps its place.
    std::uint32_t best = FlightScore(at, candidates, true);
    std::vector<int> kept;
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        CCell* next = EnterableNeighbour(mover, *map, d);
        if (next == nullptr) {
            continue;
        }
        const std::uint32_t score = FlightScore({next->GetX(), next->GetY()}, candidates, false);
        if (score < best) {
            continue;
        }
        if (score > best) {
            kept.clear();
        }
        kept.push_back(d);
        best = score;
    }
    if (kept.empty()) {
        return nullptr;
    }
    const int facing = mover.GetStatus().facing;
    int chosen = kept.front();
    // Among equally good directions the one needing the smallest turn wins, without a random draw.
    // At equal turns the lower direction number stays, as the comparison is strict.
    for (int d : kept) {
        if (FacingGap(d, facing) < FacingGap(chosen, facing)) {
            chosen = d;
        }
    }
    return EnterableNeighbour(mover, *map, chosen);
}

CCell* PickRandomExit(CActor& mover) {
    CDungeonMap* map = MapOf(mover);
    const CRoom* room = map != nullptr ? WanderRoom(mover, *map) : nullptr;
    if (room == nullptr) {
        return nullptr;
    }
    const std::size_t count = room->entrances.size();
    const TaPoint previous = mover.GetPreviousCellPosition();
    const CCell* cameFrom = map->GetCell(previous.x, previous.y);
    std::size_t index = 0;
    auto& random = GetActorWorld().GetRandom();
    if (count > 1 && cameFrom != nullptr && cameFrom->GetKind() == eCellType::Entrance) {
        // Drawing from one entrance fewer leaves room for the step past the one just used: with
        // three entrances the draw is 0 or 1, and a 1 that hits the previous cell becomes 2, still
        // inside the list. A room with a single entrance gives that one even when the actor came
        // through it.
        index = random.Next() % (count - 1);
        if (room->entrances[index].x == previous.x && room->entrances[index].y == previous.y) {
            ++index;
        }
    } else {
        index = random.Next() % count;
    }
    return map->GetCell(room->entrances[index].x, room->entrances[index].y);
}

CCell* FindNearestExit(CActor& mover) {
    CDungeonMap* map = MapOf(mover);
    const CRoom* room = map != nullptr ? WanderRoom(mover, *map) : nullptr;
    if (room == nullptr) {
        return nullptr;
    }
    CCell* nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const TaPoint& entrance : room->entrances) {
        CCell* cell = map->GetCell(entrance.x, entrance.y);
        // An entrance is also passed over when an opponent waits on the cell just beyond it. When
        // all are blocked the answer is null.
        if (cell == nullptr || BlocksExit(mover, cell) ||
            BlocksExit(mover, OutsideOf(*map, *room, entrance))) {
            continue;
        }
        const int distance = GetDistance(mover.GetCellPosition(), entrance);
        // At equal distance the entrance listed first stays.
        if (distance < nearestDistance) {
            nearest = cell;
            nearestDistance = distance;
        }
    }
    return nearest;
}
