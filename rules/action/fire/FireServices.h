#pragma once
// What the fire of burn-outs and blasts needs of the items and the floor beyond the map: a tag's
// charges (the tag family keeps them) and the breaking of walls around a blast (the floor
// population's). The dungeon run and the tag family install theirs; until then a tag loses no
// charge and no wall breaks.

#include <functional>

#include "talos/Primitive/Point.h"

class CDungeonMap;
class IItemImpl;

struct FireServices {
    // The tag loses n charges; answers the charges left.
    std::function<int(IItemImpl& tag, int n)> useTagCharges;
    // The walls within the radius of the cell break.
    std::function<void(CDungeonMap& map, TaPoint cell, int radius)> breakWalls;
};

// The installed services; an empty set until one is installed.
FireServices& GetFireServices();
