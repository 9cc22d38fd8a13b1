/*
 * Passes the scene's request straight on to OpenGameMovie and returns its result.
 */
#include "app/scenes/SceneMovies.h"

#include "app/GameManager.h"
#include "dungeon/GameMovies.h"

bool OpenSceneMovie(CGameManager& game, MoviePlayer& player, int movie) {
    return OpenGameMovie(game, player, movie);
}
