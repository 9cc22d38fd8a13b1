#pragma once
// The two movie banks of resource archive 4: "movies_s.mov" (640 x 360 pictures coded in 640 x 368
// frames) and "movies.mov" (1280 x 720), each an archive whose entry n is movie n of eMovieType.

#include <cstdint>
#include <vector>

#include "tools/movies/Movie.h"

namespace movies {

enum class BankSize { Small, Large };

// The recipes of the eight movies of a bank, in eMovieType order.
std::vector<MovieRecipe> BankRecipes(BankSize size);

// The bank's archive: named, stored, scrambled with the game's key.
std::vector<std::uint8_t> BuildBank(BankSize size, fontbuild::FontFace* face);

}  // namespace movies
