/*
 * Checks that a named lock admits one holder at a time, and where its file is placed. The text
 * tests cover turning any name into a single file name; the others take locks with XDG_RUNTIME_DIR
 * pointing at a temporary folder, or at values that must be passed over. A lock lasts as long as
 * the object that Take hands back, so the tests release it by destroying that object.
 */
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileName.h"
#include "platform/Text.h"
#include "platform/UserName.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "support/Utf8.h"

using platform::InstanceLock;

// Separators, line breaks and pairs of dots become underscores, one for each character: in "a...b"
// the first two dots are replaced and the third stays. A single dot survives inside a name, but a
// name of one dot or of nothing becomes "_".
TEST(SafeFileName, LeavesNoSeparatorNoClimbAndNoEmptyName) {
    const struct {
        std::string text;
        std::string name;
    } cases[] = {
        {"plain name", "plain name"},
        {"a/b\\c", "a_b_c"},
        {"..", "__"},
        {"../../etc/passwd", "______etc_passwd"},
        {"a...b", "a__.b"},
        {"line\nbreak", "line_break"},
        {"", "_"},
        {".", "_"},
        {Utf8(u8"ころころ.lock"), Utf8(u8"ころころ.lock")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SafeFileName(c.text), c.name) << c.text;
    }
}

class InstanceLockTest : public ::testing::Test {
protected:
    TempDirectory runtime;
    // Must stay declared after the folder, whose path it reads while being constructed; members
    // are also destroyed in reverse, so the folder outlasts it.
    ScopedEnvironment runtimeDir{"XDG_RUNTIME_DIR", runtime.Path().string()};
};

TEST_F(InstanceLockTest, OnlyOneHolderAtATimeAndTheLockIsFreeAgainOnceReleased) {
    std::unique_ptr<InstanceLock> first;
    ASSERT_EQ(InstanceLock::Take("ころころ", first), InstanceLock::Result::Taken);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Path(), (runtime.Path() / Utf8(u8"ころころ.lock")).string());
    EXPECT_TRUE(std::filesystem::exists(first->Path()));

    std::unique_ptr<InstanceLock> second;
    // The rival take comes from the same process, so the lock must also exclude a second holder
    // there, and it leaves the pointer null.
    EXPECT_EQ(InstanceLock::Take("ころころ", second), InstanceLock::Result::HeldElsewhere);
    EXPECT_EQ(second, nullptr);
    // A different name is a different lock, free while the first is held.
    EXPECT_EQ(InstanceLock::Take("another program", second), InstanceLock::Result::Taken);

    first.reset();
    EXPECT_EQ(InstanceLock::Take("ころころ", first), InstanceLock::Result::Taken);
}

TEST_F(InstanceLockTest, ANameWithSeparatorsStaysInsideTheLockFolder) {
    std::unique_ptr<InstanceLock> lock;
    ASSERT_EQ(InstanceLock::Take("../escape/x", lock), InstanceLock::Result::Taken);
    EXPECT_EQ(std::filesystem::path(lock->Path()).parent_path(), runtime.Path());
}

// An unset value, a relative path and an absolute path that climbs with ".." are all passed over
// in favour of TMPDIR. The user's name then becomes part of the file name, giving
// "name-<user>.lock", or "name-_.lock" if there is no user name.
TEST_F(InstanceLockTest, WithoutAnAbsoluteRuntimeFolderTheTemporaryFolderHoldsAPerUserLock) {
    TempDirectory temp;
    ScopedEnvironment tmpdir("TMPDIR", temp.Path().string());
    const std::string expected =
        (temp.Path() / ("name-" + platform::CurrentUserName().value_or("_") + ".lock")).string();
    for (const std::optional<std::string>& value :
         {std::optional<std::string>(), std::optional<std::string>("relative"),
          std::optional<std::string>(runtime.Path().string() + "/../x")}) {
        ScopedEnvironment runtimeValue("XDG_RUNTIME_DIR", value);
        // Destroyed at the end of each pass, which frees the lock; otherwise the next pass, using
        // the same file, would find it held.
        std::unique_ptr<InstanceLock> lock;
        ASSERT_EQ(InstanceLock::Take("name", lock), InstanceLock::Result::Taken);
        EXPECT_EQ(lock->Path(), expected) << value.value_or("(unset)");
    }
}

TEST_F(InstanceLockTest, AnUnusableLockFileFailsTheTake) {
    // A folder where the lock file should be cannot be opened as one.
    std::filesystem::create_directory(runtime.Path() / "busy.lock");
    std::unique_ptr<InstanceLock> lock;
    // Failed is kept apart from HeldElsewhere, so a caller can tell a broken lock file from a
    // running rival.
    EXPECT_EQ(InstanceLock::Take("busy", lock), InstanceLock::Result::Failed);
    EXPECT_EQ(lock, nullptr);
}
