#pragma once
// A game folder of a test's own: the build's archives and substitute image (FESTA_GAME_DIR) linked
// into a fresh directory, where the settings, saves and screenshots of the run land; and a fixture
// of the game started in it on the test's thread, its frames run by the test.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "support/FreshThreadManager.h"
#include "support/HeadlessGame.h"
#include "support/ManualClock.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"

class CDungeon;

// Links the files of the build's game directory that the game reads into the folder; false
// without FESTA_GAME_DIR.
bool LinkGameFiles(const std::filesystem::path& folder);

// The whole game's start-up on the data set in a game folder set as the base directory, the
// game thread left out; the user's key store lives in the folder too.
class RealGameTest : public FreshThreadManager {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the frames; false when the loop ended in one.
    bool RunFrames(int count);
    // Frames of a run controller of the test's own, outside the game's loop, the screen fade moved
    // with them, until `done` holds (checked before each frame); false when it does not within the
    // frames.
    bool RunVisitUntil(CDungeon& visit, const std::function<bool()>& done, int frames = 1200);

    TempDirectory folder;
    ScopedEnvironment userConfig{"XDG_CONFIG_HOME", (folder.Path() / "user").string()};
    std::optional<ScopedBaseDirectory> base;
    ManualClock clock{1000};
    TestGameHost host{folder};
    HeadlessGame game{clock};
};
