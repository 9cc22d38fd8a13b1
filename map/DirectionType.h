#pragma once
// The eight directions of the grid, clockwise from North (towards smaller y).

enum class eDirectionType : int {
    North = 0,
    NorthEast = 1,
    East = 2,
    SouthEast = 3,
    South = 4,
    SouthWest = 5,
    West = 6,
    NorthWest = 7,
};

inline constexpr int MaxDirection = 8;

// The unit step of each direction, by value.
inline constexpr int kDirectionDx[MaxDirection] = {0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr int kDirectionDy[MaxDirection] = {-1, -1, 0, 1, 1, 1, 0, -1};

constexpr int DirectionDx(eDirectionType d) {
    return kDirectionDx[static_cast<int>(d)];
}
constexpr int DirectionDy(eDirectionType d) {
    return kDirectionDy[static_cast<int>(d)];
}

constexpr eDirectionType OppositeDirection(eDirectionType d) {
    return static_cast<eDirectionType>((static_cast<int>(d) + 4) % MaxDirection);
}
