#pragma once
// A cell with its sight room looked up once, for asking the map whether many other cells are near it
// (CDungeonMap::NearOriginAt, CDungeonMap::IsNear).

#include "talos/Primitive/Point.h"

class CRoom;

struct NearOrigin {
    TaPoint cell;
    const CRoom* room = nullptr;
};
