/*
 * Reads entries of the table on top of the Lua stack into C++ values, and converts call arguments.
 * Named and indexed readers build an EntryKey and reach PushEntry, which leaves exactly one value;
 * that value is converted and popped, so the table is on top again for the next read. PushLuaField
 * and PushLuaAt leave it there instead, which lets a caller descend into a nested table.
 */
#include "script/LuaTable.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "script/LuaCall.h"
#include "talos/Utility/ShiftJis.h"

namespace {

// The key of one entry: a field name, or an integer index when the name is null.
struct EntryKey {
    // A non-null name wins; readers that take a name fill index with an unused 0.
    const char* name;
    int index;
};

void PushKey(lua_State* L, const EntryKey& key) {
    if (key.name != nullptr) {
        lua_pushstring(L, key.name);
    } else {
        lua_pushinteger(L, key.index);
    }
}

// table, key -> table[key], with the table's metamethods.
int IndexTable(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

// Pushes the entry of the table at the top of the stack; nil when the top is no table. A table
// without a metatable is read raw; one with a metatable is read in a protected call, so that an
// erring __index reads as nil instead of ending the process.
void PushEntry(lua_State* L, const EntryKey& key) {
    // The empty stack is tested first because index -1 refers to nothing there.
    if (lua_gettop(L) == 0 || !lua_istable(L, -1)) {
        lua_pushnil(L);
        return;
    }
    if (lua_getmetatable(L, -1) == 0) {
        PushKey(L, key);
        lua_rawget(L, -2);
        return;
    }
    // Only the metatable's existence matters, so it is dropped; once IndexTable is pushed, the
    // table lies at -2.
    lua_pop(L, 1);
    lua_pushcfunction(L, IndexTable);
    lua_pushvalue(L, -2);
    PushKey(L, key);
    if (!CallLuaProtected(L, 2, 1, key.name != nullptr ? key.name : "table entry")) {
        // A failed call leaves nothing behind, so nil is pushed to keep the rule of exactly one
        // new value.
        lua_pushnil(L);
    }
}

int ReadInt(lua_State* L, const EntryKey& key, int defaultValue) {
    PushEntry(L, key);
    int result = defaultValue;
    if (IsLuaIntegral(L, -1)) {
        const lua_Number value = lua_tonumber(L, -1);
        // The range is checked while the value is still floating point, since converting one
        // outside int is undefined: 3000000000 yields the default, as 2.5 does through the
        // integral test.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            result = static_cast<int>(value);
        }
    }
    lua_pop(L, 1);
    return result;
}

void ReadString(lua_State* L, const EntryKey& key, std::string& text) {
    PushEntry(L, key);
    // lua_isstring would also accept numbers; with lua_type a field holding 5 leaves the text as
    // it was.
    if (lua_type(L, -1) == LUA_TSTRING) {
        std::size_t length = 0;
        const char* bytes = lua_tolstring(L, -1, &length);
        text.assign(bytes, length);
    } else if (lua_isnil(L, -1)) {
        text.clear();
    }
    lua_pop(L, 1);
}

void CopyCut(std::string_view text, char* buffer, std::size_t capacity) {
    // The capacity must be at least 1, or the subtraction wraps. With capacity 4 and two
    // double-byte characters, the limit of 3 bytes falls inside the second, so 2 bytes are copied
    // and the zero goes to buffer[2].
    const std::size_t length = Talos::Utility::SjisPrefixLength(text, capacity - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void ReadStringInto(lua_State* L, const EntryKey& key, char* buffer, std::size_t capacity) {
    if (capacity == 0) {
        return;
    }
    PushEntry(L, key);
    if (lua_type(L, -1) == LUA_TSTRING) {
        std::size_t length = 0;
        const char* bytes = lua_tolstring(L, -1, &length);
        CopyCut(std::string_view(bytes, length), buffer, capacity);
    } else if (lua_isnil(L, -1)) {
        buffer[0] = '\0';
    }
    lua_pop(L, 1);
}

lua_Number ReadNumber(lua_State* L, const EntryKey& key) {
    PushEntry(L, key);
    const lua_Number value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

// The argument held to 32 bits and made whole by `toWhole`; 0 for a value that is no number.
std::int32_t WholeArgument(lua_State* L, int index, lua_Number (*toWhole)(lua_Number)) {
    const lua_Number value = lua_tonumber(L, index);
    // NaN has to be caught before the clamp: fmax ignores it and would answer the lowest bound.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr lua_Number kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr lua_Number kHighest = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast, which is undefined outside the range: 3000000000 and
    // infinity both become 2147483647.
    return static_cast<std::int32_t>(toWhole(std::fmin(std::fmax(value, kLowest), kHighest)));
}

}  // namespace

bool IsLuaIntegral(lua_State* L, int index) {
    if (lua_isnumber(L, index) == 0) {
        return false;
    }
    const lua_Number value = lua_tonumber(L, index);
    // Infinity equals its own rounding, so the finite test is what excludes it. 3 and the string
    // "3" pass, 3.5 fails.
    return std::isfinite(value) && value == std::round(value);
}

int GetLuaIntField(const char* name, lua_State* L, int defaultValue) {
    return ReadInt(L, {name, 0}, defaultValue);
}

int GetLuaIntAt(int index, lua_State* L, int defaultValue) {
    return ReadInt(L, {nullptr, index}, defaultValue);
}

void GetLuaStringField(const char* name, std::string& text, lua_State* L) {
    ReadString(L, {name, 0}, text);
}

void GetLuaStringAtString(int index, std::string& text, lua_State* L) {
    ReadString(L, {nullptr, index}, text);
}

void GetLuaStringFieldBuf(const char* name, lua_State* L, char* buffer, std::size_t capacity) {
    ReadStringInto(L, {name, 0}, buffer, capacity);
}

void GetLuaStringAt(int index, lua_State* L, char* buffer, std::size_t capacity) {
    ReadStringInto(L, {nullptr, index}, buffer, capacity);
}

void PushLuaField(const char* name, lua_State* L) {
    PushEntry(L, {name, 0});
}

void PushLuaAt(int index, lua_State* L) {
    PushEntry(L, {nullptr, index});
}

lua_Number GetLuaNumberField(const char* name, lua_State* L) {
    return ReadNumber(L, {name, 0});
}

lua_Number GetLuaNumberAt(int index, lua_State* L) {
    return ReadNumber(L, {nullptr, index});
}

bool GetLuaTruthField(const char* name, lua_State* L) {
    PushEntry(L, {name, 0});
    // By Lua's rule 0 and the empty string count as true.
    const bool truth = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return truth;
}

bool GetLuaBoolField(const char* name, lua_State* L, bool defaultValue) {
    PushEntry(L, {name, 0});
    const bool value = lua_isboolean(L, -1) ? lua_toboolean(L, -1) != 0 : defaultValue;
    lua_pop(L, 1);
    return value;
}

int GetLuaLength(lua_State* L) {
    if (lua_gettop(L) == 0 || !lua_istable(L, -1)) {
        return 0;
    }
    // lua_objlen ignores metamethods, and for a table with gaps it may answer any border rather
    // than the number of entries.
    return static_cast<int>(lua_objlen(L, -1));
}

std::unique_ptr<char[]> PopLuaStringCopy(lua_State* L) {
    if (lua_gettop(L) == 0) {
        return nullptr;
    }
    if (lua_isstring(L, -1) == 0) {
        lua_pop(L, 1);
        return nullptr;
    }
    std::size_t length = 0;
    // A number is turned into a string in its stack slot. The bytes are only sure to last until
    // the pop, so the copy is made first, with any embedded zeros.
    const char* bytes = lua_tolstring(L, -1, &length);
    auto copy = std::make_unique<char[]>(length + 1);
    std::memcpy(copy.get(), bytes, length);
    copy[length] = '\0';
    lua_pop(L, 1);
    return copy;
}

std::int32_t LuaIntArgument(lua_State* L, int index) {
    return WholeArgument(L, index, [](lua_Number value) { return std::trunc(value); });
}

std::int32_t LuaRoundedIntArgument(lua_State* L, int index) {
    // nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives
    // 4, where LuaIntArgument gives 2 and 3.
    return WholeArgument(L, index, [](lua_Number value) { return std::nearbyint(value); });
}
