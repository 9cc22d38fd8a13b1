/*
 * Searches a route between two cells in the A* manner: each cell keeps its cost so far, its
 * Manhattan estimate and its predecessor, and the map's open list hands out the next cell to
 * expand. FindPath drives the search, MaySearch rules steps out, StepCost prices them and
 * TracePath writes the result into the context. The search state lives in the cells and in the
 * map's open list, so two searches on one map must not overlap.
 */
#include "actor/behavior/PathSearch.h"

#include <cstdlib>

#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/PathOpenList.h"

namespace {

float Manhattan(const CCell& from, const CCell& goal) {
    return static_cast<float>(std::abs(from.GetX() - goal.GetX()) + std::abs(from.GetY() - goal.GetY()));
}

bool HasFlag(const CCell& cell, std::uint8_t flag) {
    return (cell.GetTransientFlags() & flag) != 0;
}

// Sets before it clears, so a bit named in both arguments ends up cleared.
void SetFlags(CCell& cell, std::uint8_t set, std::uint8_t cleared) {
    cell.SetTransientFlags(static_cast<std::uint8_t>((cell.GetTransientFlags() | set) & ~cleared));
}

// Terrain cost 1 with an actor on the cell and the transit mark gives 1 + 10 + 10 = 21. An actor
// standing on the goal adds nothing.
float StepCost(const PathContext& context, const CCell& cell, const CCell& goal, TaPoint avoid) {
    float cost = context.actor != nullptr
                     ? static_cast<float>(context.actor->GetAttribute(cell.GetTerrainClass()))
                     : 1.0f;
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

bool MaySearch(const PathContext& context, const CCell& from, const CCell& to) {
    if (context.actor == nullptr) {
        return true;
    }
    if (!CCell::CanEnterFrom(true, *context.actor, *context.map, &to, {from.GetX(), from.GetY()})) {
        return false;
    }
    return !context.restrictToSight ||
           context.map->IsNear(context.actor->GetCellPosition(), {to.GetX(), to.GetY()}, 1);
}

// Follows the predecessors back from the goal, so the goal comes first in the path and the first
// step last; the start is left out.
void TracePath(PathContext& context, const CCell& start, const CCell& goal) {
    context.path.clear();
    for (const CCell* cell = &goal; cell != nullptr && cell != &start; cell = cell->pathPredecessor) {
        context.path.push_back({cell->GetX(), cell->GetY()});
    }
}

}  // namespace

// On false context.path keeps its old content, since only a reached goal rewrites it. Equal start
// and goal count as no path.
bool FindPath(PathContext& context, TaPoint start, TaPoint goal, TaPoint avoid) {
    CDungeonMap* map = context.map;
    PathOpenList* open = map != nullptr ? map->GetPathOpenList() : nullptr;
    if (open == nullptr) {
        return false;
    }
    map->ResetPathSearch();
    open->Clear();
    CCell* first = map->GetCell(start.x, start.y);
    CCell* target = map->GetCell(goal.x, goal.y);
    if (first == nullptr || target == nullptr || first == target) {
        return false;
    }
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
            if (next == nullptr || !MaySearch(context, *cell, *next)) {
                continue;
            }
            const float cost = cell->pathCost + StepCost(context, *next, *target, avoid);
            const bool wasOpen = HasFlag(*next, CellPathOpen);
            // A known cell is taken up again only when strictly cheaper: closed at 12 and now
            // reached at 9, it loses its closed flag and is pushed anew; reached at 12 again, it
            // is skipped.
            if ((wasOpen || HasFlag(*next, CellPathClosed)) && cost >= next->pathCost) {
                continue;
            }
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
