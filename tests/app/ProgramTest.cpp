// The game program itself, started as a process in a folder of its own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/InstanceLock.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "support/Utf8.h"
#include "text/ProductTitle.h"

namespace {

class ProgramTest : public ::testing::Test {
protected:
    // Runs the program in the folder with standard error into a file; its exit code.
    int RunProgram() {
        const char* gameDir = std::getenv("FESTA_GAME_DIR");
        EXPECT_NE(gameDir, nullptr);
        const std::string command =
            "cd '" + dir.Path().string() + "' && '" + std::string(gameDir) + "/festa' 2> errors.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The bound of a wait on the program: a generous four minutes of polls, for a loaded machine.
    static constexpr int kPollMicroseconds = 100000;
    static constexpr int kPolls = 2400;

    // Copies the game's archives into the folder.
    void CopyGame() {
        const std::filesystem::path game(std::getenv("FESTA_GAME_DIR"));
        for (int i = 0; i < 7; ++i) {
            const std::string name = "resource0" + std::to_string(i) + ".dat";
            std::filesystem::copy_file(game / name, dir.Path() / name);
        }
    }

    // Starts the program in the folder with standard error into a file; its process id.
    pid_t StartProgram() {
        const std::string program = std::string(std::getenv("FESTA_GAME_DIR")) + "/festa";
        const std::string errors = (dir.Path() / "errors.txt").string();
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(dir.Path().c_str()) == 0 && std::freopen(errors.c_str(), "w", stderr) != nullptr) {
                execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        return child;
    }

    // The suspend save of the run in progress, once it is written (the folder's save folder holds
    // one per user); none within the bound.
    std::optional<std::filesystem::path> WaitForSuspendSave() {
        for (int poll = 0; poll < kPolls; ++poll) {
            std::error_code error;
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(dir.Path() / "save", error)) {
                if (entry.path().filename() == "s00.sav") {
                    return entry.path();
                }
            }
            usleep(kPollMicroseconds);
        }
        return std::nullopt;
    }

    // The process's exit status once it has ended; none (and the process killed) when it did not end
    // within the bound.
    static std::optional<int> WaitForEnd(pid_t child) {
        int status = 0;
        for (int poll = 0; poll < kPolls; ++poll) {
            if (waitpid(child, &status, WNOHANG) == child) {
                return status;
            }
            usleep(kPollMicroseconds);
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return std::nullopt;
    }

    TempDirectory dir;
    ScopedEnvironment runtime{"XDG_RUNTIME_DIR", dir.Path().string()};
    ScopedEnvironment driver{"SDL_VIDEODRIVER", "offscreen"};
};

}  // namespace

// A second instance used to end with status 0, as if it had run.
TEST_F(ProgramTest, ASecondInstanceSaysSoFailsItsExitStatusAndWritesNoSettings) {
    std::unique_ptr<platform::InstanceLock> running;
    ASSERT_EQ(platform::InstanceLock::Take(kProductTitle, running), platform::InstanceLock::Result::Taken);
    EXPECT_EQ(RunProgram(), 1);
    // The message box's text (standard error, with no display to show it on), then the cause.
    EXPECT_EQ(dir.Read("errors.txt"), Utf8(u8"Error: アプリケーションは既に起動しています。\nanother copy of "
                                           u8"the game is already running\n"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "config.ini"));
}

// A failed start used to print only the start-up failure message, end with status 0 and leave a
// config.ini behind in whatever folder it was started from.
TEST_F(ProgramTest, AStartWithMissingOrCutDataNamesTheStepTheFileAndTheReasonAndWritesNothing) {
    const char* gameDir = std::getenv("FESTA_GAME_DIR");
    ASSERT_NE(gameDir, nullptr);
    const std::filesystem::path game(gameDir);
    const std::string folder = dir.Path().string();
    const struct {
        const char* name;
        const char* missing;    // the archive left out
        const char* truncated;  // the archive cut to its first half
        std::string reason;
    } cases[] = {
        {"an empty folder", "*", nullptr, folder + "/resource00.dat: missing"},
        {"no fonts", "resource03.dat", nullptr, folder + "/resource03.dat: missing"},
        {"no sounds", "resource06.dat", nullptr, folder + "/resource06.dat: missing"},
        {"a cut map-chip archive", nullptr, "resource02.dat", folder + "/resource02.dat: corrupt at entry"},
    };
    for (const auto& c : cases) {
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            std::filesystem::remove(entry.path());
        }
        for (int i = 0; i < 7 && std::string(c.missing != nullptr ? c.missing : "") != "*"; ++i) {
            const std::string name = "resource0" + std::to_string(i) + ".dat";
            if (c.missing != nullptr && name == c.missing) {
                continue;
            }
            std::filesystem::copy_file(game / name, dir.Path() / name);
            if (c.truncated != nullptr && name == c.truncated) {
                std::filesystem::resize_file(dir.Path() / name, std::filesystem::file_size(game / name) / 2);
            }
        }
        EXPECT_EQ(RunProgram(), 1) << c.name;
        const std::string errors = dir.Read("errors.txt");
        EXPECT_TRUE(errors.starts_with(Utf8(u8"Error: アプリケーションの起動に失敗しました。\n")))
            << c.name << ": " << errors;
        EXPECT_NE(errors.find("start-up step OpenArchives failed: " + c.reason), std::string::npos)
            << c.name << ": " << errors;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "config.ini")) << c.name;
    }
}

// SIGTERM and SIGINT used to come as a close request: with a run in progress the quit question went
// to standard error, found no answer and the game went on, holding its instance lock.
TEST_F(ProgramTest, AnEndSignalDuringARunEndsTheGameCleanlyAndKeepsTheSaves) {
    CopyGame();
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const pid_t child = StartProgram();
        ASSERT_GT(child, 0);
        const std::optional<std::filesystem::path> suspendSave = WaitForSuspendSave();
        ASSERT_TRUE(suspendSave.has_value());
        kill(child, signal);
        const std::optional<int> status = WaitForEnd(child);
        ASSERT_TRUE(status.has_value()) << "the game did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
        std::unique_ptr<platform::InstanceLock> lock;
        EXPECT_EQ(platform::InstanceLock::Take(kProductTitle, lock), platform::InstanceLock::Result::Taken);
        EXPECT_TRUE(std::filesystem::exists(*suspendSave));
        EXPECT_EQ(dir.Read("errors.txt").find(Utf8(u8"データを保存せずに終了します")), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / "config.ini"));
        std::filesystem::remove_all(dir.Path() / "save");
    }
}
