/*
 * Runs Lua functions in protected mode and turns a failure into a reported text. CallLuaProtected
 * places AddTraceback beneath the function, so the trace is built while the failing frames are
 * still on the call stack; the finished text goes to ReportScriptError, which writes it and keeps
 * it for LastScriptError. That last text is shared by all threads under a mutex.
 */
#include "script/LuaCall.h"

#include <mutex>
#include <string>

#include "platform/Text.h"

namespace {

constexpr int kTracebackLevels = 16;

struct LastError {
    std::mutex mutex;
    std::string line;
};

LastError& TheLastError() {
    static LastError last;
    return last;
}

// Message handler of the protected calls: the error message followed by the active Lua functions.
// The base library has no debug table, so the traceback is built here from the debug interface.
int AddTraceback(lua_State* L) {
    // lua_concat raises an error on a plain table, so a message that is neither string nor number
    // is first replaced by a description.
    if (lua_type(L, 1) != LUA_TSTRING && lua_type(L, 1) != LUA_TNUMBER) {
        lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        lua_replace(L, 1);
    }
    lua_settop(L, 1);
    lua_pushliteral(L, "\nstack traceback:");
    lua_Debug frame;
    // Level 0 is this handler itself, so the trace starts at 1.
    int level = 1;
    for (; level <= kTracebackLevels && lua_getstack(L, level, &frame) != 0; ++level) {
        lua_getinfo(L, "Sln", &frame);
        if (frame.currentline > 0) {
            lua_pushfstring(L, "\n\t%s:%d:", frame.short_src, frame.currentline);
        } else {
            lua_pushfstring(L, "\n\t%s:", frame.short_src);
        }
        lua_pushfstring(L, " in %s", frame.name != nullptr ? frame.name : frame.what);
        lua_concat(L, 3);
    }
    if (lua_getstack(L, level, &frame) != 0) {
        lua_pushliteral(L, "\n\t...");
        lua_concat(L, 2);
    }
    lua_concat(L, 2);
    return 1;
}

}  // namespace

bool CallLuaProtected(lua_State* L, int argumentCount, int resultCount, std::string_view context) {
    // The function's own index, where the handler goes in: with 5 values on the stack and 2
    // arguments it is 3, and the function moves up to 4.
    const int handler = lua_gettop(L) - argumentCount;
    lua_pushcfunction(L, AddTraceback);
    lua_insert(L, handler);
    const int status = lua_pcall(L, argumentCount, resultCount, handler);
    lua_remove(L, handler);
    if (status == 0) {
        return true;
    }
    std::size_t length = 0;
    const char* message = lua_tolstring(L, -1, &length);
    // The view points into a string Lua owns, so it is reported before the pop.
    ReportScriptError(context, message != nullptr ? std::string_view(message, length) : "(no message)");
    lua_pop(L, 1);
    return false;
}

void ReportScriptError(std::string_view context, std::string_view message) {
    std::string line(context);
    line += ": ";
    line += message;
    platform::WriteErrorLine(line);
    LastError& last = TheLastError();
    std::lock_guard lock(last.mutex);
    last.line = std::move(line);
}

std::string LastScriptError() {
    LastError& last = TheLastError();
    std::lock_guard lock(last.mutex);
    return last.line;
}
