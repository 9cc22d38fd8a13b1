/*
 * Fills DungeonDesc and FloorDesc from the Lua globals of the same names. Each entry point pushes
 * its global, checks its shape, lets the helpers copy the fields while the table stays on top of
 * the stack, and pops it. The helpers find their table by that position, so a step that left a
 * value behind would make the next one read from the wrong place. On a false result the
 * description has not been written to.
 */
#include "world/DescReader.h"

#include <string>

#include "script/LuaCall.h"
#include "talos/Utility/ShiftJis.h"
#include "world/DescFields.h"
#include "world/SpawnTableReader.h"

namespace {

// The floor table's `generator_desc` as the generator-description reader sees it; the FloorDesc table
// lies on top of the stack while it reads.
class LuaGeneratorDescSource : public IGeneratorDescSource {
public:
    explicit LuaGeneratorDescSource(lua_State* L) : L_(L) {}

    // A missing generator_desc needs no test of its own: a field read from a non-table is nil, and
    // nil is not a table.
    bool HasBlock(std::string_view block) const override {
        bool present = false;
        WithBlock(block, [&] { present = lua_istable(L_, -1); });
        return present;
    }

    ScriptValue GetValue(std::string_view block, std::string_view key) const override {
        ScriptValue value;
        WithBlock(block, [&] {
            // A string_view need not end in a zero byte, so the key is copied into a string first;
            // the temporary lives until the whole call has returned.
            WithDescField(std::string(key).c_str(), L_, [&] {
                // The switch goes by the value's actual type, because Lua's own conversions would
                // let a number pass as a string.
                switch (lua_type(L_, -1)) {
                    case LUA_TBOOLEAN:
                        value = lua_toboolean(L_, -1) != 0;
                        break;
                    case LUA_TNUMBER:
                        value = static_cast<double>(lua_tonumber(L_, -1));
                        break;
                    case LUA_TSTRING:
                        value = std::string(lua_tostring(L_, -1));
                        break;
                    // Nil and the remaining types leave the value as it was default-constructed.
                    default:
                        break;
                }
            });
        });
        return value;
    }

private:
    template <typename Read>
    void WithBlock(std::string_view block, Read read) const {
        // Two pushes are nested here, generator_desc and then the block inside it, so read finds
        // the block on top; both are popped once it returns.
        WithDescField("generator_desc", L_, [&] { WithDescField(std::string(block).c_str(), L_, read); });
    }

