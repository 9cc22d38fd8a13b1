#pragma once
// The kinds of a floor's cells. The values are stored in saves and set by floor scripts.

// clang-format off
struct eCellType {
    enum Value : int {
        None = 0,
        Floor = 1,
        Corridor = 2,
        Entrance = 3,
        Wall = 4,
        HardWall = 5,
        Impenetrable = 6,
        Water = 7,
        Fire = 8,
        Door = 9,
        MaxCell = 10
    };
};
// clang-format on
