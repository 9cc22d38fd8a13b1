/*
 * Fills the global table Lua with two C functions and replaces print by one that returns nothing.
 * Both table functions read the single gameServices object when called, not when registered, so
 * services installed later also reach states that already exist.
 */
#include "script/LuaCommand.h"

#include <utility>

#include "script/LuaTable.h"

namespace {

LuaCommandServices gameServices;

int DoNothing(lua_State*) {
    return 0;
}

// rand(): the raw draw read as signed; rand(n): 1 .. n; rand(a, b): a .. b; otherwise -1.
int Rand(lua_State* L) {
    Talos::Random::ITalosRandomGenerator* random = gameServices.random;
    const int arguments = lua_gettop(L);
    // Stays -1 without a generator or with more than two arguments. Arguments are truncated, so
    // rand(3.7) draws from 1 to 3.
    std::int32_t result = -1;
    if (random != nullptr && arguments == 0) {
        result = static_cast<std::int32_t>(random->Next());
    } else if (random != nullptr && arguments == 1) {
        result = random->NextInt(1, LuaIntArgument(L, 1));
    } else if (random != nullptr && arguments == 2) {
        result = random->NextInt(LuaIntArgument(L, 1), LuaIntArgument(L, 2));
    }
    lua_pushinteger(L, result);
    return 1;
}

int KeyReset(lua_State*) {
    if (gameServices.ignoreKeysUntilReleased) {
        gameServices.ignoreKeysUntilReleased();
    }
    return 0;
}

}  // namespace

bool LuaCommand::Register(lua_State* L) {
    lua_pushcfunction(L, DoNothing);
    lua_setglobal(L, "print");
    lua_createtable(L, 0, 3);
    lua_pushcfunction(L, Rand);
    lua_setfield(L, -2, "rand");
    lua_pushcfunction(L, KeyReset);
    lua_setfield(L, -2, "key_reset");
    lua_setglobal(L, kName);
    return true;
}

// The generator is held as a bare pointer, so it must live as long as scripts may call rand.
void LuaCommand::SetGameServices(LuaCommandServices services) {
    gameServices = std::move(services);
}
