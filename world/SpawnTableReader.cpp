/*
 * Turns the spawn lists of a Lua script into the vectors of SpawnTables and DungeonDesc. A public
 * reader pushes a global, walks its elements with the current one on top of the stack, and pops
 * the global when done; nested lists go through the same row readers by key. Reading an item row
 * may run a script function that decides its weight. ReadItemTables fills the list of unavailable
 * items that the monster house, shop and treasure readers filter with, so it comes before them.
 */
#include "world/SpawnTableReader.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "script/LuaCall.h"
#include "talos/Utility/ShiftJis.h"
#include "world/DescFields.h"

namespace {

constexpr std::size_t kEnterMessageBytes = 255;
// Indexed by eSpawnGroup, as is kDropRangeKeys, so both must keep the enum's order: index 5 is
// SpawnLandforms, read from "LandformTable" here and from the key "landform" there.
constexpr const char* kDropTableNames[kSpawnGroupCount] = {"ItemDropTable", "MoneyTable", "PowerTable",
                                                           "PartnerTable",  "TrapTable",  "LandformTable"};
constexpr const char* kDropRangeKeys[kSpawnGroupCount] = {"items",   "money", "power",
                                                          "partner", "traps", "landform"};
// The position is the index into DungeonDesc::baskets, so reordering the names would move tables
// to other baskets.
constexpr const char* kBasketNames[kBasketCount] = {"ClearSkyBasketTable", "CloudyBasketTable",
                                                    "StormTable",          "RainyTable",
                                                    "BrightSkyTable",      "MistyRainTable"};

void WarnConditional(const std::string& context, const char* problem) {
    ReportScriptError(context, std::string(problem) + "; the row gets weight 0");
}

// Whether the conditional item `number` lets its row keep its weight.
bool ConditionHolds(lua_State* L, int number) {
    const std::string context = "ConditionalItems[" + std::to_string(number) + "]";
    PushDescGlobal("ConditionalItems", L);
    PushLuaAt(number, L);
    // Drops the list from under its element, leaving one value on top. Each path from here must
    // take off what it pushed, because the caller's row has to be on top again afterwards.
    lua_remove(L, -2);
    // lua_isstring would also accept a number; the type test lets only real strings through as
    // names.
    if (lua_type(L, -1) != LUA_TSTRING) {
        lua_pop(L, 1);
        WarnConditional(context, "names no function");
        return false;
    }
    // Copied before the pop, since Lua guarantees the pointer only while the string stays on the
    // stack.
    const std::string name = lua_tostring(L, -1);
    lua_pop(L, 1);
    PushDescGlobal(name.c_str(), L);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        WarnConditional(context, ("'" + name + "' is not a function").c_str());
        return false;
    }
    if (!CallLuaProtected(L, 0, 1, context)) {
        WarnConditional(context, "the condition failed");
        return false;
    }
    // Lua truth applies: a condition that returns 0 or an empty string still holds.
    const bool holds = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return holds;
}

// The element on top of the stack read as a row.
ItemSpawnRow ReadTopItemRow(lua_State* L) {
    ItemSpawnRow row;
    // The script's order is category, kind, weight, while the struct declares weight first, so the
    // fields are set by name and not in one braced list.
    row.category = LowBits<std::uint8_t>(DescNumberAt(1, L));
    row.kind = LowBits<std::int16_t>(DescNumberAt(2, L));
    row.weight = LowBits<std::uint8_t>(DescNumberAt(3, L));
    const DescPair range = DescPairAt(4, L);
    row.low = LowBits<std::int16_t>(range.first);
    row.high = LowBits<std::int16_t>(range.second);
    const DescPair floors = DescPairAt(5, L);
    row.firstFloor = LowBits<std::int16_t>(floors.first);
    row.lastFloor = LowBits<std::int16_t>(floors.second);
    row.rarity = LowBits<std::uint8_t>(DescNumberField("rarity", L));
    // The named rarity does not count towards the length. A row {1, 20, 30, {1, 1}, {2, 5}, 3} has
    // length 6 and asks ConditionalItems[3]; if that answers false, its weight goes from 30 to 0
    // but the row stays in the list.
    if (GetLuaLength(L) > 5) {
        const std::int64_t condition = DescNumberAt(6, L);
        // The bounds are tested before the cast to int and before the call: an element of 0, below
        // 0 or above INT32_MAX runs no script and leaves the weight alone.
        if (condition > 0 && condition <= INT32_MAX && !ConditionHolds(L, static_cast<int>(condition))) {
            row.weight = 0;
        }
    }
    return row;
}

