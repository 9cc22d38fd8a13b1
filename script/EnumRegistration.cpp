/*
 * Builds three compile-time lists of enumeration tables, one for each kind of script state, and
 * turns a list into Lua globals on request. Each list-registering function takes its list from the
 * matching accessor and hands it to RegisterAll, which sets one global per table; the dungeon and
 * data states then get eActorScaling separately. The lists hold pointers to static constexpr
 * tables, so nothing is allocated or owned here and the returned spans stay valid for the whole
 * run.
 */
#include "script/EnumRegistration.h"

#include <algorithm>
#include <array>

#include "script/enums/ActorEnums.h"
#include "script/enums/DrawEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/EquipmentTexType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"

namespace {

using TableList = std::span<const LuaEnumTable* const>;

// Concatenates pointer arrays into one whose size is the sum of theirs, so no null slot is left:
// 23, 14 and 6 entries make the 43 of the dungeon list. Duplicates are kept.
template <std::size_t... N>
constexpr auto Join(const std::array<const LuaEnumTable*, N>&... parts) {
    std::array<const LuaEnumTable*, (N + ...)> joined{};
    // Each copy returns the position after its last element and the comma fold runs left to right,
    // so a part starts where the one before it ended.
    auto next = joined.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return joined;
}

// The item categories and their kinds, which both the dungeon and the data scripts name.
constexpr std::array kItemKindTables = {
    &eItemCategory::kTable, &eWeaponType::kTable,    &eShieldType::kTable, &eAmuletType::kTable,
    &eFoodType::kTable,     &eDrugType::kTable,      &eCardType::kTable,   &eTagType::kTable,
    &eSukimaType::kTable,   &eOrbType::kTable,       &eOtherType::kTable,  &eTrapType::kTable,
    &ePowerType::kTable,    &eNewspaperType::kTable,
};

constexpr auto kDungeonTables = Join(
    std::array{&eGV::kTable,          &eGF::kTable,           &eDrawPriority::kTable, &eBlendMode::kTable,
               &eBGMType::kTable,     &eSEType::kTable,       &eJingle::kTable,       &eDirectionType::kTable,
               &eFloorType::kTable,   &eMapType::kTable,      &eGenerateType::kTable, &eRoomType::kTable,
               &eCellType::kTable,    &eEventType::kTable,    &eEventMode::kTable,    &eActorCategory::kTable,
               &eActorRank::kTable,   &eActorType::kTable,    &eActorRace::kTable,    &eConditionType::kTable,
               &eStableState::kTable, &eActorTexType::kTable, &eSpeedType::kTable},
    kItemKindTables,
    std::array{&eStairType::kTable, &eLandformType::kTable, &eMovieType::kTable, &eRPFlags::kTable,
               &eMenuType::kTable, &eGameFlags::kTable});

constexpr auto kGameDataTables = Join(
    std::array{&eGV::kTable, &eGF::kTable, &eActorRace::kTable, &eConditionType::kTable,
               &eStableState::kTable, &eSpeedType::kTable, &eGrowthType::kTable, &eActorTexType::kTable},
    kItemKindTables,
    std::array{&eWeponFlags::kTable, &eSukimaFlags::kTable, &eItemUseFlags::kTable, &eOrbFlags::kTable,
               &eWeaponTexType::kTable, &eShieldTexType::kTable, &eEffectType::kTable, &eSEType::kTable});

constexpr std::array kAnimationTables = {
    &eDrawPriority::kTable, &eRsrcFile::kTable, &AnimTarget::kTable, &AnimIpolate::kTable, &eClip::kTable,
};

// Tables are registered in list order, so if two carried the same global name the later one would
// replace the earlier.
void RegisterAll(lua_State* L, TableList tables) {
    for (const LuaEnumTable* table : tables) {
        RegisterLuaEnumTable(L, *table);
    }
}

}  // namespace

// Built by hand because LuaEnumTable stores int values, which would cut 0.6 and 1.4 to 0 and 1.
// Each lua_setfield pops the value it stores and lua_setglobal pops the table, so the stack ends
// as it began.
void RegisterActorScaling(lua_State* L) {
    lua_createtable(L, 0, 4);
    lua_pushnumber(L, eActorScaling::Small);
    lua_setfield(L, -2, "Small");
    lua_pushnumber(L, eActorScaling::Middle);
    lua_setfield(L, -2, "Middle");
    lua_pushnumber(L, eActorScaling::Large);
    lua_setfield(L, -2, "Large");
    lua_pushinteger(L, eActorScaling::MaxScaling);
    lua_setfield(L, -2, "MaxScaling");
    lua_setglobal(L, "eActorScaling");
}

std::span<const LuaEnumTable* const> DungeonLuaEnums() {
    return kDungeonTables;
}

std::span<const LuaEnumTable* const> GameDataLuaEnums() {
    return kGameDataTables;
}

std::span<const LuaEnumTable* const> AnimationLuaEnums() {
    return kAnimationTables;
}

void RegisterDungeonLuaEnums(lua_State* L) {
    RegisterAll(L, DungeonLuaEnums());
    RegisterActorScaling(L);
}

void RegisterGameDataLuaEnums(lua_State* L) {
    RegisterAll(L, GameDataLuaEnums());
    RegisterActorScaling(L);
}

void RegisterAnimationLuaEnums(lua_State* L) {
    RegisterAll(L, AnimationLuaEnums());
}
