#pragma once
// The kinds of a floor's rooms. The values are stored in saves and read by floor scripts.

enum class eRoomType : int {
    Normal = 0,
    MonsterHouse = 1,
    Shop = 2,
    BuriedTreasure = 3,
    Maze = 4,
    WaterMaze = 5,
};

inline constexpr int MaxRoom = 6;
