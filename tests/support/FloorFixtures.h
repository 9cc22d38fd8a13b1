#pragma once
// Standard floors for the tests: a grid with its HardWall frame, run through the standard generator
// with the map's special-room sizes.

#include <cstdint>
#include <vector>

#include "map/CellGrid.h"
#include "map/GenRoom.h"
#include "map/GeneratorDesc.h"

struct FloorRequest {
    std::uint32_t seed = 1;
    int width = 60;
    int height = 40;
    eCellType::Value wallKind = eCellType::Wall;
    bool waterways = true;
    std::uint8_t flags = 0;  // the map's wishes and the no-corridor flag
    GeneratorDesc desc;
};

struct GeneratedFloor {
    CCellGrid cells;
    std::vector<GenRoom> rooms;
    std::uint8_t flags = 0;
};

GeneratedFloor GenerateStandardFloor(const FloorRequest& request);
