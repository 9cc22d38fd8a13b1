#include "talos/Utility/ShiftJis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShiftJis, PrefixesEndBetweenWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::size_t expected;
    };
    const Case cases[] = {
        {"\x82\xa0\x82\xa2", 3, 2},  // two hiragana: the second does not fit
        {"\x82\xa0\x82\xa2", 4, 4},
        {"a\x82\xa0", 2, 1},         // a lead byte is never left without its second byte
        {"\xb1\xb2\xb3", 2, 2},      // half-width katakana are single bytes
        {"\xe0\x40\xfc\x40", 3, 2},  // the upper lead range
        {"\xa0\xfd\x80", 2, 2},      // 0xA0, 0xFD and 0x80 lead nothing
        {"ab\x82", 3, 3},            // a lead byte cut off at the very end counts alone
        {"abc", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Talos::Utility::SjisPrefixLength(c.text, c.maxBytes), c.expected)
            << testing::PrintToString(c.text) << " in " << c.maxBytes;
    }
}

}  // namespace
