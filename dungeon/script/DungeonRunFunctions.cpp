// The Dungeon table's functions on the run, the floor and the route.

#include "dungeon/DungeonStatistics.h"
#include "dungeon/route/RouteDesc.h"
#include "dungeon/script/DungeonScriptArgs.h"
#include "persist/GameData.h"
#include "world/DungeonPackage.h"

namespace {

// Null only when there is no world. Each caller then falls back to its own neutral answer, such as
// −1, false or nil.
IScriptRun* RunOf(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    return world != nullptr ? &world->run : nullptr;
}

// The −1 cannot be mistaken for a dungeon whose index is 0.
int GetDungeonId(lua_State* L) {
    IScriptRun* run = RunOf(L);
    return PushInteger(L, run != nullptr ? run->GetRecord().dungeon_index : -1);
}

int GetFloorCount(lua_State* L) {
    IScriptRun* run = RunOf(L);
    // The record counts floors from 0 and scripts count from 1, so floor_index 0 is answered as 1.
    // The −1 for no run is not shifted.
    return PushInteger(L, run != nullptr ? run->GetRecord().floor_index + 1 : -1);
}

// −1 for a dungeon without a route record (the base among them).
int GetMaxFloorCount(lua_State* L) {
    IScriptRun* run = RunOf(L);
    // The route is looked up for the dungeon the run is in now, so the result goes with
    // get_dungeon_id and cannot be asked for another dungeon.
    const RouteDesc* route = run != nullptr ? run->FindRoute(run->GetRecord().dungeon_index) : nullptr;
    return PushInteger(L, route != nullptr ? route->currentFloorCount : -1);
}

// Turns spent on this floor; the turn_count field of get_dungeon_data is a separate counter in the
// same record.
int GetFloorTurn(lua_State* L) {
    IScriptRun* run = RunOf(L);
    return PushInteger(L, run != nullptr ? run->GetRecord().floor_turns : -1);
}

// An index without a dungeon package changes nothing (the scene would rebuild a run that cannot
// be set up).
int GotoDungeon(lua_State* L) {
    IScriptRun* run = RunOf(L);
    const int index = DungeonIntArgument(L, 1);
    // GotoDungeon requires an index that has a package, and an empty package code marks one that
    // has none.
    if (run != nullptr && !DungeonPackageCode(index).empty()) {
        run->GotoDungeon(index);
    }
    return 0;
}

// The mask shared by the three game-flag functions. The cast keeps the bit pattern, so a script's
// −1 stands for all 32 bits.
std::uint32_t FlagBits(lua_State* L) {
    return static_cast<std::uint32_t>(DungeonIntArgument(L, 1));
}

int SetGameFlags(lua_State* L) {
    if (IScriptRun* run = RunOf(L)) {
        run->SetGameFlags(FlagBits(L));
    }
    return 0;
}

int ClearGameFlags(lua_State* L) {
    if (IScriptRun* run = RunOf(L)) {
        run->ClearGameFlags(FlagBits(L));
    }
    return 0;
}

// True when at least one bit of the mask is set, not only when all are: a flag word of 4 tested
// with 6 gives 4, hence true. A mask of 0 always gives false.
int IsGameFlags(lua_State* L) {
    IScriptRun* run = RunOf(L);
    return PushBoolean(L, run != nullptr && (run->GetGameFlags() & FlagBits(L)) != 0);
}

// These are the flags byte of the run record, separate from the request word behind is_game_flags.
// Without a run each flag reads as false.
bool RunFlag(lua_State* L, std::uint8_t bit) {
    IScriptRun* run = RunOf(L);
    return run != nullptr && (run->GetRecord().flags & bit) != 0;
}

int IsSkinDrive(lua_State* L) {
    return PushBoolean(L, RunFlag(L, DungeonStatisticsFields::kSkinDrive));
}

int IsBackFloor(lua_State* L) {
    return PushBoolean(L, RunFlag(L, DungeonStatisticsFields::kBackFloor));
}

int IsTransitTime(lua_State* L) {
    return PushBoolean(L, RunFlag(L, DungeonStatisticsFields::kTransitTime));
}

int SetTransitTime(lua_State* L) {
    if (IScriptRun* run = RunOf(L)) {
        // GetRecord returns a reference, so this writes into the run's own record. The |= leaves
        // the other flags in the byte alone; a plain assignment would wipe the skin-drive,
        // back-floor and robber flags.
        run->GetRecord().flags |= DungeonStatisticsFields::kTransitTime;
    }
    return 0;
}

int IsPrevFloorRobber(lua_State* L) {
    return PushBoolean(L, RunFlag(L, DungeonStatisticsFields::kPreviousFloorRobber));
}

int GameSpeed(lua_State* L) {
    IScriptRun* run = RunOf(L);
    // Without a run the speed is 1.0, so a script that multiplies or divides by it still works; 0
    // would break a division.
    lua_pushnumber(L, run != nullptr ? run->GetGameSpeed() : 1.0);
    return 1;
}

// Values from the head of the progress record. The table is a copy, so writing to its fields
// changes no money or payment.
int GetGameData(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    if (world == nullptr) {
        lua_pushnil(L);
        return 1;
    }
    const GameData::Head& head = world->progress.head;
    lua_createtable(L, 0, 8);
    SetIntegerField(L, "money", head.money);
    SetIntegerField(L, "deposit", head.deposit);
    SetIntegerField(L, "donation", head.donation);
    SetIntegerField(L, "remove_orb_payment", head.remove_orb_payment);
    SetIntegerField(L, "bless_item_payment", head.bless_item_payment);
    SetIntegerField(L, "levelup_item_payment", head.levelup_item_payment);
    SetIntegerField(L, "load_count", head.load_count);
    SetIntegerField(L, "player_type", head.player_type);
    return 1;
}

// The statistics of the present run. Its load_count comes from the run record, while the field of
// the same name in get_game_data comes from the progress record.
int GetDungeonData(lua_State* L) {
    IScriptRun* run = RunOf(L);
    if (run == nullptr) {
        lua_pushnil(L);
        return 1;
    }
    const DungeonStatistics& record = run->GetRecord();
    // Room for the 11 fields that follow; raise it when adding one, though Lua would grow the
    // table anyway.
    lua_createtable(L, 0, 11);
    SetIntegerField(L, "turn_over_count", record.turn_over_count);
    SetIntegerField(L, "play_time", static_cast<lua_Integer>(record.play_time));
    SetIntegerField(L, "turn_count", record.turn_count);
    SetIntegerField(L, "player_kill_count", record.player_kill_count);
    SetIntegerField(L, "partner_kill_count", record.partner_kill_count);
    SetIntegerField(L, "load_count", record.load_count);
    SetIntegerField(L, "illegal_load_count", record.illegal_load_count);
    SetIntegerField(L, "shopowner_killcount", record.shopowner_killcount);
    SetIntegerField(L, "robber_max_money", record.robber_max_money);
    SetIntegerField(L, "max_floor", record.max_floor);
    SetIntegerField(L, "partner_join_count", record.partner_join_count);
    return 1;
}

}  // namespace

// Scripts reach these functions by the strings alone, so the C++ names may change freely but the
// strings may not.
const luaL_Reg kDungeonRunFunctions[] = {
    {"get_dungeon_id", GetDungeonId},
    {"get_floor_count", GetFloorCount},
    {"get_max_floor_count", GetMaxFloorCount},
    {"get_floor_turn", GetFloorTurn},
    {"goto_dungeon", GotoDungeon},
    {"set_game_flags", SetGameFlags},
    {"clear_game_flags", ClearGameFlags},
    {"is_game_flags", IsGameFlags},
    {"is_skindrive", IsSkinDrive},
    {"is_backfloor", IsBackFloor},
    {"is_transit_time", IsTransitTime},
    {"set_transit_time", SetTransitTime},
    {"is_prevfloor_robber", IsPrevFloorRobber},
    {"game_speed", GameSpeed},
    {"get_game_data", GetGameData},
    {"get_dungeon_data", GetDungeonData},
    {nullptr, nullptr},
};
