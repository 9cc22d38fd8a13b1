// Replacing a file through a named work file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DurableWrite.h"
#include "platform/File.h"
#include "support/TempDirectory.h"

namespace {

// Each test starts with a target file holding "old" and a work path at which nothing exists yet.
class AtomicWriteTest : public ::testing::Test {
protected:
    bool Write(std::string_view bytes) {
        return platform::WriteFileAtomically(target.string(), work.string(), bytes.data(), bytes.size());
    }

    // Declared first because the two paths below are built from it, and members are initialised in
    // declaration order.
    TempDirectory folder;
    std::filesystem::path target = folder.Write("target", "old");
    // Only the path is computed here. A test that needs something at that place creates it itself.
    std::filesystem::path work = folder.Path() / "work";
};

TEST_F(AtomicWriteTest, ReplacesTheTargetAndLeavesNoWorkFile) {
    // Longer than "new" on purpose: if the stale file were reused without being cut, its tail
    // would follow the new bytes and the comparison below would fail.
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
    // A folder with something in it cannot be removed as a plain file, so the write fails before
    // it reaches the target.
    folder.Write("work/blocker", "a folder where the work file should be");
    EXPECT_FALSE(Write("new")) << "the work file cannot be made";
    EXPECT_EQ(folder.Read("target"), "old");

    // Clears the first half's obstacle, so that this time the work file can be made and only the
    // rename fails. The target file must go too, since a folder is about to take its name.
    std::filesystem::remove_all(work);
    std::filesystem::remove(target);
    folder.Write("target/inside", "a folder in the target's place");
    EXPECT_FALSE(Write("new")) << "the rename is refused";
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_FALSE(std::filesystem::exists(work));
}

}  // namespace

namespace {

// The system's steps, each written down before it is taken; the step named `failing` fails instead.
class RecordingSteps : public platform::IFileSteps {
public:
    // In these overrides && skips the system call when the step is the failing one, so a failed
    // step is listed but has no effect on disk.
    bool RemoveIfPresent(const std::string& path) override {
        return Take("remove " + Name(path)) && system.RemoveIfPresent(path);
    }
    int CreateNew(const std::string& path) override {
        return Take("create " + Name(path)) ? system.CreateNew(path) : -1;
    }
    bool WriteAll(int file, const void* bytes, std::size_t size) override {
        return Take("write") && system.WriteAll(file, bytes, size);
    }
    bool SyncFile(int file) override { return Take("sync file") && system.SyncFile(file); }
    // Closes for real before deciding the result, unlike the other steps. A simulated failure
    // therefore still releases the file.
    bool Close(int file) override {
        const bool closed = system.Close(file);
        return Take("close") && closed;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return Take("rename " + Name(from) + " " + Name(to)) && system.Rename(from, to);
    }
    bool SyncFolder(const std::string& folder) override {
        return Take("sync folder " + Name(folder)) && system.SyncFolder(folder);
    }

    std::vector<std::string> steps;
    // Matched against the whole text of a step, names included, such as "create work".
    std::string failing;

private:
    // Records first and compares afterwards, so the failing step is the last one listed unless
    // cleanup adds more.
    bool Take(const std::string& step) {
        steps.push_back(step);
        return step != failing;
    }
    // Keeps only the last part of a path, so the expected steps don't depend on where the
    // temporary folder lies.
    static std::string Name(const std::string& path) {
        return std::filesystem::path(path).filename().string();
    }

    platform::IFileSteps& system = platform::SystemFileSteps();
};

}  // namespace

// Regression: the folder was never flushed after the rename, so a power cut could undo the rename and
// bring back the old file, or none.
TEST_F(AtomicWriteTest, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt) {
    RecordingSteps recorder;
    const std::string bytes = "new";
    ASSERT_TRUE(
        platform::WriteFileDurably(target.string(), work.string(), bytes.data(), bytes.size(), recorder));
    const std::string folderName = folder.Path().filename().string();
    // Compares the whole list, so an extra, missing or swapped step fails. Syncing the file before
    // the rename keeps the target's name from pointing at contents that have not reached the disk.
    EXPECT_EQ(recorder.steps,
              (std::vector<std::string>{"remove work", "create work", "write", "sync file", "close",
                                        "rename work target", "sync folder " + folderName}));
    EXPECT_EQ(folder.Read("target"), "new");
}

TEST_F(AtomicWriteTest, AWriteStoppedAtAnyStepBeforeTheRenameLeavesTheOldFileAndNoWorkFile) {
    // All passes share one folder. Each relies on the one before having left "old" in the target
    // and no work file, which the checks at the end of the loop confirm.
    for (const char* failing :
         {"remove work", "create work", "write", "sync file", "close", "rename work target"}) {
        RecordingSteps recorder;
        recorder.failing = failing;
        const std::string bytes = "new";
        EXPECT_FALSE(
            platform::WriteFileDurably(target.string(), work.string(), bytes.data(), bytes.size(), recorder))
            << failing;
        EXPECT_EQ(folder.Read("target"), "old") << failing;
        EXPECT_FALSE(std::filesystem::exists(work)) << failing;
    }
    RecordingSteps recorder;
    recorder.failing = "sync folder " + folder.Path().filename().string();
    EXPECT_FALSE(platform::WriteFileDurably(target.string(), work.string(), "new", 3, recorder))
        << "a folder that cannot be flushed fails the write";
    // The rename had already happened when the folder sync failed, so here a false result comes
    // with the new contents in place.
    EXPECT_EQ(folder.Read("target"), "new");
}

// The edge cases are a slash at the very start, which is kept as the root, and no slash at all,
// which gives the current folder.
TEST(FolderOfPath, IsThePartBeforeTheLastSlash) {
    EXPECT_EQ(platform::FolderOfPath("/save/user/s00.sav"), "/save/user");
    EXPECT_EQ(platform::FolderOfPath("/s00.sav"), "/");
    EXPECT_EQ(platform::FolderOfPath("s00.sav"), ".");
}
