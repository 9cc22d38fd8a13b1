#include "script/ShiftJisSource.h"

#include <gtest/gtest.h>

#include <string>

#include "ScriptTestSupport.h"

namespace {

// Regression: a name whose Shift-JIS holds the byte 0x5C (ソ is 0x83 0x5C) lost that byte when a
// script's quoted string was compiled, and showed as other characters.
TEST_F(OpenScriptManager, QuotedShiftJisTextReachesTheScriptWhole) {
    Run("name = \"ソルヴィナ\" other = '表示' long = [[能力]]");
    EXPECT_EQ(Eval("name"), std::string("ソルヴィナ"));
    EXPECT_EQ(Eval("other"), std::string("表示"));
    EXPECT_EQ(Eval("long"), std::string("能力"));
    Run("escaped = \"a\\\\b\\n\"");
    EXPECT_EQ(Eval("escaped"), std::string("a\\b\n")) << "the script's own escapes keep their meaning";
}

TEST(ShiftJisSource, OnlyTheSecondBytesInsideQuotedStringsAreDoubled) {
    const struct {
        std::string source;
        std::string expected;
    } cases[] = {
        {"x = \"\x83\x5C\"", "x = \"\x83\x5C\x5C\""},
        {"x = '\x95\x5C\x83\x5C'", "x = '\x95\x5C\x5C\x83\x5C\x5C'"},
        {"x = \"\\\"\x83\x5C\"", "x = \"\\\"\x83\x5C\x5C\""},      // an escaped quote stays inside
        {"x = [[\x83\x5C]]", "x = [[\x83\x5C]]"},                  // long strings take no escapes
        {"x = [==[\x83\x5C]]\"]==]", "x = [==[\x83\x5C]]\"]==]"},  // nor do their quotes open one
        {"-- \x83\x5C \"\n", "-- \x83\x5C \"\n"},                  // a comment's quote opens nothing
        {"--[[\x83\x5C\n\"]] y = \"\x83\x5C\"", "--[[\x83\x5C\n\"]] y = \"\x83\x5C\x5C\""},
        {"x = \"\x83", "x = \"\x83"},  // cut in the middle of a character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProtectShiftJisBackslashes(c.source), c.expected) << c.source;
    }
}

}  // namespace
