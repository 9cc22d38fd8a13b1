/*
 * Plays one looping movie through a player that lives from Init to Terminate; device loss releases
 * only the player's device objects, and a reset creates them again.
 */
#include "app/scenes/MovieTestScene.h"

#include "app/GameManager.h"
#include "app/scenes/SceneMovies.h"

bool CMovieTestScene::Init() {
    player_ = std::make_unique<MoviePlayer>();
    if (OpenSceneMovie(game_, *player_, kMovie)) {
        player_->Start(true);
    }
    return true;
}

bool CMovieTestScene::Draw() {
    game_.GetRenderQueue()->Push(0, [this] {
        // Tested when the queued function runs, not when it is pushed.
        if (player_ != nullptr) {
            player_->Draw();
        }
    });
    return true;
}

bool CMovieTestScene::Terminate() {
    player_.reset();
    return true;
}

void CMovieTestScene::OnDeviceLost() {
    if (player_ != nullptr) {
        player_->ReleaseDeviceObjects();
    }
}

void CMovieTestScene::OnDeviceReset() {
    // A player whose movie failed to open still exists, but has nothing to re-create.
    if (player_ != nullptr && player_->HasMovie()) {
        player_->CreateDeviceObjects();
    }
}
