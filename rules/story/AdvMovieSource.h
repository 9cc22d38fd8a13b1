#pragma once
// Where a story scene's movies come from: the game's movie bank, renderer and sound, which the
// visit installs.

#include "media/movie/MoviePlayer.h"

class IAdvMovieSource {
public:
    virtual ~IAdvMovieSource() = default;
    // Opens movie `movie` (eMovieType) into the player; false when it cannot be opened.
    virtual bool Open(MoviePlayer& player, int movie) = 0;
};
