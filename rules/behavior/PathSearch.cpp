/*
 * Runs an A* search whose costs, estimates, predecessors and open or closed flags are stored in
 * the map's own cells. FindPath resets them, opens the start, then closes one popped cell after
 * another and improves its neighbours until the goal is popped, when TracePath copies the way into
 * the context. Since the cells and the open list belong to the map, only one search can run on a
 * map at a time.
 */
#include "rules/behavior/PathSearch.h"

#include <array>
#include <cstdlib>

#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/PathOpenList.h"

namespace {

// Counts a diagonal step as two although the search charges it once: three diagonal steps away
// gives 6 for a cost of 3. The estimate can exceed the true cost, so the path found is not
// guaranteed to be the cheapest.
float Manhattan(const CCell& from, const CCell& goal) {
    return static_cast<float>(std::abs(from.GetX() - goal.GetX()) + std::abs(from.GetY() - goal.GetY()));
}

bool HasFlag(const CCell& cell, std::uint8_t flag) {
    return (cell.GetTransientFlags() & flag) != 0;
}

void SetFlags(CCell& cell, std::uint8_t set, std::uint8_t cleared) {
    cell.SetTransientFlags(static_cast<std::uint8_t>((cell.GetTransientFlags() | set) & ~cleared));
}

// The mover's movement value and corner passing per terrain class, read once per search: the
// search asks them for every neighbour of every cell it opens.
struct Mobility {
    explicit Mobility(const IGameObj* actor) {
        for (int terrain = 0; terrain < kTerrainClassCount; ++terrain) {
            value[static_cast<std::size_t>(terrain)] = actor != nullptr ? actor->GetAttribute(terrain) : 1;
            corner[static_cast<std::size_t>(terrain)] = actor == nullptr || actor->HasAttributeFlag(terrain);
        }
    }
    int Value(const CCell& cell) const { return value[static_cast<std::size_t>(cell.GetTerrainClass())]; }
    bool Corner(const CCell* cell) const {
        return cell != nullptr && corner[static_cast<std::size_t>(cell->GetTerrainClass())];
    }

    std::array<int, kTerrainClassCount> value{};
    std::array<bool, kTerrainClassCount> corner{};
};

// The cost of stepping onto the cell, whose movement value for the mover is given.
float StepCost(int movementValue, const CCell& cell, const CCell& goal, TaPoint avoid) {
    // An occupied cell that is also the avoid cell costs 1 + 10 + 2 = 13 at movement value 1, so a
    // fairly long detour wins over waiting behind an actor. The goal is exempt because the actor
    // being pursued often stands on it.
    float cost = static_cast<float>(movementValue);
    if (cell.GetOccupant(eGameObjType::Actor) != nullptr && &cell != &goal) {
        cost += 10;
    }
    if (cell.GetX() == avoid.x && cell.GetY() == avoid.y) {
        cost += 2;
    }
    if (HasFlag(cell, CellTransitMark)) {
        cost += 10;
    }
    return cost;
}

// CCell::CanEnterFrom ignoring occupants, from the mover's values read once.
// A diagonal step's corners are the neighbours of `from` beside its direction.
bool MaySearch(const PathContext& context, const Mobility& mobility, const CCell& from, int direction,
               const CCell& to, int movementValue) {
    if (context.actor == nullptr) {
        return true;
    }
    if (movementValue <= 0) {
        return false;
    }
    // Odd directions are diagonals and need both corners passable; for direction 7 these are 6 and
    // 0, the remainder wrapping the 8. A missing corner cell counts as impassable.
    if (direction % 2 == 1 &&
        (!mobility.Corner(from.GetNeighbour(static_cast<eDirectionType::Value>(direction - 1))) ||
         !mobility.Corner(from.GetNeighbour(static_cast<eDirectionType::Value>((direction + 1) % 8))))) {
        return false;
    }
    return !context.restrictToSight ||
           context.map->IsNear(context.actor->GetCellPosition(), {to.GetX(), to.GetY()}, 1);
}

// Follows the predecessors from the goal backwards and leaves out the start, so callers take the
// next step from the back.
void TracePath(PathContext& context, const CCell& start, const CCell& goal) {
    context.path.clear();
    for (const CCell* cell = &goal; cell != nullptr && cell != &start; cell = cell->pathPredecessor) {
        context.path.push_back({cell->GetX(), cell->GetY()});
    }
}

}  // namespace

bool FindPath(PathContext& context, TaPoint start, TaPoint goal, TaPoint avoid) {
    CDungeonMap* map = context.map;
    PathOpenList* open = map != nullptr ? map->GetPathOpenList() : nullptr;
    if (open == nullptr) {
        return false;
    }
    // The start's cost is read below without being set here, so it depends on this reset, as do
    // the flags left by the previous search.
    map->ResetPathSearch();
    open->Clear();
    CCell* first = map->GetCell(start.x, start.y);
    CCell* target = map->GetCell(goal.x, goal.y);
    if (first == nullptr || target == nullptr || first == target) {
        return false;
    }
    const Mobility mobility(context.actor);
    first->pathEstimate = Manhattan(*first, *target);
    SetFlags(*first, CellPathOpen, 0);
    open->Push(first);
    while (CCell* cell = open->Pop()) {
        SetFlags(*cell, CellPathClosed, CellPathOpen);
        if (cell == target) {
            TracePath(context, *first, *target);
            return true;
        }
        for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
            CCell* next = cell->GetNeighbour(static_cast<eDirectionType::Value>(d));
            if (next == nullptr) {
                continue;
            }
            // The cheap tests first: every test here only skips the neighbour.
            const int movementValue = mobility.Value(*next);
            const float cost = cell->pathCost + StepCost(movementValue, *next, *target, avoid);
            const bool wasOpen = HasFlag(*next, CellPathOpen);
            // A cell seen before is taken up again only for a strictly lower cost, which also
            // keeps the search from circling.
            if ((wasOpen || HasFlag(*next, CellPathClosed)) && cost >= next->pathCost) {
                continue;
            }
            if (!MaySearch(context, mobility, *cell, d, *next, movementValue)) {
                continue;
            }
            // A closed cell reached more cheaply is opened again: its open flag was cleared when
            // it was popped, so it is pushed once more below.
            SetFlags(*next, 0, CellPathClosed);
            next->pathCost = cost;
            next->pathPredecessor = cell;
            if (!wasOpen) {
                // A cell already open keeps its place in the heap, as the search always did.
                next->pathEstimate = Manhattan(*next, *target);
                SetFlags(*next, CellPathOpen, 0);
                open->Push(next);
            }
        }
    }
    return false;
}
