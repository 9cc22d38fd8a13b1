#pragma once
// The 25 offsets of the 5 × 5 square around a cell, nearest first: where items are scattered around
// a cell, by the map's drops and by whatever throws items out.

#include <array>

#include "talos/Primitive/Point.h"

inline constexpr std::array<TaPoint, 25> kNearbyCellOrder = {{
    {0, 0},  {1, 0},   {-1, 0}, {0, -1},  {1, -1}, {-1, -1}, {0, 1},  {1, 1},  {-1, 1},
    {2, 0},  {-2, 0},  {2, -1}, {-2, -1}, {2, 1},  {-2, 1},  {0, -2}, {1, -2}, {-1, -2},
    {2, -2}, {-2, -2}, {0, 2},  {1, 2},   {-1, 2}, {2, 2},   {-2, 2},
}};
