// Replacing a file through a named work file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/File.h"
#include "support/TempDirectory.h"

namespace {

class AtomicWriteTest : public ::testing::Test {
protected:
    bool Write(std::string_view bytes) {
        return platform::WriteFileAtomically(target.string(), work.string(), bytes.data(), bytes.size());
    }

    TempDirectory folder;
    std::filesystem::path target = folder.Write("target", "old");
    std::filesystem::path work = folder.Path() / "work";
};

TEST_F(AtomicWriteTest, ReplacesTheTargetAndLeavesNoWorkFile) {
    folder.Write("work", "a stale work file left by a crash, longer than the new contents");
    ASSERT_TRUE(Write("new"));
    EXPECT_EQ(folder.Read("target"), "new");
    EXPECT_FALSE(std::filesystem::exists(work));
}

// Regression: a link put in the work file's place was followed, so the write went into the file it
// points to.
TEST_F(AtomicWriteTest, DoesNotFollowALinkInTheWorkFilesPlace) {
    const std::filesystem::path elsewhere = folder.Write("elsewhere", "keep");
    std::filesystem::create_symlink(elsewhere, work);
    ASSERT_TRUE(Write("new"));
    EXPECT_EQ(folder.Read("elsewhere"), "keep");
    EXPECT_EQ(folder.Read("target"), "new");
}

TEST_F(AtomicWriteTest, AFailedStepLeavesTheTargetAsItWas) {
    folder.Write("work/blocker", "a folder where the work file should be");
    EXPECT_FALSE(Write("new")) << "the work file cannot be made";
    EXPECT_EQ(folder.Read("target"), "old");

    std::filesystem::remove_all(work);
    std::filesystem::remove(target);
    folder.Write("target/inside", "a folder in the target's place");
    EXPECT_FALSE(Write("new")) << "the rename is refused";
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_FALSE(std::filesystem::exists(work));
}

}  // namespace
