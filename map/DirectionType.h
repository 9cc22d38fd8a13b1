#pragma once
// The unit steps of the eight directions of the grid, the opposite of each, the conversions of
// vectors and offsets to directions, and the grid's distance.

#include <cstdlib>

#include "script/enums/MapEnums.h"
#include "talos/Primitive/Point.h"

// The unit step of each direction, by value.
inline constexpr int kDirectionDx[eDirectionType::MaxDirection] = {0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr int kDirectionDy[eDirectionType::MaxDirection] = {-1, -1, 0, 1, 1, 1, 0, -1};

constexpr int DirectionDx(eDirectionType::Value d) {
    return kDirectionDx[d];
}
constexpr int DirectionDy(eDirectionType::Value d) {
    return kDirectionDy[d];
}

constexpr eDirectionType::Value OppositeDirection(eDirectionType::Value d) {
    return static_cast<eDirectionType::Value>((d + 4) % eDirectionType::MaxDirection);
}

// The direction of a vector (North towards −y): North within 22.5° of −y, then the diagonals and the
// sides by the cosines of 22.5° and 67.5° in single precision; a zero vector points North.
eDirectionType::Value VectorToDirection(float vx, float vy);

// The direction of an offset by the signs of its coordinates; −1 for (0, 0).
constexpr int PointToDirection(int dx, int dy) {
    if (dy < 0) {
        return dx == 0  ? eDirectionType::North
               : dx < 0 ? eDirectionType::NorthWest
                        : eDirectionType::NorthEast;
    }
    if (dy == 0) {
        return dx > 0 ? eDirectionType::East : dx < 0 ? eDirectionType::West : -1;
    }
    return dx == 0 ? eDirectionType::South : dx < 0 ? eDirectionType::SouthWest : eDirectionType::SouthEast;
}

// Chebyshev distance: the larger of the two axis distances.
inline int GetDistance(TaPoint a, TaPoint b) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    return dx > dy ? dx : dy;
}

// At most one apart on both axes (the same cell counts).
inline bool IsAdjacent(TaPoint a, TaPoint b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}