ItemRows ReadItemRowsField(const char* key, lua_State* L) {
    ItemRows rows;
    WithDescField(key, L, [&] { rows = ReadItemRows(L); });
    return rows;
}

std::vector<CountRangeRow> ReadCountRangeField(const char* key, lua_State* L) {
    std::vector<CountRangeRow> rows;
    WithDescField(key, L, [&] { rows = ReadCountRangeRows(L); });
    return rows;
}

CountRange ReadCountRange(const char* key, lua_State* L) {
    const DescPair pair = DescPairField(key, L);
    return {LowBits<std::int16_t>(pair.first), LowBits<std::int16_t>(pair.second)};
}

std::uint8_t ByteAt(int index, lua_State* L) {
    return LowBits<std::uint8_t>(DescNumberAt(index, L));
}

MonsterHouseNpc ReadMonsterHouseNpc(lua_State* L) {
    MonsterHouseNpc npc;
    npc.type = ByteAt(1, L);
    npc.chance = ByteAt(2, L);
    // Lua truth again: a 0 here reads as true, so scripts have to write false or leave the element
    // out.
    WithDescElement(3, L, [&] { npc.onlyNew = lua_toboolean(L, -1) != 0; });
    WithDescElement(4, L, [&] {
        // Anything but an integral number keeps the default of 255, which stands for no flag.
        if (IsLuaIntegral(L, -1)) {
            npc.flag = LowBits<std::uint8_t>(static_cast<std::int64_t>(lua_tonumber(L, -1)));
        }
    });
    return npc;
}

MonsterHouseDesc ReadMonsterHouse(lua_State* L, const ItemAvailabilityContext& availability) {
    MonsterHouseDesc desc;
    GetLuaStringField("enter_msg", desc.enterMessage, L);
    // The limit counts bytes, and a Shift-JIS character can take two, so the cut length comes from
    // the helper and not from a plain cut at 255.
    desc.enterMessage.resize(Talos::Utility::SjisPrefixLength(desc.enterMessage, kEnterMessageBytes));
    desc.bgm = LowBits<std::int32_t>(DescNumberField("bgm_id", L));
    desc.enemyCount = ReadCountRange("enemy_count", L);
    desc.enemyCountTable = ReadCountRangeField("enemy_count_table", L);
    WithDescField("enemys", L, [&] {
        ForEachDescElement(L, [&](int) {
            // Filled by position: the elements must match the field order type, rank, level,
            // weight.
            desc.enemies.push_back({ByteAt(1, L), ByteAt(2, L), ByteAt(3, L), ByteAt(4, L)});
        });
    });
    WithDescField("npcs", L,
                  [&] { ForEachDescElement(L, [&](int) { desc.npcs.push_back(ReadMonsterHouseNpc(L)); }); });
    desc.itemCount = ReadCountRange("item_count", L);
    desc.itemCountTable = ReadCountRangeField("item_count_table", L);
    desc.items = ReadItemRowsField("items", L);
    // A list that loses all its rows here looks the same as a missing one, and so stands for the
    // floor's own table.
    RemoveUnavailableRows(desc.items, availability);
    desc.trapCount = ReadCountRange("trap_count", L);
    desc.trapCountTable = ReadCountRangeField("trap_count_table", L);
    desc.traps = ReadItemRowsField("traps", L);
    RemoveUnavailableRows(desc.traps, availability);
    desc.landformCount = ReadCountRange("landform_count", L);
    desc.landformCountTable = ReadCountRangeField("landform_count_table", L);
    // Landform rows are not filtered, here as in the treasure and drop tables.
    desc.landforms = ReadItemRowsField("landforms", L);
    return desc;
}

// Calls read() for each element of the global list, with the element on top.
template <typename Read>
void ForEachGlobalElement(const char* name, lua_State* L, Read read) {
    PushDescGlobal(name, L);
    ForEachDescElement(L, [&](int) { read(); });
    lua_pop(L, 1);
}

}  // namespace

