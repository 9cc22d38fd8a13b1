/*
 * Checks that decoding stops at padding or a foreign character and keeps the whole bytes so far.
 */
#include "talos/Utility/Base64.h"

#include <gtest/gtest.h>

using Talos::Utility::DecodeBase64;

TEST(Base64, DecodesUntilTheFirstCharacterOutsideTheAlphabet) {
    const struct {
        // QU* yields 12 bits: one byte, A, with 4 bits dropped.
        const char* text;
        const char* bytes;
    } cases[] = {
        {"QUJD", "ABC"}, {"QUI=", "AB"},   {"QUI", "AB"},  {"QU*JD", "A"},
        {"Q", ""},       {"", ""},         {"QUJDRA", "ABCD"}, {"YWJjZA==", "abcd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeBase64(c.text), c.bytes) << c.text;
    }
    EXPECT_EQ(DecodeBase64("////"), std::string("\xFF\xFF\xFF", 3));
}
