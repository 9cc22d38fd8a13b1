/*
 * Checks the Lua commands rand and key_reset against game services supplied by the test. The
 * fixture passes LuaCommand a generator with scripted draws and a callback that counts key resets;
 * the tests then evaluate Lua calls and compare the text of the results.
 */
#include "script/LuaCommand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>

#include "ScriptTestSupport.h"

namespace {

// A generator that hands out the draws a test lists.
class ScriptedRandom final : public Talos::Random::ITalosRandomGenerator {
public:
    void Seed(std::uint32_t) override {}
    std::uint32_t GetSeed() const override { return 0; }
    std::uint32_t Next() override {
        const std::uint32_t draw = draws.empty() ? 0 : draws.front();
        if (!draws.empty()) {
            draws.pop_front();
        }
        return draw;
    }

    std::deque<std::uint32_t> draws;
};

class LuaCommandTable : public OpenScriptManager {
protected:
    void SetUp() override {
        OpenScriptManager::SetUp();
        LuaCommand::SetGameServices({&random, [this] { ++keyResets; }});
    }
    // The services refer to members of this fixture, so they are withdrawn before those members
    // are destroyed.
    void TearDown() override { LuaCommand::SetGameServices({}); }

    ScriptedRandom random;
    int keyResets = 0;
};

TEST_F(LuaCommandTable, RandFollowsItsArgumentRules) {
    struct Case {
        const char* call;
        std::deque<std::uint32_t> draws;
        const char* expected;
    };
    // For bounds lo and hi the result is lo + draw mod (hi - lo + 1). A single argument n means
    // the bounds 1 and n, and three arguments give -1.
    const Case cases[] = {
        {"Lua.rand()", {0x80000000u}, "-2147483648"},  // the raw draw read as signed
        {"Lua.rand()", {7}, "7"},
        {"Lua.rand(1)", {12345}, "1"},
        {"Lua.rand(0)", {0}, "0"},  // 1 .. 0 swaps to 0 .. 1
        {"Lua.rand(0)", {1}, "1"},
        {"Lua.rand(6)", {10}, "5"},    // 1 + 10 mod 6
        {"Lua.rand(3, 5)", {4}, "4"},  // 3 + 4 mod 3
        {"Lua.rand(5, 3)", {4}, "4"},  // bounds in either order
        {"Lua.rand(2.9)", {1}, "2"},   // 1 + 1 mod 2 (the bound truncated to 2)
        {"Lua.rand(1, 2, 3)", {0}, "-1"},
    };
    for (const Case& c : cases) {
        // Replacing the whole list drops a draw the previous case left unused, which would
        // otherwise shift this result.
        random.draws = c.draws;
        EXPECT_EQ(Eval(c.call), c.expected) << c.call;
    }
}

TEST_F(LuaCommandTable, WithoutTheGameServicesRandAnswersMinusOneAndKeyResetDoesNothing) {
    LuaCommand::SetGameServices({});
    EXPECT_EQ(Eval("Lua.rand(10)"), "-1");
    // select('#', ...) counts the returned values, so 0 means nothing is returned, not even nil.
    EXPECT_EQ(Eval("select('#', Lua.key_reset())"), "0");
}

TEST_F(LuaCommandTable, KeyResetSwallowsTheHeldKeys) {
    EXPECT_EQ(Eval("select('#', Lua.key_reset())"), "0");
    EXPECT_EQ(keyResets, 1);
}

}  // namespace
