#pragma once
// The eight directions of the grid, clockwise from North (towards smaller y), and their steps.

// clang-format off
struct eDirectionType {
    enum Value : int {
        North = 0,
        NorthEast = 1,
        East = 2,
        SouthEast = 3,
        South = 4,
        SouthWest = 5,
        West = 6,
        NorthWest = 7,
        MaxDirection = 8
    };
};
// clang-format on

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
