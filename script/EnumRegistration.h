#pragma once
// The enumeration tables each kind of script state receives: the dungeon run's state, the
// temporary state of the data scripts at start-up and the animation system's state.

#include <lua.hpp>
#include <span>

#include "script/LuaEnum.h"

// Sets global eActorScaling to {Small = 0.6, Middle = 1.0, Large = 1.4, MaxScaling = 3}.
void RegisterActorScaling(lua_State* L);

// The tables of the dungeon run's state, in registration order (eActorScaling comes beside them).
std::span<const LuaEnumTable* const> DungeonLuaEnums();
// The tables of the data scripts' state at start-up (eActorScaling comes beside them).
std::span<const LuaEnumTable* const> GameDataLuaEnums();
// The tables of the animation system's state.
std::span<const LuaEnumTable* const> AnimationLuaEnums();

// Registers DungeonLuaEnums() and eActorScaling.
void RegisterDungeonLuaEnums(lua_State* L);
// Registers GameDataLuaEnums() and eActorScaling.
void RegisterGameDataLuaEnums(lua_State* L);
// Registers AnimationLuaEnums().
void RegisterAnimationLuaEnums(lua_State* L);
