#include "script/ScriptArg.h"

#include <utility>

#include "script/ScriptManager.h"

ScriptArg ScriptArg::OfBoolean(bool flag) {
    ScriptArg arg;
    arg.kind = ScriptArgKind::Boolean;
    arg.value.boolean = flag;
    return arg;
}

ScriptArg ScriptArg::OfNumber(double number) {
    ScriptArg arg;
    arg.kind = ScriptArgKind::Number;
    arg.value.number = number;
    return arg;
}

ScriptArg ScriptArg::OfString(std::string text) {
    ScriptArg arg;
    arg.kind = ScriptArgKind::String;
    arg.text = std::move(text);
    return arg;
}

ScriptArg ScriptArg::OfPointer(void* pointer) {
    ScriptArg arg;
    arg.kind = ScriptArgKind::LightUserdata;
    arg.value.pointer = pointer;
    return arg;
}

ScriptArg ScriptArg::OfInteger(std::int32_t integer) {
    ScriptArg arg;
    arg.kind = ScriptArgKind::Integer;
    arg.value.integer = integer;
    return arg;
}

namespace {

// Pushes one record; false for a kind that has no Lua value.
bool PushArgument(lua_State* L, const ScriptArg& arg) {
    switch (arg.kind) {
        case ScriptArgKind::Nil:
            lua_pushnil(L);
            return true;
        case ScriptArgKind::Boolean:
            lua_pushboolean(L, arg.value.boolean ? 1 : 0);
            return true;
        case ScriptArgKind::Number:
            lua_pushnumber(L, arg.value.number);
            return true;
        case ScriptArgKind::String:
            lua_pushlstring(L, arg.text.data(), arg.text.size());
            return true;
        case ScriptArgKind::LightUserdata:
            lua_pushlightuserdata(L, arg.value.pointer);
            return true;
        case ScriptArgKind::Integer:
            lua_pushinteger(L, arg.value.integer);
            return true;
    }
    return false;
}

}  // namespace

int PushLuaArguments(LuaCoroutine* coroutine, const std::vector<ScriptArg>& arguments) {
    if (coroutine == nullptr || lua_checkstack(coroutine->thread, static_cast<int>(arguments.size())) == 0) {
        return 0;
    }
    int pushed = 0;
    for (const ScriptArg& arg : arguments) {
        pushed += PushArgument(coroutine->thread, arg) ? 1 : 0;
    }
    return pushed;
}
