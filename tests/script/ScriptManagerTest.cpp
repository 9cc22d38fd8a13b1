/*
 * Follows a ScriptManager from opening a restricted Lua state through running chunks, calling
 * phase functions, handing out coroutines and binding command sets to closing. Many tests use the
 * shared fixture, whose manager is already open; those concerned with the time before, during or
 * after Open create their own. Command sets are added before Open, which calls Register on them in
 * turn; `bound` records those calls, and Fetch finds the set again from the Lua state. Closing
 * drops the command sets along with the state.
 */
#include "script/ScriptManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScriptTestSupport.h"

using ::testing::HasSubstr;

namespace {

TEST_F(OpenScriptManager, GivesScriptsOnlyTheSandboxedBaseLibraryAndTheLuaTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"select('#', print('not shown'))", "0"},
        {"loadfile", "nil"},
        {"dofile", "nil"},
        {"newproxy", "nil"},
        {"io", "nil"},
        {"os", "nil"},
        {"string", "nil"},
        {"debug", "nil"},
        {"package", "nil"},
        {"require", "nil"},
        {"table", "nil"},
        {"type(coroutine.create)", "function"},
        {"type(pcall)", "function"},
        {"type(Lua.rand)", "function"},
        {"type(Lua.key_reset)", "function"},
        {"type(Lua.CoroutineData)", "table"},
    };
    for (const auto& [expression, expected] : cases) {
        EXPECT_EQ(Eval(expression), expected) << expression;
    }
    // The table library is missing until this call, which is why the list above still expects nil
    // for it.
    ASSERT_TRUE(manager.OpenTableLibrary());
    EXPECT_EQ(Eval("table.concat({1, 2}, ',')"), "1,2");
}

TEST_F(OpenScriptManager, OpeningTwiceFailsAndKeepsTheState) {
    lua_State* state = L();
    Run("kept = 1");
    EXPECT_FALSE(manager.Open());
    EXPECT_EQ(manager.GetState(), state);
    EXPECT_EQ(Eval("kept"), "1");
}

// Lua 5.1 runs precompiled chunks without verifying them, so a crafted chunk could corrupt memory.
TEST_F(OpenScriptManager, RefusesPrecompiledChunksFromEveryLoader) {
    // A separate plain state compiles the chunk, since the manager's state is the one that has to
    // refuse it.
    lua_State* compiler = luaL_newstate();
    ASSERT_EQ(luaL_loadstring(compiler, "compiled = 1"), 0);
    std::string bytecode;
    lua_dump(
        compiler,
        [](lua_State*, const void* bytes, size_t size, void* out) {
            // lua_dump may deliver the chunk in several pieces, so they are appended. Returning 0
            // tells it to go on.
            static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
            return 0;
        },
        &bytecode);
    lua_close(compiler);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager.RunChunk(bytecode, "=compiled.lua"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("precompiled chunks are refused"));

    // The length is passed along because bytecode contains zero bytes, and a C string would end at
    // the first one.
    lua_pushlstring(L(), bytecode.data(), bytecode.size());
    lua_setglobal(L(), "bytecode");
    // On failure loadstring returns nil and a message; select(2, ...) keeps the message.
    EXPECT_THAT(Eval("select(2, loadstring(bytecode))"), HasSubstr("precompiled chunks are refused"));
    // load calls its reader until it returns nil, so the function clears the global to hand the
    // chunk over just once. This uses up `bytecode`, so the loadstring check has to come first.
    EXPECT_THAT(Eval("select(2, load(function() local b = bytecode; bytecode = nil; return b end))"),
                HasSubstr("precompiled chunks are refused"));
    // Had one of the loaders run the chunk, this global would be 1.
    EXPECT_EQ(Eval("compiled"), "nil");
    // Source text must still load through the same function.
    EXPECT_EQ(Eval("loadstring('return 5')()"), "5");
}

TEST_F(OpenScriptManager, ChunksKeepTheirGlobalsAndFailuresAreReportedAndSurvived) {
    Run("function phase() return 'first' end");
    Run("other = 2");  // a later chunk that defines no phase function leaves the earlier one
    EXPECT_EQ(Eval("phase()"), "first");

    testing::internal::CaptureStderr();
    // One chunk fails to compile and the other fails while running; both must give false and a
    // report. The leading = makes Lua use the rest of the name as it stands in its messages.
    EXPECT_FALSE(manager.RunChunk("this is not lua", "=broken.lua"));
    EXPECT_FALSE(manager.RunChunk("local function fail() error('boom') end\nfail()", "=failing.lua"));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, HasSubstr("broken.lua"));
    EXPECT_THAT(report, HasSubstr("failing.lua:1: boom"));
    EXPECT_THAT(report, HasSubstr("stack traceback:"));

    Run("after = phase() .. other");
    EXPECT_EQ(Eval("after"), "first2");
}

