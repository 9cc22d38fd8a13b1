#pragma once
// The `Lua` command set, the first set of every script manager: it silences "print" and makes the
// global table `Lua` with "rand" and "key_reset".

#include <functional>
#include <lua.hpp>

#include "script/ScriptCommand.h"
#include "talos/Random/RandomGenerator.h"

// What the `Lua` table needs of the game: the shared random generator and the virtual keys'
// ignore-until-released switch. The game manager installs them at start-up.
struct LuaCommandServices {
    Talos::Random::ITalosRandomGenerator* random = nullptr;
    std::function<void()> ignoreKeysUntilReleased;
};

class LuaCommand final : public ScriptCommandBase<LuaCommand> {
public:
    static constexpr const char* kName = "Lua";

    // Sets global "print" to a function that does nothing and global "Lua" to a new table with
    // "rand" and "key_reset" (replacing the object stored by Bind). Always true.
    bool Register(lua_State* L) override;

    // Installs the game's services for every state. Without a generator "rand" answers -1; without
    // the key switch "key_reset" does nothing.
    static void SetGameServices(LuaCommandServices services);
};
