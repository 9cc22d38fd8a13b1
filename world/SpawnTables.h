#pragma once
// The spawn tables of a dungeon as its package reads them from entry 0: what lies on its floors and
// how much of it, what may never appear, and what monster houses, shops and buried-treasure rooms
// hold. Floor ranges {first, last} match floor number f when first ≤ f and (last = 0 or f ≤ last).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/ItemAvailability.h"

// True when the floor range holds floor number f; a last floor of 0 leaves the range open.
constexpr bool FloorRangeHolds(int first, int last, int floorNumber) {
    return first <= floorNumber && (last == 0 || floorNumber <= last);
}

// One row of every item list: {category, kind, weight, {low, high}, {first floor, last floor},
// conditional item}. The value range is the correction, charges, capacity or amount of an item made
// from the row. The named field `rarity` (0 when missing) marks a row that only a skilled hand
// knocks loose of the floor.
struct ItemSpawnRow {
    std::uint8_t weight = 0;
    std::uint8_t category = 0;  // eItemCategory
    std::int16_t kind = 0;
    std::int16_t low = 0;
    std::int16_t high = 0;
    std::int16_t firstFloor = 0;
    std::int16_t lastFloor = 0;
    std::uint8_t rarity = 0;

    bool HoldsFloor(int floorNumber) const { return FloorRangeHolds(firstFloor, lastFloor, floorNumber); }
};

// {{first, last}, {min, max}}: a range (of floor numbers, or of room sizes in cells) and a count
// range.
struct CountRangeRow {
    std::int16_t first = 0;
    std::int16_t last = 0;
    std::int16_t min = 0;
    std::int16_t max = 0;
};

// {min, max}.
struct CountRange {
    std::int16_t min = 0;
    std::int16_t max = 0;
};

// {value, weight}: a weighted choice without a floor range.
struct WeightedChoice {
    std::int16_t value = 0;
    std::int16_t weight = 0;
};

// The groups of the drop-range table and of the six dungeon drop tables.
enum eSpawnGroup : int {
    SpawnItems = 0,
    SpawnMoney = 1,
    SpawnPower = 2,
    SpawnPartner = 3,
    SpawnTraps = 4,
    SpawnLandforms = 5,
};
inline constexpr int kSpawnGroupCount = 6;

using ItemRows = std::vector<ItemSpawnRow>;
// References to rows of a dungeon table: the floor's narrowed tables and the basket picks.
using ItemRowRefs = std::vector<const ItemSpawnRow*>;

struct MonsterHouseEnemy {
    std::uint8_t type = 0;
    std::uint8_t rank = 0;
    std::uint8_t level = 0;
    std::uint8_t weight = 0;
};

struct MonsterHouseNpc {
    std::uint8_t type = 0;
    std::uint8_t chance = 0;  // percent
    bool onlyNew = false;     // only while the type is not yet a registered partner
    std::uint8_t flag = 255;  // the eGF flag that must be set; above 118 (255 when not integral): none
};

// One element of MonsterHouseTable. An empty enemy, item, trap or landform list stands for the floor's
// own table.
struct MonsterHouseDesc {
    std::string enterMessage;  // Shift-JIS, at most 255 bytes
    std::int32_t bgm = 0;
    CountRange enemyCount;
    std::vector<CountRangeRow> enemyCountTable;
    std::vector<MonsterHouseEnemy> enemies;
    std::vector<MonsterHouseNpc> npcs;
    CountRange itemCount;
    std::vector<CountRangeRow> itemCountTable;
    ItemRows items;
    CountRange trapCount;
    std::vector<CountRangeRow> trapCountTable;
    ItemRows traps;
    CountRange landformCount;
    std::vector<CountRangeRow> landformCountTable;
    ItemRows landforms;
};

// One element of ShopTable: how many wares {count, weight}, and the wares (empty: the floor's item
// table).
struct ShopDesc {
    std::vector<WeightedChoice> itemCount;
    ItemRows items;
};

// One element of TreasureTable.
struct TreasureDesc {
    ItemRows items;
    CountRange landformCount;
    ItemRows landforms;
};

// The dungeon-wide spawn tables.
struct SpawnTables {
    // DropRangeTable's lists items, money, power, partner, traps, landform.
    std::array<std::vector<CountRangeRow>, kSpawnGroupCount> dropRanges;
    // ItemDropTable, MoneyTable, PowerTable, PartnerTable, TrapTable, LandformTable.
    std::array<ItemRows, kSpawnGroupCount> drops;
    std::vector<UnavailableItem> unavailable;
    std::vector<MonsterHouseDesc> monsterHouses;
    std::vector<ShopDesc> shops;
    std::vector<TreasureDesc> treasures;
};
