/*
 * Turns values of Lua description tables into C++ numbers and rows. Numbers pass through Truncated
 * into 64 bits, and the row readers then cut them with LowBits, so an oversized value wraps
 * instead of being clamped. The With helpers push one value and pop it afterwards, so a callback
 * finds its value at index -1 and nested reads work on that inner table.
 */
#include "world/DescFields.h"

#include <cmath>

namespace {

// Doubles beyond ±2^63 do not convert to 64 bits.
constexpr lua_Number kInt64Limit = 9223372036854775807.0;

std::int64_t Truncated(lua_Number value) {
    // Casting such values to an integer is undefined in C++, so they are caught before the cast.
    // The limit rounds to exactly 2^63 as a double, hence the inclusive comparisons. In range, 3.9
    // gives 3 and -3.9 gives -3.
    if (!std::isfinite(value) || value >= kInt64Limit || value <= -kInt64Limit) {
        return 0;
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::int64_t DescNumberField(const char* key, lua_State* L) {
    return Truncated(GetLuaNumberField(key, L));
}

std::int64_t DescNumberAt(int index, lua_State* L) {
    return Truncated(GetLuaNumberAt(index, L));
}

Rate DescRateField(const char* key, lua_State* L) {
    Rate rate = kRateNotSet;
    WithDescField(key, L, [&] {
        const lua_Number value = lua_tonumber(L, -1);
        // A fraction leaves the rate not set. An integral value keeps its low byte, so 300 is
        // stored as 44.
        if (IsLuaIntegral(L, -1) && std::abs(value) < kInt64Limit) {
            rate = LowBits<Rate>(Truncated(value));
        }
    });
    return rate;
}

bool HasDescField(const char* key, lua_State* L) {
    bool present = false;
    // A field holding false counts as present.
    WithDescField(key, L, [&] { present = !lua_isnil(L, -1); });
    return present;
}

void PushDescGlobal(const char* name, lua_State* L) {
    // The globals table is pushed like any other so that PushLuaField can read from it; removing
    // index -2 then leaves the value alone on the stack.
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    PushLuaField(name, L);
    lua_remove(L, -2);
}

DescPair DescPairAt(int index, lua_State* L) {
    DescPair pair;
    WithDescElement(index, L, [&] { pair = {DescNumberAt(1, L), DescNumberAt(2, L)}; });
    return pair;
}

DescPair DescPairField(const char* key, lua_State* L) {
    DescPair pair;
    WithDescField(key, L, [&] { pair = {DescNumberAt(1, L), DescNumberAt(2, L)}; });
    return pair;
}

std::vector<WeightedChoice> ReadWeightedChoices(lua_State* L) {
    std::vector<WeightedChoice> rows;
    ForEachDescElement(L, [&](int) {
        rows.push_back(
            {LowBits<std::int16_t>(DescNumberAt(1, L)), LowBits<std::int16_t>(DescNumberAt(2, L))});
    });
    return rows;
}

std::vector<CountRangeRow> ReadCountRangeRows(lua_State* L) {
    std::vector<CountRangeRow> rows;
    ForEachDescElement(L, [&](int) {
        const DescPair range = DescPairAt(1, L);
        const DescPair count = DescPairAt(2, L);
        // A row {{1, 3}, {2, 5}} becomes 1, 3, 2, 5.
        rows.push_back({LowBits<std::int16_t>(range.first), LowBits<std::int16_t>(range.second),
                        LowBits<std::int16_t>(count.first), LowBits<std::int16_t>(count.second)});
    });
    return rows;
}
