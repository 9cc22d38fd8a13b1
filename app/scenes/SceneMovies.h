#pragma once
// How the scenes open the movies they play: from the bank that `MovieQuality` chooses, with the
// game's renderer and audio engine, at the volume `BGMVolume` / 100.

#include "media/movie/MoviePlayer.h"

class CGameManager;

// Sets the player's volume and opens movie `movie` (eMovieType); false when it cannot be opened.
bool OpenSceneMovie(CGameManager& game, MoviePlayer& player, int movie);
