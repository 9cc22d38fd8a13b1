#pragma once
// A cell and a range with what the map's nearness rule needs of them alone, worked out once
// (CDungeonMap::NearOriginAt), for asking the map whether many other cells are near the cell
// (CDungeonMap::IsNear).

#include <cstddef>
#include <cstdint>

#include "talos/Primitive/Point.h"

class CRoom;

struct NearOrigin {
    // How many of the floor's first rooms an origin keeps an answer for.
    static constexpr std::size_t kKeptRoomsAtMost = 64;

    TaPoint cell;
    // At least 1.
    int range = 1;
    // The cell's sight room; null in a corridor, a Maze room or off the map.
    const CRoom* room = nullptr;
    // For the rooms 0 … keptRooms − 1, bit i is set when room i is a sight room that reaches the cell
    // at the range: grown by the range it overlaps the cell's room, or, outside rooms, holds the
    // cell. The rooms after them are asked at each question.
    std::uint64_t reachingRooms = 0;
    std::size_t keptRooms = 0;
};
