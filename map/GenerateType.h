#pragma once
// The kinds of map generator; the value indexes the map's generator table.

// clang-format off
struct eGenerateType {
    enum Value : int {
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
        MaxGenerate = 11
    };
};
// clang-format on
