#pragma once
// The reading conventions of the dungeon and floor description tables. Every reader reads the table
// at the top of the stack and leaves the stack as it found it; a value of the wrong type reads as 0,
// false, empty or "not set", so no badly formed table raises a Lua error.

#include <cstdint>
#include <lua.hpp>
#include <type_traits>
#include <vector>

#include "script/LuaTable.h"
#include "world/DungeonDesc.h"

// A number by Lua's conversion (a non-number reads as 0), truncated toward zero; a value outside 64
// bits or not finite reads as 0. Callers keep the low bits of the field's width.
std::int64_t DescNumberField(const char* key, lua_State* L);
std::int64_t DescNumberAt(int index, lua_State* L);

template <typename T>
T LowBits(std::int64_t value) {
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(static_cast<std::uint64_t>(value)));
}

// A rate: an integral number kept in a signed byte; any other value, and a missing key, is not set.
Rate DescRateField(const char* key, lua_State* L);

// True when the field is not nil.
bool HasDescField(const char* key, lua_State* L);

// The global of that name pushed onto the stack (nil when missing).
void PushDescGlobal(const char* name, lua_State* L);

// Pushes each element 1 … n of the list at the top of the stack (n by the length operator) and
// calls read(i) with it on top; nothing when the top is no table. An element that is no table reads
// as all zeros through the readers above.
template <typename Read>
void ForEachDescElement(lua_State* L, Read read) {
    const int count = GetLuaLength(L);
    for (int i = 1; i <= count; ++i) {
        PushLuaAt(i, L);
        read(i);
        lua_pop(L, 1);
    }
}

// Pushes the field (nil when the top is no table), runs read() with it on top and pops it.
template <typename Read>
void WithDescField(const char* key, lua_State* L, Read read) {
    PushLuaField(key, L);
    read();
    lua_pop(L, 1);
}
template <typename Read>
void WithDescElement(int index, lua_State* L, Read read) {
    PushLuaAt(index, L);
    read();
    lua_pop(L, 1);
}

// The two numbers of the pair at element `index` ({a, b}; 0, 0 when it is missing).
struct DescPair {
    std::int64_t first = 0;
    std::int64_t second = 0;
};
DescPair DescPairAt(int index, lua_State* L);
DescPair DescPairField(const char* key, lua_State* L);

// {value, weight} rows of the list at the top of the stack (none for a non-table).
std::vector<WeightedChoice> ReadWeightedChoices(lua_State* L);
// {{first, last}, {min, max}} rows of the list at the top of the stack.
std::vector<CountRangeRow> ReadCountRangeRows(lua_State* L);
