#pragma once
// The plain records a dungeon package copies out of its Lua chunks: the dungeon description of entry 0
// and the description of the current floor. Nothing consults the chunks' Lua values after loading.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "map/FloorSource.h"
#include "world/SpawnTables.h"

// A rate is a percentage in a signed byte; a negative value (255 as read) means that it is not set.
using Rate = std::int8_t;
inline constexpr Rate kRateNotSet = -1;

// {index, weight, {first floor, last floor}}: a row of a target table chosen by weight on the floors
// of the range (0, 0 when the range is missing: every floor).
struct RangedChoice {
    std::int16_t index = 0;
    std::int16_t weight = 0;
    std::int16_t firstFloor = 0;
    std::int16_t lastFloor = 0;

    bool HoldsFloor(int floorNumber) const { return FloorRangeHolds(firstFloor, lastFloor, floorNumber); }
};

// {{first floor, last floor}, entry}: the package entry that describes the floors of the range.
struct FloorScriptRow {
    std::int16_t firstFloor = 0;
    std::int16_t lastFloor = 0;
    std::int32_t entry = 0;
};

// The basket landforms ClearSkyBasket … MistyRainBasket (eLandformType 16 … 21), in that order.
inline constexpr int kBasketCount = 6;
inline constexpr int kFirstBasketLandform = 16;

struct DungeonDesc {
    Rate monsterHouseRate = kRateNotSet;
    Rate shopRate = kRateNotSet;
    Rate treasureRate = kRateNotSet;
    std::vector<RangedChoice> monsterHouseChoices;
    std::vector<RangedChoice> shopChoices;
    std::vector<RangedChoice> treasureChoices;
    std::vector<FloorScriptRow> floorScripts;
    std::array<ItemRows, kBasketCount> baskets;
    ItemRows deposit;
};

// {type, rank, level, x, y, direction, extra}: a fixed neutral character.
struct NpcRow {
    std::int32_t type = 0;
    std::int32_t rank = 0;
    std::int32_t level = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t direction = 0;
    std::int32_t extra = 0;
};

// {type, rank, level, x, y, sixth, weight, eighth}: an enemy kind of the floor; (−1, −1) places it
// anywhere.
struct EnemyRow {
    std::int32_t type = 0;
    std::int32_t rank = 0;
    std::int32_t level = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t sixth = 0;
    std::int32_t weight = 0;
    std::int32_t eighth = 0;
};

// The current floor's description, read from the global FloorDesc of its chunk; its layout is what
// the map builds the floor from.
struct FloorDesc : FloorLayout {
    std::int32_t bgm = 0;
    std::int32_t mapChipSet = -1;
    std::int8_t zoneId = 0;
    std::string zoneName;  // at most kZoneNameBytes, cut at a whole character
    std::int32_t initEnemyCount = 0;
    std::int32_t maxEnemyCount = 0;
    std::int32_t enemyPopInterval = 0;
    bool miss = true;
    bool dropItem = true;
    Rate mimicRate = kRateNotSet;
    Rate monsterHouseRate = kRateNotSet;
    Rate shopRate = kRateNotSet;
    Rate treasureRate = kRateNotSet;
    std::int16_t playerX = 0;
    std::int16_t playerY = 0;
    std::vector<WeightedChoice> generators;  // {eGenerateType, weight}
    std::vector<NpcRow> npcs;
    std::vector<EnemyRow> enemies;
    std::vector<WeightedChoice> monsterHouseChoices;
    std::vector<WeightedChoice> shopChoices;
    std::vector<WeightedChoice> treasureChoices;

    static constexpr std::size_t kZoneNameBytes = 64;
};
