#pragma once
// The command set of the run's floor, event and dialogue scripts: the global table Dungeon, whose 73
// functions read and change the run, the floor and its layers and cells, the player and the party,
// the partner registry, the floor's objects and events, the progress record's global values and
// flags, and the items and equipment records. Objects pass as integer ids. Every function fails
// quietly: an id that names no object, or a position, index or kind out of its range, gives −1,
// nil, false or no effect.

#include "dungeon/script/DungeonScriptWorld.h"
#include "script/ScriptCommand.h"

class DungeonCommand final : public ScriptCommandBase<DungeonCommand> {
public:
    static constexpr const char* kName = "DungeonCommand";

    explicit DungeonCommand(const DungeonScriptWorld& world) : world_(world) {}
    // Creates the global table Dungeon with its functions. Always true.
    bool Register(lua_State* L) override;

    // The world of the set bound in the state; null when the global holds no command object.
    static DungeonScriptWorld* WorldOf(lua_State* L);

private:
    DungeonScriptWorld world_;
};