    lua_State* L_;
};

// Values beyond 16 bits wrap: 40000 becomes -25536.
std::int16_t Int16At(int index, lua_State* L) {
    return LowBits<std::int16_t>(DescNumberAt(index, L));
}
std::int32_t Int32At(int index, lua_State* L) {
    return LowBits<std::int32_t>(DescNumberAt(index, L));
}
std::int32_t Int32Field(const char* key, lua_State* L) {
    return LowBits<std::int32_t>(DescNumberField(key, L));
}

// Takes the string on top of the stack. A number gives no value, although Lua could convert it,
// and an empty string stays distinct from a missing one.
std::optional<std::string> OptionalString(lua_State* L) {
    if (lua_type(L, -1) != LUA_TSTRING) {
        return std::nullopt;
    }
    // Lua supplies the length, so text with zero bytes inside is copied whole.
    std::size_t length = 0;
    const char* bytes = lua_tolstring(L, -1, &length);
    return std::string(bytes, length);
}

// Each row is two numbers and a pair of floors: {4, 30, {1, 5}} becomes 4, 30, 1, 5. Without the
// pair both floors read as 0.
std::vector<RangedChoice> ReadRangedChoices(lua_State* L) {
    std::vector<RangedChoice> rows;
    ForEachDescElement(L, [&](int) {
        const DescPair floors = DescPairAt(3, L);
        rows.push_back({Int16At(1, L), Int16At(2, L), LowBits<std::int16_t>(floors.first),
                        LowBits<std::int16_t>(floors.second)});
    });
    return rows;
}

// A list key read only when it is not nil.
template <typename Read>
void ReadListIfPresent(const char* key, lua_State* L, Read read) {
    // A nil key leaves the description's present list alone. A value that is neither nil nor a
    // table still reaches read, which finds no elements in it, so the list ends up empty.
    WithDescField(key, L, [&] {
        if (!lua_isnil(L, -1)) {
            read();
        }
    });
}

// The three rates are assigned even when their keys are missing, which stores "not set"; the
// tables below change only when their keys exist.
void ReadDungeonKeys(lua_State* L, DungeonDesc& desc) {
    desc.monsterHouseRate = DescRateField("monsterhouse_rate", L);
    desc.shopRate = DescRateField("shop_rate", L);
    desc.treasureRate = DescRateField("treasure_rate", L);
    ReadListIfPresent("monsterhouse_rate_table", L, [&] { desc.monsterHouseChoices = ReadRangedChoices(L); });
    ReadListIfPresent("shop_rate_table", L, [&] { desc.shopChoices = ReadRangedChoices(L); });
    ReadListIfPresent("treasure_rate_table", L, [&] { desc.treasureChoices = ReadRangedChoices(L); });
    ReadListIfPresent("floor_script_table", L, [&] {
        // The rows are appended one by one, so the old ones must go first. Clearing inside the
        // callback keeps them when the script has no such table.
        desc.floorScripts.clear();
        ForEachDescElement(L, [&](int) {
            const DescPair floors = DescPairAt(1, L);
            desc.floorScripts.push_back(
                {LowBits<std::int16_t>(floors.first), LowBits<std::int16_t>(floors.second), Int32At(2, L)});
        });
    });
}

bool IsTableField(const char* key, lua_State* L) {
    bool table = false;
    WithDescField(key, L, [&] { table = lua_istable(L, -1); });
    return table;
}

// Reports and answers false unless the FloorDesc table on top holds the tables a floor needs.
bool HasFloorShape(lua_State* L, std::string_view context) {
    if (!lua_istable(L, -1)) {
        ReportScriptError(context, "FloorDesc is not a table");
        return false;
    }
    // Both pairs are checked up front because a missing one would otherwise read quietly as 0, 0,
    // giving a map without size or a start in the corner.
    for (const char* key : {"map_size", "player_point"}) {
        if (!IsTableField(key, L)) {
            ReportScriptError(context, std::string("FloorDesc.") + key + " is not a table");
            return false;
        }
    }
    return true;
}

void ReadFloorScalars(lua_State* L, FloorDesc& desc) {
    desc.bgm = Int32Field("bgm_id", L);
    desc.mapType = LowBits<std::uint8_t>(DescNumberField("map_type", L));
    desc.mapChipSet = Int32Field("mapchip_id", L);
    desc.zoneId = LowBits<std::int8_t>(DescNumberField("zone_id", L));
    GetLuaStringField("zone_name", desc.zoneName, L);
    // A Shift-JIS character may take two bytes, so the length to keep comes from SjisPrefixLength;
    // a plain cut at the byte limit could split one.
    desc.zoneName.resize(Talos::Utility::SjisPrefixLength(desc.zoneName, FloorDesc::kZoneNameBytes));
    desc.floorType = LowBits<std::uint8_t>(DescNumberField("floor_type", L));
    desc.wallType = LowBits<std::uint8_t>(DescNumberField("wall_type", L));
    desc.dimness = GetLuaTruthField("enable_dimness", L);
    desc.shadow = GetLuaTruthField("enable_shadow", L);
    desc.initEnemyCount = Int32Field("init_enemy_count", L);
    desc.maxEnemyCount = Int32Field("max_enemy_count", L);
    desc.enemyPopInterval = Int32Field("enemy_pop_interval", L);
    desc.waterway = GetLuaBoolField("enable_waterway", L, true);
    desc.miss = GetLuaBoolField("enable_miss", L, true);
    desc.dropItem = GetLuaBoolField("enable_dropitem", L, true);
    desc.mimicRate = DescRateField("mimic_rate", L);
    desc.monsterHouseRate = DescRateField("monsterhouse_rate", L);
    desc.shopRate = DescRateField("shop_rate", L);
    desc.treasureRate = DescRateField("treasure_rate", L);
    // A map_size of {56, 36} gives width 56 and height 36; HasFloorShape has already made sure
    // that the field is a table.
    const DescPair size = DescPairField("map_size", L);
    desc.width = LowBits<std::int16_t>(size.first);
    desc.height = LowBits<std::int16_t>(size.second);
    const DescPair start = DescPairField("player_point", L);
    desc.playerX = LowBits<std::int16_t>(start.first);
    desc.playerY = LowBits<std::int16_t>(start.second);
}

// The npc and enemy rows are appended to what the description already holds, so it should come in
// with those lists empty.
void ReadFloorRows(lua_State* L, FloorDesc& desc) {
    WithDescField("npcs", L, [&] {
        ForEachDescElement(L, [&](int) {
            // Columns are taken by position, the fourth and fifth in 16 bits and the others in 32.
            // A missing column reads as 0, so a short row still yields an entry.
            desc.npcs.push_back({Int32At(1, L), Int32At(2, L), Int32At(3, L), Int16At(4, L), Int16At(5, L),
                                 Int32At(6, L), Int32At(7, L)});
        });
    });
    WithDescField("enemies", L, [&] {
        ForEachDescElement(L, [&](int) {
            // An enemy row has the same widths as an npc row in its first seven columns, plus an
            // eighth.
            desc.enemies.push_back({Int32At(1, L), Int32At(2, L), Int32At(3, L), Int16At(4, L), Int16At(5, L),
                                    Int32At(6, L), Int32At(7, L), Int32At(8, L)});
        });
    });
    // A floor's rate tables hold plain {value, weight} rows, without the floor range that the
    // dungeon's tables under the same keys carry.
    ReadListIfPresent("monsterhouse_rate_table", L,
                      [&] { desc.monsterHouseChoices = ReadWeightedChoices(L); });
    ReadListIfPresent("shop_rate_table", L, [&] { desc.shopChoices = ReadWeightedChoices(L); });
    ReadListIfPresent("treasure_rate_table", L, [&] { desc.treasureChoices = ReadWeightedChoices(L); });
}

void ReadFloorLayout(lua_State* L, FloorDesc& desc) {
    WithDescField("layers", L, [&] {
        ForEachDescElement(L, [&](int) {
            // A fresh layer for each element keeps fields of the previous one from leaking in;
            // layers stay in the script's order.
            LayerDesc layer;
            layer.priority = Int32Field("priority", L);
            layer.visibility = GetLuaTruthField("visibility", L);
            layer.textureId = Int32Field("texture_id", L);
            layer.blendMode = LowBits<std::uint8_t>(DescNumberField("blend_mode", L));
            // The text is stored still encoded, and a layer without a string here keeps an empty
            // optional.
            WithDescField("base64str", L, [&] { layer.base64 = OptionalString(L); });
            desc.layers.push_back(std::move(layer));
        });
    });
    WithDescField("level_elements", L, [&] { desc.levelElements = OptionalString(L); });
    ReadListIfPresent("room_types", L, [&] {
        // An element that is no string is still added, as an empty optional, so positions keep
        // matching the script's list.
        ForEachDescElement(L, [&](int) { desc.roomTypes.push_back(OptionalString(L)); });
    });
    WithDescField("goal_events", L, [&] {
        // The events are gathered aside and then assigned, so they replace earlier ones; a missing
        // key gives an empty list.
        std::vector<std::int32_t> events;
        for (int i = 1; i <= GetLuaLength(L); ++i) {
            events.push_back(Int32At(i, L));
        }
        desc.goalEvents = std::move(events);
    });
}

}  // namespace

