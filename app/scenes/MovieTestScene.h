#pragma once
// The movie-test scene, a scene for trying a movie of the movie bank on its own: it plays movie 1
// (the title movie) of the bank that `MovieQuality` chooses in a loop, with its sound at
// `BGMVolume`, and never ends by itself.

#include <memory>

#include "media/movie/MoviePlayer.h"
#include "talos/SceneController/SceneBase.h"

class CGameManager;

class CMovieTestScene final : public Talos::SceneController::TaSceneBase {
public:
    static constexpr int kMovie = 1;

    // A scene of the game manager (which outlives it).
    explicit CMovieTestScene(CGameManager& game) : game_(game) {}

    // Opens and starts the movie; true even when it cannot be opened (the scene then shows nothing).
    bool Init() override;
    // The movie at priority 0.
    bool Draw() override;
    // Stops and deletes the player.
    bool Terminate() override;
    void OnDeviceLost() override;
    void OnDeviceReset() override;

    const MoviePlayer* GetPlayer() const { return player_.get(); }

private:
    CGameManager& game_;
    std::unique_ptr<MoviePlayer> player_;
};
