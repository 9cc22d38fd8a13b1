#pragma once
// What the GameObj, Actor and Item tables share: their registration lists, reading arguments and
// objects, and pushing results.

#include <cstdint>
#include <lua.hpp>

class CActor;
class IGameObj;
class IItemImpl;

// The functions of each group, each list ending in {nullptr, nullptr}.
extern const luaL_Reg kGameObjFunctions[];
extern const luaL_Reg kActorIdentityFunctions[];
extern const luaL_Reg kActorStatusFunctions[];
extern const luaL_Reg kActorBagFunctions[];
extern const luaL_Reg kItemFunctions[];

// The argument rounded to the nearest integer and saturated to 32 bits; 0 for a value that is no
// number, NaN or an infinity.
std::int32_t ObjectIntArgument(lua_State* L, int index);
// The argument as a float; 0 for a value that is no number and for NaN and the infinities.
float ObjectFloatArgument(lua_State* L, int index);
// The argument's Lua truth: false for nil, false and a missing argument.
bool ObjectFlagArgument(lua_State* L, int index);

// The object named by the id argument; null when no object has it.
IGameObj* ObjectArgument(lua_State* L, int index);
// The same when the object is an actor, else null.
CActor* ActorArgument(lua_State* L, int index);
// The content of the floor item named by the id argument; null when the id names no floor item or
// the item is empty.
IItemImpl* FloorItemArgument(lua_State* L, int index);

int PushNil(lua_State* L);
int PushObjectInteger(lua_State* L, lua_Integer value);
int PushObjectBoolean(lua_State* L, bool value);
// Pushes a new table {first = a, second = b}.
int PushPair(lua_State* L, const char* first, lua_Number a, const char* second, lua_Number b);

// The object (or actor) of the first argument handed to `read`, whose count of pushed values is
// answered; nil when the id names none.
template <typename Read>
int AnswerObject(lua_State* L, Read read) {
    const IGameObj* object = ObjectArgument(L, 1);
    return object != nullptr ? read(*object) : PushNil(L);
}
template <typename Read>
int AnswerActor(lua_State* L, Read read) {
    const CActor* actor = ActorArgument(L, 1);
    return actor != nullptr ? read(*actor) : PushNil(L);
}

// The object (or actor) of the first argument handed to `change`; nothing when the id names none.
// Answers no values.
template <typename Change>
int ChangeObject(lua_State* L, Change change) {
    if (IGameObj* object = ObjectArgument(L, 1)) {
        change(*object);
    }
    return 0;
}
template <typename Change>
int ChangeActor(lua_State* L, Change change) {
    if (CActor* actor = ActorArgument(L, 1)) {
        change(*actor);
    }
    return 0;
}
