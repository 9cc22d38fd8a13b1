// The user's name as the name of one folder of the save tree.
#include "platform/UserName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* given;
    std::optional<std::string> folder;
};

class SanitisedNames : public ::testing::TestWithParam<NameCase> {};

// Regression: a name holding separators, "..", or control characters could move the save folder out of
// "save/" or name a folder the system refuses; each such byte is replaced, so the name stays one
// folder below "save/".
TEST_P(SanitisedNames, StayOnePlainFolderName) {
    EXPECT_EQ(platform::SanitiseUserName(GetParam().given), GetParam().folder) << GetParam().given;
}

INSTANTIATE_TEST_SUITE_P(Names, SanitisedNames,
                         ::testing::Values(NameCase{"player", "player"}, NameCase{"", std::nullopt},
                                           NameCase{"a/b", "a_b"}, NameCase{"..\\..\\etc", "______etc"},
                                           NameCase{"..", "__"}, NameCase{".", "_"},
                                           NameCase{"x...y", "x__.y"}, NameCase{"tab\there", "tab_here"},
                                           NameCase{"bell\x7f", "bell_"}, NameCase{".hidden", ".hidden"},
                                           NameCase{"\xe5\xa4\xaa\xe9\x83\x8e", "\xe5\xa4\xaa\xe9\x83\x8e"}));

TEST(CurrentUserName, IsAPlainFolderName) {
    const std::optional<std::string> name = platform::CurrentUserName();
    ASSERT_TRUE(name.has_value()) << "the test machine's user has a name";
    EXPECT_EQ(platform::SanitiseUserName(*name), name);
}

}  // namespace
