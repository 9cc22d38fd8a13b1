#include "script/LuaCommand.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

LuaCommandServices gameServices;

int DoNothing(lua_State*) {
    return 0;
}

// A number argument as a 32-bit integer: truncated, clamped to the range, 0 for anything else.
std::int32_t IntArgument(lua_State* L, int index) {
    const lua_Number value = lua_tonumber(L, index);
    if (std::isnan(value)) {
        return 0;
    }
    constexpr lua_Number kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr lua_Number kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(value, kLowest), kHighest)));
}

// rand(): the raw draw read as signed; rand(n): 1 .. n; rand(a, b): a .. b; otherwise -1.
int Rand(lua_State* L) {
    Talos::Random::ITalosRandomGenerator* random = gameServices.random;
    const int arguments = lua_gettop(L);
    std::int32_t result = -1;
    if (random != nullptr && arguments == 0) {
        result = static_cast<std::int32_t>(random->Next());
    } else if (random != nullptr && arguments == 1) {
        result = random->NextInt(1, IntArgument(L, 1));
    } else if (random != nullptr && arguments == 2) {
        result = random->NextInt(IntArgument(L, 1), IntArgument(L, 2));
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

void LuaCommand::SetGameServices(LuaCommandServices services) {
    gameServices = std::move(services);
}
