/*
 * Reads Lua values through stack slots. Global, Field and At each push one value, nil if there is
 * none, and wrap the new top, whose index the constructor records and the destructor removes.
 * TruncateToField works apart from the stack and fits script numbers into integer types.
 */
#include "script/ScopedLuaValue.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "script/LuaTable.h"

ScopedLuaValue::ScopedLuaValue(lua_State* L) : L_(L), index_(lua_gettop(L)) {}

ScopedLuaValue::~ScopedLuaValue() {
    // Removing a slot shifts those above it down, which would leave the index_ of any object still
    // living there one too high.
    lua_remove(L_, index_);
}

ScopedLuaValue ScopedLuaValue::Global(lua_State* L, const char* name) {
    lua_checkstack(L, 2);
    lua_pushstring(L, name);
    lua_rawget(L, LUA_GLOBALSINDEX);
    return ScopedLuaValue(L);
}

ScopedLuaValue ScopedLuaValue::Field(const char* key) const {
    lua_checkstack(L_, 2);
    if (!IsTable()) {
        lua_pushnil(L_);
        return ScopedLuaValue(L_);
    }
    lua_pushstring(L_, key);
    lua_rawget(L_, index_);
    return ScopedLuaValue(L_);
}

ScopedLuaValue ScopedLuaValue::At(int index) const {
    lua_checkstack(L_, 1);
    if (!IsTable()) {
        lua_pushnil(L_);
        return ScopedLuaValue(L_);
    }
    lua_rawgeti(L_, index_, index);
    return ScopedLuaValue(L_);
}

bool ScopedLuaValue::IsIntegral() const {
    return IsLuaIntegral(L_, index_);
}

std::string_view ScopedLuaValue::String() const {
    // lua_tolstring would convert a number to a string in place, so numbers are turned away first.
    if (!IsString()) {
        return {};
    }
    std::size_t length = 0;
    const char* bytes = lua_tolstring(L_, index_, &length);
    return {bytes, length};
}

template <typename T>
T TruncateToField(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double kLimit = 9.2e18;  // inside the range of a 64-bit integer
    // The clamp keeps the signed cast defined. As unsigned char, 300.7 becomes 300, then 44; -1.5
    // becomes -1, then 255.
    const double truncated = std::trunc(std::fmax(-kLimit, std::fmin(kLimit, value)));
    return static_cast<T>(static_cast<std::uint64_t>(static_cast<std::int64_t>(truncated)));
}

template signed char TruncateToField<signed char>(double);
template unsigned char TruncateToField<unsigned char>(double);
template short TruncateToField<short>(double);
template unsigned short TruncateToField<unsigned short>(double);
template int TruncateToField<int>(double);
template unsigned int TruncateToField<unsigned int>(double);
