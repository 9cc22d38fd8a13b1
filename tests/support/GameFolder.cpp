/*
 * Links the game files into a temporary folder, starts the game there and steps its frames from
 * the test.
 */
#include "support/GameFolder.h"

#include <cstdlib>

#include "dungeon/Dungeon.h"

bool LinkGameFiles(const std::filesystem::path& folder) {
    const char* gameDir = std::getenv("FESTA_GAME_DIR");
    if (gameDir == nullptr) {
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(gameDir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("resource") || name == "noImage.bmp") {
            // Creating a link throws when the name is already taken, so the folder must not hold
            // these files yet.
            std::filesystem::create_symlink(entry.path(), folder / name);
        }
    }
    return true;
}

void RealGameTest::SetUp() {
    if (!LinkGameFiles(folder.Path())) {
        GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
    }
    base.emplace(folder.Path());
    ASSERT_TRUE(game.Init(host));
}

void RealGameTest::TearDown() {
    // The game cleans up while its folder is still the base directory, and the thread manager goes
    // last. This also runs after a skipped SetUp, when base is empty and resetting it does
    // nothing.
    game.Cleanup();
    base.reset();
    FreshThreadManager::TearDown();
}

bool RealGameTest::RunVisitUntil(CDungeon& visit, const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) {
            return true;
        }
        // Each pass advances 1/60 second, so the default 1200 frames cover 20 seconds of game
        // time.
        game.GetFade().Update(1 / 60.0f);
        visit.Update(1 / 60.0f);
    }
    return done();
}

bool RealGameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (!game.RunFrame()) {
            return false;
        }
    }
    return true;
}
