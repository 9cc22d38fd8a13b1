// The game program itself, started as a process in a folder of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/ProductTitle.h"
#include "platform/InstanceLock.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "support/Utf8.h"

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

    TempDirectory dir;
    ScopedEnvironment runtime{"XDG_RUNTIME_DIR", dir.Path().string()};
    ScopedEnvironment driver{"SDL_VIDEODRIVER", "offscreen"};
};

}  // namespace

TEST_F(ProgramTest, ASecondInstanceSaysSoEndsWithCodeZeroAndWritesNoSettings) {
    std::unique_ptr<platform::InstanceLock> running;
    ASSERT_EQ(platform::InstanceLock::Take(kProductTitle, running), platform::InstanceLock::Result::Taken);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(dir.Read("errors.txt"), Utf8(u8"Error: アプリケーションは既に起動しています。\n"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "config.ini"));
}

TEST_F(ProgramTest, WithoutItsArchivesTheProgramReportsTheFailedStartAndKeepsTheFirstRunSettings) {
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(dir.Read("errors.txt"), Utf8(u8"Error: アプリケーションの起動に失敗しました。\n"));
    EXPECT_NE(dir.Read("config.ini").find("FrameSkip="), std::string::npos);
}
