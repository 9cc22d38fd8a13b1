#pragma once
// The kinds of a floor's rooms. The values are stored in saves and read by floor scripts.

// clang-format off
struct eRoomType {
    enum Value : int {
        Normal = 0,
        MonsterHouse = 1,
        Shop = 2,
        BuriedTreasure = 3,
        Maze = 4,
        WaterMaze = 5,
        MaxRoom = 6
    };
};
// clang-format on
