#pragma once
// The room record of a map generator: bounds, entrances, the rows or columns of each side on which an
// entrance may open, the room type and whether the floor still fills the bounds. Sides are numbered
// 0 left, 1 top, 2 right, 3 bottom.

#include <array>
#include <vector>

#include "script/enums/MapEnums.h"
#include "talos/Primitive/Point.h"

enum eRoomSide : int { SideLeft = 0, SideTop = 1, SideRight = 2, SideBottom = 3 };

struct GenSideRange {
    int low = 0;
    int high = 0;
};

// An inclusive rectangle of cells.
struct GenArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct GenRoom {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // The Entrance cells just outside the room, in the order they were made.
    std::vector<TaPoint> entrances;
    std::array<GenSideRange, 4> sides{};
    eRoomType::Value type = eRoomType::Normal;
    bool rectangular = true;
};
