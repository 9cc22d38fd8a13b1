#pragma once
// Helpers of the script suites: an opened manager and evaluation of small Lua expressions.

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "script/ScriptManager.h"

// Evaluates `expression` in L and answers tostring() of its value, or "error: <message>".
inline std::string EvalLua(lua_State* L, const std::string& expression) {
    const std::string chunk = "return tostring(" + expression + ")";
    if (luaL_loadstring(L, chunk.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
        std::string message = std::string("error: ") + lua_tostring(L, -1);
        lua_pop(L, 1);
        return message;
    }
    std::string result = lua_tostring(L, -1);
    lua_pop(L, 1);
    return result;
}

// A test with an open script manager.
class OpenScriptManager : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(manager.Open()); }

    lua_State* L() const { return manager.GetState(); }
    std::string Eval(const std::string& expression) const { return EvalLua(L(), expression); }
    void Run(const char* source) { ASSERT_TRUE(manager.RunChunk(source)) << source; }

    ScriptManager manager;
};
