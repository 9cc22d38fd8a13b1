/*
 * Checks how relative paths are turned into full ones and how the file helpers act on the disk.
 * The path cases run through tables of input and expected text. The file cases work in a temporary
 * directory that is installed as the base, so that bare names such as old.sav land there. In those
 * tests the directory is declared before the scoped base, so the base goes first when the test
 * ends.
 */
#include "talos/IO/Path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDirectory.h"
#include "talos/IO/FileUtility.h"

using namespace Talos::IO;

TEST(Path, RelativePathsResolveAgainstTheBaseDirectory) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Both kinds of slash separate levels, and a trailing one is kept. A rooted path ignores the
    // base. From /game, "..\\data\\x.bin" drops "game" and gives /data/x.bin. An empty path stays
    // empty instead of becoming the base.
    const Case cases[] = {
        {"./config.ini", "/game/config.ini"},
        {"..\\data\\x.bin", "/data/x.bin"},
        {"save/slot/a.sav", "/game/save/slot/a.sav"},
        {"save\\user\\", "/game/save/user/"},
        {"/x/y", "/x/y"},
        {"\\x\\y", "/x/y"},
        {"abc", "/game/abc"},  // short paths resolve like any other
        {"a", "/game/a"},
        {"../../../up", "/up"},  // climbing stops at the root
        {".//./x", "/game/x"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolvePath("/game", c.path), c.expected) << c.path;
    }
    // A base that is itself the root must not give a doubled slash.
    EXPECT_EQ(ResolvePath("/", "config.ini"), "/config.ini");
}

TEST(Path, ParentDirectories) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // A trailing slash is not a level of its own, so "/a/b/" gives "/a". The root and a bare name
    // come back unchanged, so a loop that climbs must stop when the result no longer changes.
    const Case cases[] = {
        {"/a/b", "/a"},         {"/a/b/", "/a"},        {"/a", "/"}, {"/", "/"}, {"name", "name"},
        {"save/user/", "save"}, {"save\\user", "save"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetParentDirectory(c.path), c.expected) << c.path;
    }
}

TEST(Path, BaseDirectoryIsTheCurrentDirectoryUntilSet) {
    // Holds only while no base is set in the process, so it comes before the scoped base below.
    EXPECT_EQ(GetBaseDirectory(), std::filesystem::current_path().string());
    TempDirectory dir;
    ScopedBaseDirectory base(dir.Path());
    EXPECT_EQ(GetFullPath("x"), (dir.Path() / "x").string());
}

TEST(FileUtility, CreatesRemovesAndTestsFilesUnderTheBaseDirectory) {
    TempDirectory dir;
    ScopedBaseDirectory base(dir.Path());
    dir.Write("old.sav", "contents");

    // The file already has contents, so success here means that it is emptied.
    EXPECT_TRUE(CreateEmptyFile("old.sav"));
    EXPECT_EQ(dir.Read("old.sav"), "");
    EXPECT_TRUE(FileExists("old.sav"));
    EXPECT_TRUE(RemoveFile("old.sav"));
    EXPECT_FALSE(FileExists("old.sav"));
    EXPECT_TRUE(RemoveFile("old.sav"));  // nothing left to delete
    EXPECT_FALSE(CreateEmptyFile("no-folder/x.sav"));
}

TEST(FileUtility, CreateDirectoryTreeMakesEveryLevelOrFailsOnce) {
    TempDirectory dir;
    ScopedBaseDirectory base(dir.Path());
    EXPECT_TRUE(CreateDirectoryTree("save\\user\\"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "save" / "user"));
    EXPECT_TRUE(CreateDirectoryTree("save/user"));  // already there

    dir.Write("file", "x");
    EXPECT_FALSE(CreateDirectoryTree("file/below/deeper"));  // a file blocks every level
}

TEST(FileUtility, WideTextConvertsToShiftJis) {
    std::string text = "untouched";
    ASSERT_TRUE(WideToAnsi(u"\u3000A\uFF71", text));
    // The literal is split because a hex escape takes in every hex digit after it: "\x40A" would
    // be read as one character code.
    EXPECT_EQ(text,
              "\x81\x40"
              "A"
              "\xB1");  // ideographic space, A, half-width katakana
    // This character has no Shift-JIS form. The failed conversion leaves the earlier result in
    // place.
    EXPECT_FALSE(WideToAnsi(u"\U0001F600", text));
    EXPECT_EQ(text,
              "\x81\x40"
              "A"
              "\xB1");
}
