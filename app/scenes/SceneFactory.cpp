/*
 * Turns a scene id into a newly made scene, so no state carries over inside the scene object from
 * an earlier visit.
 */
#include "app/scenes/SceneFactory.h"

#include "app/GameManager.h"
#include "app/scenes/DungeonScene.h"
#include "app/scenes/MovieTestScene.h"
#include "app/scenes/ResultScene.h"
#include "app/scenes/TitleScene.h"

std::shared_ptr<Talos::SceneController::TaSceneBase> CSceneFactory::Create(std::int32_t id) {
    switch (id) {
        case kTitleScene:
            return std::make_shared<CTitleScene>(game_);
        case kDungeonScene:
            return std::make_shared<CDungeonScene>(game_);
        case kResultScene:
            return std::make_shared<CResultScene>();
        case kMovieTestScene:
            return std::make_shared<CMovieTestScene>(game_);
        default:
            // An unknown id gives a null pointer, which the caller must be ready for.
            return nullptr;
    }
}
