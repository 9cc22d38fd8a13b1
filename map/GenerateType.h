#pragma once
// The kinds of map generator; the value indexes the map's generator table.

enum class eGenerateType : int {
    Standard = 0,
    BigOneRoom = 1,
    DualPartition = 2,
    QuadPartition = 3,
    TwelvePartition = 4,
    NPartition = 5,
    FourRooms = 6,
    SpiralWay = 7,
    LinkedSpiralWay = 8,
    Quadrangle = 9,
    Warp = 10,
};

inline constexpr int MaxGenerate = 11;
