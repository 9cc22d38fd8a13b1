#pragma once
// What the Dungeon table's functions share: their registration lists, reading arguments and
// pushing results.

#include <cstdint>
#include <lua.hpp>

#include "dungeon/script/DungeonCommand.h"

class IGameObj;

// The functions of each group, each list ending in {nullptr, nullptr}.
extern const luaL_Reg kDungeonRunFunctions[];
extern const luaL_Reg kDungeonMapFunctions[];
extern const luaL_Reg kDungeonPartyFunctions[];
extern const luaL_Reg kDungeonRegistryFunctions[];
extern const luaL_Reg kDungeonObjectFunctions[];
extern const luaL_Reg kDungeonEventFunctions[];
extern const luaL_Reg kDungeonProgressFunctions[];

// The argument by Lua's integer conversion: rounded to the nearest integer, held to 32 bits, 0 for
// a value that is no number.
std::int32_t DungeonIntArgument(lua_State* L, int index);
// The object named by the id argument in the world's object lists; null when none.
IGameObj* DungeonObjectArgument(lua_State* L, const DungeonScriptWorld& world, int index);

// Pushes the object's id, or nil for null.
int PushIdOrNil(lua_State* L, const IGameObj* object);
int PushInteger(lua_State* L, lua_Integer value);
int PushBoolean(lua_State* L, bool value);
// Sets field `key` of the table at the top of the stack.
void SetIntegerField(lua_State* L, const char* key, lua_Integer value);
