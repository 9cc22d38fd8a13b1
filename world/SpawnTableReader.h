#pragma once
// Readers of the spawn tables a dungeon's entry 0 defines as globals. Each replaces its target's
// content; a missing global reads as an empty table.

#include <lua.hpp>
#include <vector>

#include "world/DungeonDesc.h"
#include "world/SpawnTables.h"

// The row at element `index` of the list at the top of the stack. A row with a sixth element above 0
// is conditional: ConditionalItems[that element] names a global function, called once now; when it
// answers false or nil, or the name or the call fails (reported as a warning), the row's weight is 0.
ItemSpawnRow ReadItemRow(lua_State* L, int index);
// Every row of the list at the top of the stack (none for a non-table).
ItemRows ReadItemRows(lua_State* L);
// The rows of a global list.
ItemRows ReadItemRowsGlobal(const char* name, lua_State* L);

// DropRangeTable's six count lists (a missing table or key reads as empty lists).
void ReadDropRangeTable(lua_State* L, SpawnTables& tables);
// UnavailableItemTable (only when the global is a table), then the six drop tables with the rows
// that may not appear in the dungeon for that player removed (except from LandformTable).
void ReadItemTables(lua_State* L, SpawnTables& tables, const RunPlayer& player);
// MonsterHouseTable, ShopTable and TreasureTable; their item and trap lists lose the rows that may
// not appear in the dungeon for that player, so the unavailable items must be read first.
void ReadMonsterHouseTable(lua_State* L, SpawnTables& tables, const RunPlayer& player);
void ReadShopTable(lua_State* L, SpawnTables& tables, const RunPlayer& player);
void ReadTreasureTable(lua_State* L, SpawnTables& tables, const RunPlayer& player);
// The six basket tables and DepositTable, unfiltered (see RemoveUnavailableRows).
void ReadBasketTables(lua_State* L, DungeonDesc& desc);
void ReadDepositTable(lua_State* L, DungeonDesc& desc);

// Erases the rows that may not appear, keeping the order of the others.
void RemoveUnavailableRows(ItemRows& rows, const ItemAvailabilityContext& availability);
