#pragma once
// The A* search over a floor's cells that the actors walk by. Cells hold the search's state and the
// map its open list, so a search allocates nothing; every search starts by resetting all cells and
// has no node limit (an unreachable goal explores every reachable cell).

#include <deque>

#include "talos/Primitive/Point.h"

class CDungeonMap;
class IGameObj;

// Who searches, on which floor, and the path found: the next step at its back, the goal at its front.
struct PathContext {
    CDungeonMap* map = nullptr;
    // With an actor, steps follow its movement rules and cost its movement values; without one every
    // step between existing cells costs 1.
    const IGameObj* actor = nullptr;
    // Only cells in the actor's sight are searched.
    bool restrictToSight = false;
    std::deque<TaPoint> path;
};

// Searches from start to goal; true with the path filled. False when start and goal are one cell,
// either lies outside the map, the map has no open list or no path exists. Occupied cells cost 10
// more (but the goal), the avoid cell 2 more and cells of the turn's avoid mark 10 more.
bool FindPath(PathContext& context, TaPoint start, TaPoint goal, TaPoint avoid);
