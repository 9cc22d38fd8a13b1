#pragma once
// Where the map takes its floors from: the part of the current floor's description that lays out
// its map, and the picks the floor start makes. The dungeon package reads the whole description
// and answers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "map/GeneratorDesc.h"

// One element of `layers`: a tile layer of the floor.
struct LayerDesc {
    std::int32_t priority = 0;  // eDrawPriority
    bool visibility = false;
    std::int32_t textureId = 0;  // frame of the floor's map-chip set
    std::uint8_t blendMode = 0;  // eBlendMode
    std::optional<std::string> base64;
};

// What the floor description says of the floor's map.
struct FloorLayout {
    std::uint8_t mapType = 255;  // eMapType; 255 before the first floor is read
    std::uint8_t floorType = 0;  // eFloorType
    std::uint8_t wallType = 0;   // eCellType of the solid rock
    bool dimness = false;
    bool shadow = false;
    bool waterway = true;
    std::int16_t width = 0;
    std::int16_t height = 0;
    GeneratorDesc generatorDesc;
    std::vector<LayerDesc> layers;
    std::optional<std::string> levelElements;
    std::vector<std::optional<std::string>> roomTypes;
    // The floor's goal events (`goal_events`): while any is listed, the settling of each turn's deaths
    // asks the floor script whether the goal is reached.
    std::vector<std::int32_t> goalEvents;
};

class IFloorSource {
public:
    virtual ~IFloorSource() = default;
    // The current floor's layout.
    virtual const FloorLayout& GetFloorLayout() const = 0;
    // The generator kind (eGenerateType) of the current floor, picked by its weights.
    virtual int PickGeneratorType() = 0;
    // Whether the floor gets a monster house, a shop, a buried treasure.
    virtual bool RollMonsterHouse() = 0;
    virtual bool RollShop() = 0;
    virtual bool RollTreasure() = 0;
};
