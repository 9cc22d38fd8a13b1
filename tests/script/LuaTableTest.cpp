/*
 * Checks the C++ helpers that read fields and entries of a Lua table, using values built from Lua
 * expressions. Push leaves a value on top of the stack, the readers look at it there, and the
 * stack must be as high afterwards as before. PopLuaStringCopy is the exception, since it removes
 * the value it reads. Integer readers fall back to a default from the caller, while string readers
 * assign, clear or keep the caller's text according to the type found.
 */
#include "script/LuaTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ScriptTestSupport.h"

using ::testing::HasSubstr;

namespace {

class TableReaders : public OpenScriptManager {
protected:
    // Pushes the value of a Lua expression, the way a loader pushes the table it reads.
    void Push(const std::string& expression) {
        // The added return makes the expression a chunk whose single result lua_pcall leaves on
        // the stack.
        const std::string chunk = "return " + expression;
        ASSERT_EQ(luaL_loadstring(L(), chunk.c_str()), 0);
        ASSERT_EQ(lua_pcall(L(), 0, 1, 0), 0);
    }
};

// 1e12 is whole but too large for a 32-bit int, and 1/0 and 0/0 produce infinity and NaN.
const char* const kFields =
    "{ whole = 7, text_number = '7', hex = '0x10', half = 2.5, word = 'abc', flag = true, negative = -3,"
    "  huge = 1e12, infinite = 1/0, not_a_number = 0/0, [1] = 5, [2] = 'x' }";

TEST_F(TableReaders, IntegerReadersTakeOnlyWholeNumbersInRange) {
    Push(kFields);
    const std::pair<const char*, int> cases[] = {
        {"whole", 7}, {"text_number", 7}, {"hex", 16},  {"negative", -3}, {"half", -1},         {"word", -1},
        {"flag", -1}, {"missing", -1},    {"huge", -1}, {"infinite", -1}, {"not_a_number", -1},
    };
    for (const auto& [field, expected] : cases) {
        // -1 is the default, so refused and missing fields look alike. The negative field holds -3
        // so that it can be told from a refusal.
        EXPECT_EQ(GetLuaIntField(field, L(), -1), expected) << field;
    }
    EXPECT_EQ(GetLuaIntAt(1, L(), -1), 5);
    EXPECT_EQ(GetLuaIntAt(2, L(), -1), -1);
    EXPECT_EQ(GetLuaIntAt(3, L(), -1), -1);
    EXPECT_EQ(lua_gettop(L()), 1);  // only the table is left
}

TEST_F(TableReaders, TheIntegralTestAcceptsWholeNumbersAndTheirTexts) {
    // Infinity equals its own floor, so a test for a fractional part alone would accept 1/0.
    const std::pair<const char*, bool> cases[] = {
        {"7", true},    {"'7'", true},   {"-0", true},   {"2.5", false},
        {"'x'", false}, {"true", false}, {"1/0", false}, {"nil", false},
    };
    for (const auto& [expression, expected] : cases) {
        Push(expression);
        EXPECT_EQ(IsLuaIntegral(L(), -1), expected) << expression;
        lua_pop(L(), 1);
    }
}

TEST_F(TableReaders, StringReadersAssignStringsClearOnNilAndKeepOtherwise) {
    // A nil in a table constructor stores nothing, so `gone` reads like a name that was never
    // written.
    Push("{ name = 'abc', gone = nil, flag = true, number = 5, [1] = 'first' }");
    const std::pair<const char*, const char*> cases[] = {
        {"name", "abc"},
        {"gone", ""},
        {"flag", "old"},
        {"number", "old"},
    };
    for (const auto& [field, expected] : cases) {
        std::string text = "old";
        GetLuaStringField(field, text, L());
        // The number 5 leaves "old" in place although Lua could convert it: a number is not taken
        // as a string here.
        EXPECT_EQ(text, expected) << field;
    }
    std::string text;
    GetLuaStringAtString(1, text, L());
    EXPECT_EQ(text, "first");
    EXPECT_EQ(lua_gettop(L()), 1);
}

// A string longer than the caller's buffer must neither overrun it nor split a two-byte character.
TEST_F(TableReaders, BufferReadersCutAtAWholeShiftJisCharacter) {
    Push("{ short = 'abc', kana = 'あい', mixed = 'aあ', gone = nil, flag = true, [1] = 'いろは' }");
    struct Case {
        const char* field;
        std::size_t capacity;
        const char* expected;
    };
    // The capacity includes the terminator, and a kana takes two bytes. In 4 bytes the second kana
    // would have room for one byte, so it is dropped whole; in 3 bytes 'a' fits but the kana after
    // it does not.
    const Case cases[] = {
        {"short", 8, "abc"}, {"short", 3, "ab"}, {"kana", 5, "あい"}, {"kana", 4, "あ"},   {"mixed", 3, "a"},
        {"kana", 1, ""},     {"gone", 8, ""},    {"flag", 8, "old"},  {"short", 0, "old"},
    };
    for (const Case& c : cases) {
        // The initial text tells an untouched buffer from a cleared one: a boolean or a capacity
        // of 0 leaves "old", nil empties it.
        char buffer[8] = "old";
        GetLuaStringFieldBuf(c.field, L(), buffer, c.capacity);
        EXPECT_STREQ(buffer, c.expected) << c.field << " in " << c.capacity;
    }
    // Five bytes hold two kana and the terminator, so the third is cut off.
    char event[5];
    GetLuaStringAt(1, L(), event);
    EXPECT_STREQ(event, "いろ");
    EXPECT_EQ(lua_gettop(L()), 1);
}

TEST_F(TableReaders, ReadersOfSomethingElseThanATableReadAMissingEntry) {
    EXPECT_EQ(GetLuaIntField("any", L(), 4), 4);  // empty stack
    Push("'not a table'");
    std::string text = "kept";
    GetLuaStringField("any", text, L());
    char buffer[4] = "old";
    GetLuaStringFieldBuf("any", L(), buffer);
    EXPECT_EQ(GetLuaIntAt(1, L(), 4), 4);
    EXPECT_EQ(text, "");  // a missing entry reads as nil
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(lua_gettop(L()), 1);
}

TEST_F(TableReaders, TablesWithMetatablesAreReadThroughThemAndTheirErrorsAreReported) {
    Push(
        "setmetatable({}, { __index = function(t, key) if key == 'fails' then error('bad index') end "
        "return 9 end })");
    // The table itself is empty, so 9 can come from __index alone; a raw read would give the
    // default.
    EXPECT_EQ(GetLuaIntField("inherited", L(), -1), 9);
    testing::internal::CaptureStderr();
    // The error from the metamethod must not escape to the caller: it ends as the default plus a
    // message on stderr.
    EXPECT_EQ(GetLuaIntField("fails", L(), -1), -1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("bad index"));
    EXPECT_EQ(lua_gettop(L()), 1);
}

TEST_F(TableReaders, PopLuaStringCopyCopiesStringsAndNumbersAndAlwaysPops) {
    Push("'abc'");
    // The caller owns the copy, because Lua may free its own string once it has been popped.
    std::unique_ptr<char[]> copy = PopLuaStringCopy(L());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy.get(), "abc");
    Push("42");
    EXPECT_STREQ(PopLuaStringCopy(L()).get(), "42");
    Push("{}");
    // A table has no text to copy, yet it is popped all the same, as the stack height shows.
    EXPECT_EQ(PopLuaStringCopy(L()), nullptr);
    EXPECT_EQ(lua_gettop(L()), 0);
    // With an empty stack there is nothing to pop, and the answer is null again.
    EXPECT_EQ(PopLuaStringCopy(L()), nullptr);
}

}  // namespace
