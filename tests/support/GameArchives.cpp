/*
 * Ties the open archives to the base directory's lifetime, with base_ marking that there is
 * something to close.
 */
#include "support/GameArchives.h"

#include <cstdlib>

#include "talos/FileArchiver/ResourceArchives.h"

GameArchives::~GameArchives() {
    Close();
}

bool GameArchives::IsNamed() {
    return std::getenv("FESTA_GAME_DIR") != nullptr;
}

bool GameArchives::Open() {
    Close();
    if (!IsNamed()) {
        return false;
    }
    base_.emplace(std::getenv("FESTA_GAME_DIR"));
    return Talos::FileArchiver::OpenResourceArchives();
}

void GameArchives::Close() {
    if (base_.has_value()) {
        // The archives close while the game directory is still the base directory.
        Talos::FileArchiver::CloseResourceArchives();
        base_.reset();
    }
}
