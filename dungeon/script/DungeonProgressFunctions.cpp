// The Dungeon table's functions on the progress record's global values and flags, the items the
// player has, the storage and the equipment records.

#include <algorithm>

#include "dungeon/script/DungeonScriptArgs.h"
#include "map/DungeonMap.h"
#include "persist/GameData.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kGlobalFlagCount = GameData::kGlobalFlagBytes * 8;

GameData* ProgressOf(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    return world != nullptr ? &world->progress : nullptr;
}

bool IsGlobalValueIndex(int index) {
    return index >= 0 && index < GameData::kGlobalValueCount;
}

// An index outside the 128 values reads as 0.
int GetGlobalValue(lua_State* L) {
    GameData* progress = ProgressOf(L);
    const int index = DungeonIntArgument(L, 1);
    return PushInteger(L,
                       progress != nullptr && IsGlobalValueIndex(index) ? progress->globalValues[index] : 0);
}

int SetGlobalValue(lua_State* L) {
    GameData* progress = ProgressOf(L);
    const int index = DungeonIntArgument(L, 1);
    if (progress != nullptr && IsGlobalValueIndex(index)) {
        progress->globalValues[index] = DungeonIntArgument(L, 2);
    }
    return 0;
}

int GetGlobalFlags(lua_State* L) {
    GameData* progress = ProgressOf(L);
    return PushBoolean(L, progress != nullptr && progress->IsGlobalFlagSet(DungeonIntArgument(L, 1)));
}

int SetGlobalFlags(lua_State* L) {
    GameData* progress = ProgressOf(L);
    const int bit = DungeonIntArgument(L, 1);
    if (progress != nullptr && bit >= 0 && bit < kGlobalFlagCount) {
        progress->SetGlobalFlag(bit, lua_toboolean(L, 2) != 0);
    }
    return 0;
}

// Bits of the range outside the 512 flags are skipped.
int SetGlobalFlagsRange(lua_State* L) {
    GameData* progress = ProgressOf(L);
    if (progress == nullptr) {
        return 0;
    }
    const int first = std::max(DungeonIntArgument(L, 1), 0);
    const int last = std::min(DungeonIntArgument(L, 2), kGlobalFlagCount - 1);
    const bool on = lua_toboolean(L, 3) != 0;
    for (int bit = first; bit <= last; ++bit) {
        progress->SetGlobalFlag(bit, on);
    }
    return 0;
}

// The player's bag (or, with no player on the floor, the base's carry-over snapshot), then the
// storage.
int PlayerHasItem(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    if (world == nullptr) {
        return PushBoolean(L, false);
    }
    const int category = DungeonIntArgument(L, 1);
    const int kind = DungeonIntArgument(L, 2);
    const bool inContainers = lua_toboolean(L, 3) != 0;
    const IGameObj* player = world->map.GetPlayer();
    const bool carried = player != nullptr ? world->items.BagHolds(*player, category, kind, inContainers)
                                           : world->items.SnapshotHolds(category, kind, inContainers);
    return PushBoolean(L, carried || world->items.StorageHolds(category, kind, inContainers));
}

int AddItemToStorage(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int category = DungeonIntArgument(L, 1);
    if (world != nullptr && category >= 0 && category < eItemCategory::MaxItem) {
        world->items.AddToStorage(category, DungeonIntArgument(L, 2));
    }
    return 0;
}

// The record of a weapon or shield kind in the progress record's tables; null for a kind outside
// them.
template <auto Tables>
const LevelTable* RecordArgument(lua_State* L) {
    GameData* progress = ProgressOf(L);
    const int kind = DungeonIntArgument(L, 1);
    const auto* tables = progress != nullptr ? &(progress->*Tables) : nullptr;
    return tables != nullptr && kind >= 0 && static_cast<std::size_t>(kind) < tables->size()
               ? &(*tables)[kind]
               : nullptr;
}

// get_weapon_maxrank(kind), get_shield_maxrank(kind): 0 for a kind outside the records.
template <auto Tables>
int MaxRank(lua_State* L) {
    const LevelTable* table = RecordArgument<Tables>(L);
    return PushInteger(L, table != nullptr ? table->top_rank : 0);
}

// get_weapon_maxrevision(kind, rank) and the shield's: 0 for a kind or a rank outside the records.
template <auto Tables>
int MaxRevision(lua_State* L) {
    const LevelTable* table = RecordArgument<Tables>(L);
    const int rank = DungeonIntArgument(L, 2);
    const bool inRecord =
        table != nullptr && rank >= 0 && static_cast<std::size_t>(rank) < table->levels.size();
    return PushInteger(L, inRecord ? table->levels[rank] : 0);
}

}  // namespace

const luaL_Reg kDungeonProgressFunctions[] = {
    {"get_global_value", GetGlobalValue},
    {"set_global_value", SetGlobalValue},
    {"get_global_flags", GetGlobalFlags},
    {"set_global_flags", SetGlobalFlags},
    {"set_global_flags_range", SetGlobalFlagsRange},
    {"player_has_item", PlayerHasItem},
    {"add_item_to_storage", AddItemToStorage},
    {"get_weapon_maxrank", MaxRank<&GameData::weaponTables>},
    {"get_weapon_maxrevision", MaxRevision<&GameData::weaponTables>},
    {"get_shield_maxrank", MaxRank<&GameData::shieldTables>},
    {"get_shield_maxrevision", MaxRevision<&GameData::shieldTables>},
    {nullptr, nullptr},
};
