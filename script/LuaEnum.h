#pragma once
// Enumerations shared by the code and the scripts. Each one is declared once, as a list of
// (name, value) pairs handed to FESTA_LUA_ENUM; the list makes both the C++ enumerators and the
// Lua table that maps every name to its value plus a count name to the count, so the code and the
// scripts cannot drift apart. The lists live in script/enums/.
//
//     #define FESTA_ROOM_TYPE_MEMBERS(X) X(Normal, 0) X(MonsterHouse, 1) ...
//     FESTA_LUA_ENUM(eRoomType, Sequence, MaxRoom, 6, FESTA_ROOM_TYPE_MEMBERS);
//
// gives `eRoomType::MonsterHouse` (an int-convertible `eRoomType::Value`), `eRoomType::MaxRoom` and
// `eRoomType::kTable` for the registration.

#include <cstddef>
#include <iterator>
#include <lua.hpp>

enum class LuaEnumKind {
    Sequence,  // every member named, numbered 0 .. count - 1 in order
    Flags,     // every member named, each with its own value (bits, or numbers shared between groups)
    Partial,   // only some of the count's entries carry a name; the others are known by number only
};

// One enumeration as the scripts see it.
struct LuaEnumTable {
    const char* name;       // global table name
    const char* countName;  // the key under which the count is registered
    int count;
    const char* const* names;
    const int* values;
    int size;  // number of named members
    LuaEnumKind kind;
};

// Whether the named members agree with the count: a sequence or flag set names exactly `count`
// members (a sequence in value order from 0); a partial table names fewer, each inside the count and
// under a number of its own.
constexpr bool IsConsistent(const LuaEnumTable& table) {
    if (table.kind != LuaEnumKind::Partial) {
        if (table.size != table.count) {
            return false;
        }
        for (int i = 0; table.kind == LuaEnumKind::Sequence && i < table.size; ++i) {
            if (table.values[i] != i) {
                return false;
            }
        }
        return true;
    }
    for (int i = 0; i < table.size; ++i) {
        if (table.values[i] < 0 || table.values[i] >= table.count) {
            return false;
        }
        for (int j = 0; j < i; ++j) {
            if (table.values[j] == table.values[i]) {
                return false;
            }
        }
    }
    return table.size < table.count;
}

// Sets global `name` to {names[i] = i for i = 0 .. count - 1, maxName = count}.
void RegisterLuaEnum(const char* name, lua_State* L, const char* maxName, int count,
                     const char* const* names);
// Sets global `name` to {names[i] = values[i] for i = 0 .. count - 1, maxName = count}.
void RegisterLuaFlags(const char* name, const int* values, lua_State* L, const char* maxName, int count,
                      const char* const* names);
// Sets the global table of one declared enumeration.
void RegisterLuaEnumTable(lua_State* L, const LuaEnumTable& table);

#define FESTA_LUA_ENUM_MEMBER(name, value) name = value,
#define FESTA_LUA_ENUM_NAME(name, value) #name,
#define FESTA_LUA_ENUM_VALUE(name, value) value,

// Declares struct `Type` holding the enumerators of LIST, the count enumerator and the Lua table
// registered under `luaName`. The arrays end in a sentinel so that an empty LIST is valid.
#define FESTA_LUA_ENUM_NAMED(Type, luaName, kindName, countName, countValue, LIST)    \
    struct Type {                                                                     \
        enum Value : int { LIST(FESTA_LUA_ENUM_MEMBER) countName = countValue };      \
        static constexpr const char* kNames[] = {LIST(FESTA_LUA_ENUM_NAME) nullptr};  \
        static constexpr int kValues[] = {LIST(FESTA_LUA_ENUM_VALUE) 0};              \
        static constexpr LuaEnumTable kTable{luaName,                                 \
                                             #countName,                              \
                                             countValue,                              \
                                             kNames,                                  \
                                             kValues,                                 \
                                             static_cast<int>(std::size(kNames)) - 1, \
                                             LuaEnumKind::kindName};                  \
    };                                                                                \
    static_assert(IsConsistent(Type::kTable), #Type ": the named members do not match the count")

// The same, registered under the enumeration's own name.
#define FESTA_LUA_ENUM(Type, kindName, countName, countValue, LIST) \
    FESTA_LUA_ENUM_NAMED(Type, #Type, kindName, countName, countValue, LIST)