TEST_F(OpenScriptManager, PhaseFunctionsRunWhenDefinedAndFailuresAreSkipped) {
    Run("calls = 0\n"
        "function setup_flags() calls = calls + 1 end\n"
        "not_a_function = 3\n"
        "function prologue() error('script fault') end\n"
        "function waits() coroutine.yield() end");
    LuaCoroutine* floor = manager.CreateCoroutine();
    ASSERT_NE(floor, nullptr);

    EXPECT_TRUE(CallLuaGlobalIfFunction(floor, "setup_flags"));
    // A missing name, or a global that is no function, counts as success, so a script may leave a
    // phase out.
    EXPECT_TRUE(CallLuaGlobalIfFunction(floor, "missing_phase"));
    EXPECT_TRUE(CallLuaGlobalIfFunction(floor, "not_a_function"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CallLuaGlobalIfFunction(floor, "prologue"));
    // The phase is called and not resumed, so a yield inside it is an error and the phase counts
    // as failed.
    EXPECT_FALSE(CallLuaGlobalIfFunction(floor, "waits"));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, HasSubstr("prologue: "));
    EXPECT_THAT(report, HasSubstr("script fault"));
    EXPECT_THAT(report, HasSubstr("yield"));

    // The same thread must still work after two failed phases.
    EXPECT_TRUE(CallLuaGlobalIfFunction(floor, "setup_flags"));
    EXPECT_EQ(Eval("calls"), "2");
    // Neither the finished nor the failed calls may leave values behind on the thread's stack.
    EXPECT_EQ(lua_gettop(floor->thread), 0);
    manager.ReleaseCoroutine(floor);
}

TEST_F(OpenScriptManager, CoroutineIndexesGrowAndAReleasedIndexWaitsForTheSearch) {
    std::vector<LuaCoroutine*> coroutines;
    for (int i = 0; i < 3; ++i) {
        coroutines.push_back(manager.CreateCoroutine());
        EXPECT_EQ(coroutines.back()->index, i);
    }
    EXPECT_EQ(Eval("type(Lua.CoroutineData[1])"), "thread");
    manager.ReleaseCoroutine(coroutines[1]);
    EXPECT_EQ(Eval("Lua.CoroutineData[1]"), "nil");
    LuaCoroutine* fourth = manager.CreateCoroutine();
    // Index 1 is free again, yet the new coroutine gets 3: a released index is not handed out at
    // once.
    EXPECT_EQ(fourth->index, 3);

    // The registry holds the threads for the manager even when a script drops the `Lua` table.
    Run("Lua = nil");
    // A full collection frees threads that Lua can no longer reach. The pointers in `coroutines`
    // do not count as references, so without the registry the checks below would touch freed
    // threads.
    lua_gc(L(), LUA_GCCOLLECT, 0);
    LuaCoroutine* fifth = manager.CreateCoroutine();
    EXPECT_EQ(fifth->index, 4);
    for (LuaCoroutine* coroutine : {coroutines[0], coroutines[2], fourth, fifth}) {
        EXPECT_EQ(lua_status(coroutine->thread), 0);
        manager.ReleaseCoroutine(coroutine);
    }
    // Releasing null must be accepted without effect.
    manager.ReleaseCoroutine(nullptr);
}

TEST(ScriptManager, ClosingFreesTheSetsAndReopeningStartsCoroutinesAtZeroStillSandboxed) {
    ScriptManager manager;
    // Before Open there is no Lua state to create a thread in, and the answer is null.
    EXPECT_EQ(manager.CreateCoroutine(), nullptr);
    ASSERT_TRUE(manager.Open());
    // Uses up index 0 in the first state, so that getting 0 again after reopening shows the count
    // has started over.
    manager.ReleaseCoroutine(manager.CreateCoroutine());
    manager.Close();
    EXPECT_FALSE(manager.IsOpen());
    EXPECT_EQ(manager.GetCommandCount(), 0);

    ASSERT_TRUE(manager.Open());
    LuaCoroutine* coroutine = manager.CreateCoroutine();
    EXPECT_EQ(coroutine->index, 0);
    EXPECT_EQ(EvalLua(manager.GetState(), "loadfile"), "nil");
    EXPECT_EQ(EvalLua(manager.GetState(), "type(Lua.CoroutineData)"), "table");
    manager.ReleaseCoroutine(coroutine);
}

