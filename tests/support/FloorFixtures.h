#pragma once
// Floors for the tests: a grid with its HardWall frame, run through a generator of the table with the
// map's special-room sizes.

#include <cstdint>
#include <set>
#include <vector>

#include "map/CellGrid.h"
#include "map/GenRoom.h"
#include "map/GeneratorDesc.h"
#include "script/enums/MapEnums.h"
#include "talos/Random/RandomGenerator.h"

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

// A floor of the kind from the request's seed.
GeneratedFloor GenerateFloor(eGenerateType::Value kind, const FloorRequest& request);
// A floor of the kind from the draws of the random generator given (the request's seed unused).
GeneratedFloor GenerateFloor(eGenerateType::Value kind, const FloorRequest& request,
                             Talos::Random::ITalosRandomGenerator& random);
GeneratedFloor GenerateStandardFloor(const FloorRequest& request);
// Makes a floor of the kind from the request's seed in the grid of the floor given, as a floor change
// does: the grid is made anew in the memory of the floor before.
void RegenerateFloor(GeneratedFloor& floor, eGenerateType::Value kind, const FloorRequest& request);

// The indexes of the rooms whose floor is reachable, by orthogonal steps over Floor, Corridor and
// Entrance cells, from the first room that is not a buried treasure.
std::set<int> ReachableRooms(const GeneratedFloor& floor);

// The number of cells of the kind.
int CountCells(const GeneratedFloor& floor, eCellType::Value kind);
// The number of rooms of the type.
int CountRooms(const GeneratedFloor& floor, eRoomType::Value type);
