#pragma once
// Arguments handed to a coroutine before it is resumed (a story scene's function and its values).

#include <cstdint>
#include <lua.hpp>
#include <string>
#include <utility>
#include <vector>

struct LuaCoroutine;

enum class ScriptArgKind : std::int32_t {
    Nil = 0,
    Boolean = 1,
    Number = 2,
    String = 3,
    LightUserdata = 8,
    Integer = 9,
};

struct ScriptArg {
    ScriptArgKind kind = ScriptArgKind::Nil;
    union {
        bool boolean;
        double number;
        void* pointer;
        std::int32_t integer;
    } value{};
    std::string text;

    static ScriptArg OfBoolean(bool flag) { return {ScriptArgKind::Boolean, {.boolean = flag}, {}}; }
    static ScriptArg OfNumber(double number) { return {ScriptArgKind::Number, {.number = number}, {}}; }
    static ScriptArg OfString(std::string text) { return {ScriptArgKind::String, {}, std::move(text)}; }
    static ScriptArg OfPointer(void* pointer) {
        return {ScriptArgKind::LightUserdata, {.pointer = pointer}, {}};
    }
    static ScriptArg OfInteger(std::int32_t integer) {
        return {ScriptArgKind::Integer, {.integer = integer}, {}};
    }
};

// Pushes each record on the coroutine's thread by its kind (a record of any other kind pushes
// nothing) and answers the number of values pushed, which is what a resume must be given. Pushes
// nothing and answers 0 for a null coroutine or when the thread's stack cannot grow by that many.
int PushLuaArguments(LuaCoroutine* coroutine, const std::vector<ScriptArg>& arguments);
