/*
 * Turns argument records into Lua values on a coroutine's stack, in vector order, counting those
 * that PushArgument really pushed.
 */
#include "script/ScriptArg.h"

#include "script/ScriptManager.h"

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
            // The explicit length keeps zero bytes inside the text.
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
    // Room for all records is reserved before the first push, so a refusal leaves the stack as it
    // was.
    if (coroutine == nullptr || lua_checkstack(coroutine->thread, static_cast<int>(arguments.size())) == 0) {
        return 0;
    }
    int pushed = 0;
    for (const ScriptArg& arg : arguments) {
        // Nil counts as a value, an unknown kind does not: Number, an unlisted kind and Nil give
        // 2.
        pushed += PushArgument(coroutine->thread, arg) ? 1 : 0;
    }
    return pushed;
}
