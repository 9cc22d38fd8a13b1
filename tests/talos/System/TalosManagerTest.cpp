/*
 * Checks what a TaTalosManager does over its lifetime: it marks the engine as running, fixes the
 * base directory, waits for threads when it ends and prints the text of an uncaught engine
 * exception. The tests give the manager a scope of its own, because much of what they check
 * happens when it is destroyed.
 */
#include "talos/System/TalosManager.h"

#include "talos/IO/Path.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>

#include "support/FreshThreadManager.h"
#include "talos/System/EngineState.h"
#include "talos/Thread/CriticalSection.h"
#include "talos/Thread/Thread.h"

using Talos::System::TaTalosManager;
using Talos::Thread::TaCriticalSection;
using Talos::Thread::TaThread;

namespace fs = std::filesystem;

namespace {

// Runs a test inside a directory and returns to the one before.
class InDirectory {
public:
    // The old directory is read in the initializer, before the body changes it, so the destructor
    // can go back there.
    explicit InDirectory(const fs::path& directory) : previous_(fs::current_path()) {
        fs::current_path(directory);
    }
    ~InDirectory() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

}  // namespace

using TalosManagerTest = FreshThreadManager;

TEST_F(TalosManagerTest, TheEngineRunsWhileTheManagerExists) {
    EXPECT_FALSE(Talos::System::IsEngineRunning());
    {
        TaTalosManager manager;
        EXPECT_TRUE(manager.IsEngineRunning());
        EXPECT_TRUE(Talos::System::IsEngineRunning());
    }
    EXPECT_FALSE(Talos::System::IsEngineRunning());
}

TEST_F(TalosManagerTest, TheBaseDirectoryIsTheOneCurrentAtConstruction) {
    // The random suffix keeps runs that share the temporary directory apart.
    const fs::path parent = fs::temp_directory_path() / ("festa-" + std::to_string(std::random_device()()));
    const fs::path named = parent / u8"基点ディレクトリ";
    fs::create_directories(named);
    const struct {
        fs::path directory;
        std::string expected;  // Shift-JIS
    } cases[] = {
        {"/", "/"},
        {named, parent.string() + "/基点ディレクトリ"},
    };
    for (const auto& c : cases) {
        InDirectory inside(c.directory);
        // Destroyed before the InDirectory above it, so the working directory is put back once the
        // manager is gone.
        TaTalosManager manager;
        fs::current_path(fs::temp_directory_path());  // moving on later changes nothing
        EXPECT_EQ(manager.GetBaseDirectory(), c.expected);
        EXPECT_EQ(manager.GetBaseDirectoryPath(), c.directory);
        EXPECT_EQ(Talos::IO::GetBaseDirectory(), c.directory.string());  // where relative paths resolve
    }
    // Done after the loop, when the process no longer stands inside the directory being removed.
    fs::remove_all(parent);
}

TEST_F(TalosManagerTest, TheEndWaitsForThreadsToEndByThemselves) {
    TaThread thread;
    std::atomic<bool> timedOut{false};
    // WaitForStop returns true here when its 30 run out without a stop request. The flag starts as
    // false, so it also stays false if the manager does not wait for the thread to finish.
    thread.SetRunCallback([&] { timedOut = thread.WaitForStop(30); });
    {
        TaTalosManager manager;
        ASSERT_EQ(thread.Start(), 0);
    }
    EXPECT_TRUE(timedOut) << "the manager's end sent a stop request or did not wait";
    EXPECT_EQ(thread.GetHandle(), nullptr);
}

TEST(TalosManagerDeathTest, AnUncaughtEngineExceptionPrintsItsTextBeforeTheProcessEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exception cannot leave a noexcept function, so it ends in std::terminate while the
    // manager still exists to print the text.
    auto leaveWithoutEnter = []() noexcept {
        TaTalosManager manager;
        TaCriticalSection section;
        section.Leave();
    };
    // The text reaches standard error as UTF-8.
    EXPECT_DEATH(leaveWithoutEnter(),
                 reinterpret_cast<const char*>(u8"TaCriticalSectionをEnterしていないのにLeaveしている"));
}
