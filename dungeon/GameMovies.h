#pragma once
// How the game opens the movies it plays: from the bank that `MovieQuality` chooses, with the
// game's renderer and audio engine, at the volume `BGMVolume` / 100.

#include "dungeon/GameServices.h"
#include "media/movie/MoviePlayer.h"
#include "rules/story/AdvMovieSource.h"

// Sets the player's volume and opens movie `movie` (eMovieType); false when it cannot be opened.
bool OpenGameMovie(IGameServices& game, MoviePlayer& player, int movie);

// The story scenes' movies, opened so.
class GameMovieSource final : public IAdvMovieSource {
public:
    explicit GameMovieSource(IGameServices& game) : game_(game) {}
    bool Open(MoviePlayer& player, int movie) override { return OpenGameMovie(game_, player, movie); }

private:
    IGameServices& game_;
};
