/*
 * Builds the global Lua table from the groups of functions and gives those functions their shared
 * helpers. A call finds its world through the command object bound in the Lua state, reads its
 * arguments as integers and pushes its results.
 */
#include "dungeon/script/DungeonCommand.h"

#include "dungeon/script/DungeonScriptArgs.h"
#include "map/GameObjManager.h"
#include "script/LuaTable.h"

namespace {

constexpr const luaL_Reg* kGroups[] = {
    kDungeonRunFunctions,    kDungeonMapFunctions,   kDungeonPartyFunctions,    kDungeonRegistryFunctions,
    kDungeonObjectFunctions, kDungeonEventFunctions, kDungeonProgressFunctions,
};

}  // namespace

bool DungeonCommand::Register(lua_State* L) {
    lua_newtable(L);
    for (const luaL_Reg* group : kGroups) {
        // Each group must end with an entry whose name is null, as nothing else stops this loop.
        for (const luaL_Reg* entry = group; entry->name != nullptr; ++entry) {
            lua_pushcfunction(L, entry->func);
            // The function just pushed is on top, so the table sits at −2; lua_setfield pops the
            // function again.
            lua_setfield(L, -2, entry->name);
        }
    }
    lua_setglobal(L, "Dungeon");
    return true;
}

DungeonScriptWorld* DungeonCommand::WorldOf(lua_State* L) {
    DungeonCommand* command = Fetch(L);
    return command != nullptr ? &command->world_ : nullptr;
}

std::int32_t DungeonIntArgument(lua_State* L, int index) {
    return LuaRoundedIntArgument(L, index);
}

IGameObj* DungeonObjectArgument(lua_State* L, const DungeonScriptWorld& world, int index) {
    return world.objects.FindObject(DungeonIntArgument(L, index));
}

int PushIdOrNil(lua_State* L, const IGameObj* object) {
    if (object == nullptr) {
        lua_pushnil(L);
    } else {
        lua_pushinteger(L, object->GetId());
    }
    // The count of results that a Lua function must return, here one even for nil.
    return 1;
}

int PushInteger(lua_State* L, lua_Integer value) {
    lua_pushinteger(L, value);
    return 1;
}

int PushBoolean(lua_State* L, bool value) {
    lua_pushboolean(L, value ? 1 : 0);
    return 1;
}

// The table must be on top of the stack at the call, and is there again afterwards.
void SetIntegerField(lua_State* L, const char* key, lua_Integer value) {
    lua_pushinteger(L, value);
    lua_setfield(L, -2, key);
}
