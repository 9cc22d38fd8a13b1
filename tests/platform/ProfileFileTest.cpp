/*
 * Checks reading and rewriting of INI files. Read turns a file into a profile, Find, GetString and
 * GetInt look values up in it, and Set changes it in memory until Write puts it on disk. The tests
 * write small files, then compare the values found or the whole text written back.
 */
#include "platform/ProfileFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "support/TempDirectory.h"

using platform::ProfileFile;

// The sample puts a byte order mark before its first comment, blanks around names and values, two
// kinds of quotes and a repeated key into one file. The mark must not spoil the parsing, and "[
// Other ]" must be found as "other".
TEST(ProfileFile, FindsSectionsAndKeysAsTheProfileFunctionsDo) {
    TempDirectory dir;
    const auto path = dir.Write("a.ini",
                                "\xEF\xBB\xBF; a comment line\r\n"
                                "[graphics]\r\n"
                                "  ScreenWidth =  1024  \r\n"
                                "screenwidth=800\r\n"
                                "Name = \"quoted value\"\r\n"
                                "Single='x'\r\n"
                                "Empty=\r\n"
                                "[ Other ]\r\n"
                                "ScreenWidth=1\r\n");
    const ProfileFile profile = ProfileFile::Read(path.string());

    EXPECT_EQ(profile.GetInt("GRAPHICS", "SCREENWIDTH", 0), 1024);  // letter case ignored, first key wins
    EXPECT_EQ(profile.GetInt("other", "ScreenWidth", 0), 1);
    EXPECT_EQ(profile.GetString("Graphics", "Name", "-"), "quoted value");
    EXPECT_EQ(profile.GetString("Graphics", "Single", "-"), "x");
    EXPECT_EQ(profile.GetString("Graphics", "Empty", "-"), "");  // present but empty: not the default
    // An empty value is no number, so the integer default applies, although the string lookup
    // above returns the empty text.
    EXPECT_EQ(profile.GetInt("Graphics", "Empty", 9), 9);
    EXPECT_EQ(profile.GetString("Graphics", "Missing", "-"), "-");
    // The key exists in two other sections, but a lookup never leaves the section asked for.
    EXPECT_EQ(profile.GetInt("Sound", "ScreenWidth", 5), 5);
    EXPECT_FALSE(profile.Find("; a comment line", "x"));
}

// A sign may come first, and reading stops at the first character that is not a digit, so "12abc"
// is 12. A blank after the sign ends it at once and gives 0. Numbers too large for an int stop at
// its limits instead of wrapping.
TEST(ProfileFile, IntegersAreTheLeadingDigits) {
    struct Case {
        const char* value;
        int expected;
    };
    const Case cases[] = {{"12abc", 12},
                          {"-5", -5},
                          {"+7", 7},
                          {"abc", 0},
                          {"42 px", 42},
                          {"99999999999", INT_MAX},
                          {"-99999999999", INT_MIN},
                          {"- 3", 0}};
    TempDirectory dir;
    for (const Case& c : cases) {
        const auto path = dir.Write("i.ini", std::string("[S]\nK=") + c.value + "\n");
        // The default is 1, so the 0 expected for "abc" shows that text without digits counts as
        // zero and not as a missing key.
        EXPECT_EQ(ProfileFile::Read(path.string()).GetInt("S", "K", 1), c.expected) << c.value;
    }
}

TEST(ProfileFile, WritingChangesOnlyTheKeysSet) {
    TempDirectory dir;
    const auto path = dir.Write("w.ini",
                                "; keep me\n"
                                "[Sound]\n"
                                "bgmvolume=10\n"
                                "Unknown=stays\n"
                                "\n"
                                "[Key]\n"
                                "Key-0=1\n");
    ProfileFile profile = ProfileFile::Read(path.string());
    // The existing line is replaced where it stands and takes the new spelling of the key, while
    // the section heading keeps its own.
    profile.Set("SOUND", "BGMVolume", "55");
    // The value ends at the line break: only "SEVolume=40" is written, so a value cannot add a key
    // of its own. The new key goes after the section's last entry, ahead of the blank line.
    profile.Set("Sound", "SEVolume", "40\nInjected=1");
    // A section not yet in the file is added at the end, with a blank line before it.
    profile.Set("Adventure", "ShowRuby", "True");
    ASSERT_TRUE(profile.Write(path.string()));

    EXPECT_EQ(dir.Read("w.ini"),
              "; keep me\n"
              "[Sound]\n"
              "BGMVolume=55\n"
              "Unknown=stays\n"
              "SEVolume=40\n"
              "\n"
              "[Key]\n"
              "Key-0=1\n"
              "\n"
              "[Adventure]\n"
              "ShowRuby=True\n");
    // No temporary file may remain beside the target after a successful write.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(ProfileFile, WriteCreatesAMissingFileAndFailsCleanlyWhereNothingCanBeWritten) {
    TempDirectory dir;
    // Reading a file that does not exist gives an empty profile that can be filled and written.
    ProfileFile profile = ProfileFile::Read((dir.Path() / "new.ini").string());
    EXPECT_FALSE(profile.Find("A", "b"));
    profile.Set("A", "b", "1");
    ASSERT_TRUE(profile.Write((dir.Path() / "new.ini").string()));
    EXPECT_EQ(dir.Read("new.ini"), "[A]\nb=1\n");

    // Write reports failure when the folder is missing and does not create it.
    EXPECT_FALSE(profile.Write((dir.Path() / "missing-folder" / "x.ini").string()));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing-folder"));
}