bool ReadDungeonDesc(lua_State* L, DungeonDesc& desc, std::string_view context) {
    PushDescGlobal("DungeonDesc", L);
    const bool table = lua_istable(L, -1);
    if (table) {
        ReadDungeonKeys(L, desc);
    } else {
        ReportScriptError(context, "DungeonDesc is not a table");
    }
    // PushDescGlobal pushes nil for a missing global, so there is one value to pop on either path.
    // The basket and deposit readers below run after the table has left the stack.
    lua_pop(L, 1);
    if (table) {
        ReadBasketTables(L, desc);
        ReadDepositTable(L, desc);
    }
    return table;
}

bool ReadFloorDesc(lua_State* L, FloorDesc& desc, std::string_view context) {
    PushDescGlobal("FloorDesc", L);
    // HasFloorShape has already reported the reason when this is false, so nothing more is
    // reported here.
    const bool shaped = HasFloorShape(L, context);
    if (shaped) {
        ReadFloorScalars(L, desc);
        WithDescField("generator", L, [&] { desc.generators = ReadWeightedChoices(L); });
        // The source looks up generator_desc relative to the top of the stack, so this must run
        // before FloorDesc is popped.
        ReadGeneratorDesc(desc.generatorDesc, LuaGeneratorDescSource(L));
        ReadFloorRows(L, desc);
        ReadFloorLayout(L, desc);
    }
    lua_pop(L, 1);
    return shaped;
}