ItemSpawnRow ReadItemRow(lua_State* L, int index) {
    ItemSpawnRow row;
    WithDescElement(index, L, [&] { row = ReadTopItemRow(L); });
    return row;
}

ItemRows ReadItemRows(lua_State* L) {
    ItemRows rows;
    ForEachDescElement(L, [&](int) { rows.push_back(ReadTopItemRow(L)); });
    return rows;
}

ItemRows ReadItemRowsGlobal(const char* name, lua_State* L) {
    PushDescGlobal(name, L);
    ItemRows rows = ReadItemRows(L);
    lua_pop(L, 1);
    return rows;
}

void ReadDropRangeTable(lua_State* L, SpawnTables& tables) {
    PushDescGlobal("DropRangeTable", L);
    for (int group = 0; group < kSpawnGroupCount; ++group) {
        tables.dropRanges[group] = ReadCountRangeField(kDropRangeKeys[group], L);
    }
    lua_pop(L, 1);
}

void ReadItemTables(lua_State* L, SpawnTables& tables, const RunPlayer& player) {
    PushDescGlobal("UnavailableItemTable", L);
    // Without a table the earlier list stays as it is and still filters the drop tables below.
    if (lua_istable(L, -1)) {
        tables.unavailable.clear();
        ForEachDescElement(L, [&](int) {
            tables.unavailable.push_back(
                {LowBits<std::int16_t>(DescNumberAt(1, L)), LowBits<std::int16_t>(DescNumberAt(2, L))});
        });
    }
    lua_pop(L, 1);
    for (int group = 0; group < kSpawnGroupCount; ++group) {
        tables.drops[group] = ReadItemRowsGlobal(kDropTableNames[group], L);
        if (group != SpawnLandforms) {
            RemoveUnavailableRows(tables.drops[group], {tables.unavailable, player});
        }
    }
}

void ReadMonsterHouseTable(lua_State* L, SpawnTables& tables, const RunPlayer& player) {
    // Cleared first because the loop only appends; a second read would otherwise double the list.
    tables.monsterHouses.clear();
    ForEachGlobalElement("MonsterHouseTable", L, [&] {
        tables.monsterHouses.push_back(ReadMonsterHouse(L, {tables.unavailable, player}));
    });
}

void ReadShopTable(lua_State* L, SpawnTables& tables, const RunPlayer& player) {
    tables.shops.clear();
    ForEachGlobalElement("ShopTable", L, [&] {
        ShopDesc shop;
        WithDescField("item_count", L, [&] { shop.itemCount = ReadWeightedChoices(L); });
        shop.items = ReadItemRowsField("items", L);
        RemoveUnavailableRows(shop.items, {tables.unavailable, player});
        tables.shops.push_back(std::move(shop));
    });
}

void ReadTreasureTable(lua_State* L, SpawnTables& tables, const RunPlayer& player) {
    tables.treasures.clear();
    ForEachGlobalElement("TreasureTable", L, [&] {
        TreasureDesc treasure;
        treasure.items = ReadItemRowsField("items", L);
        RemoveUnavailableRows(treasure.items, {tables.unavailable, player});
        treasure.landformCount = ReadCountRange("landform_count", L);
        treasure.landforms = ReadItemRowsField("landforms", L);
        tables.treasures.push_back(std::move(treasure));
    });
}

void ReadBasketTables(lua_State* L, DungeonDesc& desc) {
    for (int basket = 0; basket < kBasketCount; ++basket) {
        desc.baskets[basket] = ReadItemRowsGlobal(kBasketNames[basket], L);
    }
}

void ReadDepositTable(lua_State* L, DungeonDesc& desc) {
    desc.deposit = ReadItemRowsGlobal("DepositTable", L);
}

void RemoveUnavailableRows(ItemRows& rows, const ItemAvailabilityContext& availability) {
    // Looks at category and kind only, so rows of weight 0 stay. Erasing moves later rows forward,
    // so pointers into the list, such as ItemRowRefs, must be taken afterwards.
    std::erase_if(rows, [&](const ItemSpawnRow& row) {
        return IsItemUnavailable(row.category, row.kind, availability);
    });
}
