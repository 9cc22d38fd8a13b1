/*
 * Pushes ScriptArg records onto a coroutine's thread, resumes a Lua function with them and checks
 * which types and values arrive.
 */
#include "script/ScriptArg.h"

#include <gtest/gtest.h>

#include <vector>

#include "ScriptTestSupport.h"

namespace {

TEST_F(OpenScriptManager, PushedArgumentsReachAResumedSceneFunction) {
    Run("function scene(...) received = select('#', ...) .. ':'\n"
        "  for i = 1, select('#', ...) do received = received .. type((select(i, ...))) .. ',' end\n"
        "  first, second, third, fourth, fifth = ... end");
    LuaCoroutine* coroutine = manager.CreateCoroutine();
    // lua_resume expects the function below its arguments, so it goes onto the thread's stack
    // first.
    lua_getglobal(coroutine->thread, "scene");
    int marker = 0;
    ScriptArg unknown;
    unknown.kind = static_cast<ScriptArgKind>(5);
    const std::vector<ScriptArg> arguments = {
        ScriptArg::OfBoolean(true),    ScriptArg::OfNumber(2.5), unknown,     ScriptArg::OfString("text"),
        ScriptArg::OfPointer(&marker), ScriptArg::OfInteger(-7), ScriptArg(),
    };

    // Counting the record that pushed nothing would make the resume take the scene function itself
    // as an argument.
    const int pushed = PushLuaArguments(coroutine, arguments);
    // Seven records give six values, because the one with the unknown kind pushes nothing.
    EXPECT_EQ(pushed, 6);
    EXPECT_EQ(lua_resume(coroutine->thread, pushed), 0);
    EXPECT_EQ(Eval("received"), "6:boolean,number,string,userdata,number,nil,");
    // The skipped record leaves no gap: the string moves up to third place and the integer arrives
    // fifth.
    EXPECT_EQ(Eval("tostring(second) .. third .. fifth"), "2.5text-7");
    EXPECT_EQ(PushLuaArguments(nullptr, arguments), 0);
    manager.ReleaseCoroutine(coroutine);
}

}  // namespace
