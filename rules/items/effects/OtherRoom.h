#pragma once
// Where an actor carried off to another room comes down: a room other than its own (from a corridor,
// any room but the first), then a cell there it may enter.

#include <optional>

#include "talos/Primitive/Point.h"

class CActor;
class CDungeonMap;

// The destination room: never the room of `from`, never room 0 from a corridor, room 0 on a floor of
// one room; −1 on a floor without rooms. One draw of the shared random generator with two rooms or more.
int PickOtherRoom(CDungeonMap& map, TaPoint from);
// A cell of the destination room the actor can enter; another room's when that room is full, none
// when no room has one (or the floor has no rooms).
std::optional<TaPoint> PickOtherRoomCell(CDungeonMap& map, const CActor& actor);
