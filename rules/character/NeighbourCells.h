#pragma once
// The eight cells around an actor as the skills that summon or gather beside it read them.

#include <vector>

#include "talos/Primitive/Point.h"

class CActor;
class CDungeonMap;

// The actor's neighbour cells of floor kind that it could enter, in the directions' order.
std::vector<TaPoint> EnterableNeighbours(const CActor& actor, const CDungeonMap& map);
// Whether the player sees any of the actor's eight neighbour cells.
bool AnyNeighbourSeen(const CActor& actor, const CDungeonMap& map);
