#pragma once
// Readers of script tables. Each reads one entry of the table at the top of the stack and pops only
// what it pushed. A top that is no table, or a lookup that raises an error (reported), reads as a
// missing entry; nothing here ends the process on a badly formed script.

#include <cstddef>
#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <string>

// True when the value at `index` is a number, or a string convertible to one, that equals its
// rounding to the nearest integer (and is finite). Stock Lua 5.1 has no such test.
bool IsLuaIntegral(lua_State* L, int index);

// The field as an integer when it is an integral number within 32 bits, else `defaultValue`.
int GetLuaIntField(const char* name, lua_State* L, int defaultValue);
// The same for the entry at integer key `index`.
int GetLuaIntAt(int index, lua_State* L, int defaultValue);

// The argument at the stack index as a 32-bit integer: truncated, clamped to the range, 0 for a
// value that is no number.
std::int32_t LuaIntArgument(lua_State* L, int index);
// The same rounded to the nearest integer (halves to even), as Lua's own integer conversion does.
std::int32_t LuaRoundedIntArgument(lua_State* L, int index);

// A string field is assigned to `text`, nil empties it, any other type leaves it unchanged.
void GetLuaStringField(const char* name, std::string& text, lua_State* L);
// The same for the entry at integer key `index`.
void GetLuaStringAtString(int index, std::string& text, lua_State* L);

// A string field is copied into `buffer` with its terminating zero, cut at the last whole
// Shift-JIS character that leaves room for the zero; nil stores an empty string; any other type,
// or a capacity of 0, leaves the buffer unchanged.
void GetLuaStringFieldBuf(const char* name, lua_State* L, char* buffer, std::size_t capacity);
// The same for the entry at integer key `index`.
void GetLuaStringAt(int index, lua_State* L, char* buffer, std::size_t capacity);

template <std::size_t N>
void GetLuaStringFieldBuf(const char* name, lua_State* L, char (&buffer)[N]) {
    GetLuaStringFieldBuf(name, L, buffer, N);
}
template <std::size_t N>
void GetLuaStringAt(int index, lua_State* L, char (&buffer)[N]) {
    GetLuaStringAt(index, L, buffer, N);
}

// Pushes the field (or the entry at integer key `index`) of the table at the top of the stack; nil
// when the top is no table or the lookup raises an error (reported). The caller pops it.
void PushLuaField(const char* name, lua_State* L);
void PushLuaAt(int index, lua_State* L);

// The field by Lua's number conversion (a number, or a string that reads as one); 0 for any other
// value.
lua_Number GetLuaNumberField(const char* name, lua_State* L);
lua_Number GetLuaNumberAt(int index, lua_State* L);
// The field's Lua truth: false for nil and false, true for anything else.
bool GetLuaTruthField(const char* name, lua_State* L);
// The field when it is a boolean, else `defaultValue`.
bool GetLuaBoolField(const char* name, lua_State* L, bool defaultValue);
// The length operator's value of the table at the top of the stack; 0 when the top is no table.
int GetLuaLength(lua_State* L);

// A new zero-terminated copy of the top value when it is a string or a number, else null; the top
// value is popped either way (nothing happens on an empty stack).
std::unique_ptr<char[]> PopLuaStringCopy(lua_State* L);
