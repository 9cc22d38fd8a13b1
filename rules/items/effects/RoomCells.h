#pragma once
// Where an item shaken out of a bag comes down: a cell of one of the floor's rooms, chosen at random.

#include <optional>

#include "talos/Primitive/Point.h"

class CDungeonMap;
class IItemImpl;

// A random cell of a random room (its whole rectangle) on which the item may lie; none on a floor
// without rooms or when the room has no such cell.
std::optional<TaPoint> RandomRoomCellFor(CDungeonMap& map, const IItemImpl* item);
