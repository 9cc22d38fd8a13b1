#pragma once
// Readers of the global DungeonDesc of a dungeon's entry 0 and the global FloorDesc of a floor's
// chunk. Keys follow the conventions of dungeon/DescFields.h; the tables a description cannot do
// without are checked, so a badly formed chunk fails its load with a report instead of a Lua error.

#include <lua.hpp>
#include <string_view>

#include "world/DungeonDesc.h"

// Reads the global DungeonDesc with the basket tables and DepositTable into `desc`. False, reported
// under `context` and with `desc` unchanged, when DungeonDesc is not a table.
bool ReadDungeonDesc(lua_State* L, DungeonDesc& desc, std::string_view context);

// Reads the global FloorDesc into `desc`, whose lists the caller has emptied; a zone name that is no
// string keeps the one `desc` holds. False, reported under `context`, when FloorDesc, its map_size or
// its player_point is not a table; `desc` may then be partly written.
bool ReadFloorDesc(lua_State* L, FloorDesc& desc, std::string_view context);
