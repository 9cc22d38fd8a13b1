/*
 * Fills the global Lua tables from null-terminated function lists and turns script arguments into
 * numbers, flags and objects. An id goes through the command set bound in the state to its object
 * manager, and the actor and item lookups then narrow the result by its dynamic type. Each link
 * passes null on, so a caller needs only one test at the end. The push helpers return the number
 * of results left on the stack, ready to be returned to Lua.
 */
#include "dungeon/script/objects/GameObjCommand.h"

#include <cmath>
#include <limits>

#include "actor/Actor.h"
#include "dungeon/script/objects/ObjectScriptArgs.h"
#include "item/model/FloorItem.h"
#include "map/GameObjManager.h"

namespace {

// Expects the table on top of the stack; with the function pushed above it the table sits at −2,
// and lua_setfield pops the function again.
void PushFunctions(lua_State* L, const luaL_Reg* group) {
    for (const luaL_Reg* entry = group; entry->name != nullptr; ++entry) {
        lua_pushcfunction(L, entry->func);
        lua_setfield(L, -2, entry->name);
    }
}

void RegisterTable(lua_State* L, const char* name, std::initializer_list<const luaL_Reg*> groups) {
    lua_newtable(L);
    for (const luaL_Reg* group : groups) {
        PushFunctions(L, group);
    }
    lua_setglobal(L, name);
}

// The argument as a finite number; 0 for anything else.
lua_Number FiniteArgument(lua_State* L, int index) {
    const lua_Number value = lua_tonumber(L, index);
    return std::isfinite(value) ? value : 0;
}

}  // namespace

bool GameObjCommand::Register(lua_State* L) {
    RegisterTable(L, "GameObj", {kGameObjFunctions});
    RegisterTable(L, "Actor", {kActorIdentityFunctions, kActorStatusFunctions, kActorBagFunctions});
    RegisterTable(L, "Item", {kItemFunctions});
    return true;
}

CGameObjManager* GameObjCommand::ObjectsOf(lua_State* L) {
    GameObjCommand* command = Fetch(L);
    return command != nullptr ? &command->objects_ : nullptr;
}

std::int32_t ObjectIntArgument(lua_State* L, int index) {
    constexpr lua_Number kLowest = std::numeric_limits<std::int32_t>::min();
    // Held to the range before the cast, which would be undefined outside it: 3e9 gives
    // 2147483647. Infinity and NaN give 0. Halves go to the even neighbour in the default rounding
    // mode, so 2.5 gives 2 and 3.5 gives 4.
    constexpr lua_Number kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(
        std::nearbyint(std::fmin(std::fmax(FiniteArgument(L, index), kLowest), kHighest)));
}

float ObjectFloatArgument(lua_State* L, int index) {
    constexpr lua_Number kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::fmin(std::fmax(FiniteArgument(L, index), -kLargest), kLargest));
}

// Lua's truth rule: only nil, false and a missing argument are false; the number 0 is true.
bool ObjectFlagArgument(lua_State* L, int index) {
    return lua_toboolean(L, index) != 0;
}

IGameObj* ObjectArgument(lua_State* L, int index) {
    CGameObjManager* objects = GameObjCommand::ObjectsOf(L);
    return objects != nullptr ? objects->FindObject(ObjectIntArgument(L, index)) : nullptr;
}

// The dynamic casts keep a test object that only answers the actor's or item's type from being
// taken for one.
CActor* ActorArgument(lua_State* L, int index) {
    return dynamic_cast<CActor*>(ObjectArgument(L, index));
}

// Answers the item inside the floor object, not the floor object itself.
IItemImpl* FloorItemArgument(lua_State* L, int index) {
    const CItem* item = dynamic_cast<CItem*>(ObjectArgument(L, index));
    return item != nullptr ? item->Content() : nullptr;
}

int PushNil(lua_State* L) {
    lua_pushnil(L);
    return 1;
}

int PushObjectInteger(lua_State* L, lua_Integer value) {
    lua_pushinteger(L, value);
    return 1;
}

int PushObjectBoolean(lua_State* L, bool value) {
    lua_pushboolean(L, value ? 1 : 0);
    return 1;
}

int PushPair(lua_State* L, const char* first, lua_Number a, const char* second, lua_Number b) {
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, a);
    lua_setfield(L, -2, first);
    lua_pushnumber(L, b);
    lua_setfield(L, -2, second);
    return 1;
}
