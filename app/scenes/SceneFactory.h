#pragma once
// The game's scenes by number, made for the scene controller. The game itself asks only for the
// dungeon scene; the title, result and movie-test scenes are made on request as well.

#include <cstdint>
#include <memory>

#include "talos/SceneController/SceneController.h"

class CGameManager;

class CSceneFactory final : public Talos::SceneController::ITalosSceneFactory {
public:
    static constexpr std::int32_t kTitleScene = 1;
    static constexpr std::int32_t kDungeonScene = 2;
    static constexpr std::int32_t kResultScene = 4;
    static constexpr std::int32_t kMovieTestScene = 5;

    // Scenes of the game manager (which outlives the factory).
    explicit CSceneFactory(CGameManager& game) : game_(game) {}

    // A new scene of the id; null for any other id.
    std::shared_ptr<Talos::SceneController::TaSceneBase> Create(std::int32_t id) override;

private:
    CGameManager& game_;
};
