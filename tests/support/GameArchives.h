#pragma once
// The build's game directory (FESTA_GAME_DIR) as a test's base directory, with its resource
// archives open until `Close` or the object's end.

#include <optional>

#include "support/TempDirectory.h"

class GameArchives {
public:
    GameArchives() = default;
    GameArchives(const GameArchives&) = delete;
    GameArchives& operator=(const GameArchives&) = delete;
    ~GameArchives();

    // True when the build names its game directory; a test without it skips.
    static bool IsNamed();
    // Makes the game directory the base directory and opens its archives; false when they fail.
    bool Open();
    // Closes the archives and restores the base directory; nothing when not open.
    void Close();
    bool IsOpen() const { return base_.has_value(); }

private:
    std::optional<ScopedBaseDirectory> base_;
};

// In a test body or SetUp: skips without the game directory, fails when its archives do not open.
#define OPEN_GAME_ARCHIVES_OR_SKIP(archives)                                   \
    do {                                                                       \
        if (!GameArchives::IsNamed()) {                                        \
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory"; \
        }                                                                      \
        ASSERT_TRUE((archives).Open());                                        \
    } while (false)
