#pragma once
// The movie-test scene, a scene for trying a movie of the movie bank on its own. The game has no
// movie player: the scene shows nothing and never ends by itself.

#include "talos/SceneController/SceneBase.h"

class CMovieTestScene final : public Talos::SceneController::TaSceneBase {};
