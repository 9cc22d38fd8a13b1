#pragma once
// A fixture for the tests that play the build's game: each test has a thread manager of its own
// and is skipped where FESTA_GAME_DIR does not name the build's game directory.

#include "support/FreshThreadManager.h"
#include "support/GameArchives.h"

class BuiltGamePlay : public FreshThreadManager {
protected:
    void SetUp() override {
        if (!GameArchives::IsNamed()) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
    }
};
