#pragma once
// The unit steps of the eight directions of the grid and the opposite of each.

#include "script/enums/MapEnums.h"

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
