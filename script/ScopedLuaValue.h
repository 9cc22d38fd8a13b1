#pragma once
// A Lua value held on the stack for the life of a C++ object, read raw: no lookup calls a
// metamethod, so no read can raise a Lua error however a data script is built. The loaders of the
// game's data tables walk their tables with it and decide themselves what a missing entry or a
// wrong type means.
//
// Values are pushed and popped in strict nesting order: an object made from another (or after it)
// must be destroyed first, which block scoping gives by itself.

#include <cstddef>
#include <lua.hpp>
#include <string_view>

class ScopedLuaValue {
public:
    // The global `name` (nil when it is not set).
    static ScopedLuaValue Global(lua_State* L, const char* name);

    ScopedLuaValue(const ScopedLuaValue&) = delete;
    ScopedLuaValue& operator=(const ScopedLuaValue&) = delete;
    ~ScopedLuaValue();

    // The entry under the string key, or at the integer key; nil when this value is no table.
    ScopedLuaValue Field(const char* key) const;
    ScopedLuaValue At(int index) const;

    int Type() const { return lua_type(L_, index_); }
    bool IsNil() const { return Type() == LUA_TNIL; }
    bool IsTable() const { return Type() == LUA_TTABLE; }
    bool IsBoolean() const { return Type() == LUA_TBOOLEAN; }
    bool IsString() const { return Type() == LUA_TSTRING; }
    // A number, or a string that converts to one.
    bool IsNumber() const { return lua_isnumber(L_, index_) != 0; }
    // A number without a fractional part, as IsLuaIntegral tells.
    bool IsIntegral() const;
    // The name of the value's type, for messages.
    const char* TypeName() const { return lua_typename(L_, Type()); }

    // The Lua number conversion: 0 for anything that is not a number.
    double Number() const { return lua_tonumber(L_, index_); }
    bool Boolean() const { return lua_toboolean(L_, index_) != 0; }
    // The bytes of a string value; empty for any other type.
    std::string_view String() const;
    // The Lua length of a table (the length operator without metamethods); 0 for other values.
    std::size_t Length() const { return IsTable() ? lua_objlen(L_, index_) : 0; }

private:
    explicit ScopedLuaValue(lua_State* L);

    lua_State* L_;
    int index_;  // absolute stack index of the value
};

// Truncates a script number toward zero and keeps the low bits of the result in T, as the data
// tables store numbers into fields of a fixed width. Values that are not finite give 0; magnitudes
// beyond 64 bits saturate before the low bits are taken.
template <typename T>
T TruncateToField(double value);

extern template signed char TruncateToField<signed char>(double);
extern template unsigned char TruncateToField<unsigned char>(double);
extern template short TruncateToField<short>(double);
extern template unsigned short TruncateToField<unsigned short>(double);
extern template int TruncateToField<int>(double);
extern template unsigned int TruncateToField<unsigned int>(double);