// Command sets that record their binding, each class with a global of its own.
std::vector<std::string> bound;

// Each N makes a separate type with its own kName, so one template supplies all the sets. The
// names start at Set1 for N = 0, so N = 14 is Set15.
template <int N>
class NumberedCommand final : public ScriptCommandBase<NumberedCommand<N>> {
public:
    static constexpr const char* kNames[] = {"Set1",  "Set2",  "Set3",  "Set4",  "Set5",  "Set6",
                                             "Set7",  "Set8",  "Set9",  "Set10", "Set11", "Set12",
                                             "Set13", "Set14", "Set15", "Set16"};
    static constexpr const char* kName = kNames[N];

    // Passing false makes a set that refuses to register.
    explicit NumberedCommand(bool registers = true) : registers_(registers) {}
    bool Register(lua_State*) override {
        // Recorded before the answer is given, so a refusing set shows up in `bound` as well.
        bound.push_back(kName);
        return registers_;
    }
    static NumberedCommand* FetchFrom(lua_State* L) { return NumberedCommand::Fetch(L); }

private:
    bool registers_;
};

// Adds sets 1 .. n and answers how many were accepted.
template <int... N>
int AddNumberedCommands(ScriptManager& manager, std::integer_sequence<int, N...>) {
    // The braces turn each bool into 0 or 1, and the fold adds them up to the number of accepted
    // sets.
    return (int{manager.AddCommand(std::make_unique<NumberedCommand<N>>())} + ...);
}

TEST(ScriptManager, HoldsSixteenCommandSetsAndBindsThemInOrder) {
    // `bound` is shared by the tests of this process, so names from an earlier test are removed
    // first.
    bound.clear();
    ScriptManager manager;
    EXPECT_EQ(AddNumberedCommands(manager, std::make_integer_sequence<int, 15>()), 15);
    EXPECT_FALSE(manager.AddCommand(std::make_unique<NumberedCommand<15>>()));
    EXPECT_FALSE(manager.AddCommand(nullptr));
    // Fifteen sets were accepted here, and the manager holds one of its own at index 0. That makes
    // 16, and it is why Set1 is found at index 1 below.
    EXPECT_EQ(manager.GetCommandCount(), 16);
    ASSERT_TRUE(manager.Open());

    ASSERT_EQ(bound.size(), 15u);
    EXPECT_EQ(bound.front(), "Set1");
    EXPECT_EQ(bound.back(), "Set15");
    EXPECT_EQ(NumberedCommand<0>::FetchFrom(manager.GetState()), manager.GetCommand(1));
    EXPECT_EQ(NumberedCommand<14>::FetchFrom(manager.GetState()), manager.GetCommand(15));
    EXPECT_EQ(NumberedCommand<15>::FetchFrom(manager.GetState()), nullptr);  // the 17th set was never added

    // Regression: the objects stood in globals, so a script could hand one set's object to another's
    // handlers. No script sees them now, and nothing it stores under a set's name reaches a handler.
    EXPECT_EQ(EvalLua(manager.GetState(), "type(Set1)"), "nil");
    // Lua needs no separator here: Set1 = Set2 is followed by Set2 = {}.
    ASSERT_TRUE(manager.RunChunk("Set1 = Set2 Set2 = {}"));
    EXPECT_EQ(NumberedCommand<0>::FetchFrom(manager.GetState()), manager.GetCommand(1));
    EXPECT_EQ(NumberedCommand<1>::FetchFrom(manager.GetState()), manager.GetCommand(2));
}

TEST(ScriptManager, ACommandSetThatFailsToRegisterClosesTheManager) {
    bound.clear();
    ScriptManager manager;
    manager.AddCommand(std::make_unique<NumberedCommand<0>>(false));
    manager.AddCommand(std::make_unique<NumberedCommand<1>>());
    EXPECT_FALSE(manager.Open());
    EXPECT_FALSE(manager.IsOpen());
    // A failed Open ends like Close: the sets are gone too, including the second one, which had
    // not refused.
    EXPECT_EQ(manager.GetCommandCount(), 0);
    // Set1 was asked and refused; Set2 is absent because Open stops at the first refusal.
    EXPECT_EQ(bound, std::vector<std::string>{"Set1"});
}

}  // namespace
