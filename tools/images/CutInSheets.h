#pragma once
// "cutin.cat", grouped: entries 0-8 are the cut-ins of the characters, each with frame 0 a portrait
// of 1024 x 1024, frame 1 the animated background (28 cells of 256 x 144, four to a row) and, for
// entry 8, frame 2 a side piece of 512 x 1024; entry 9 holds the six banner strips of 256 x 60 in
// one column.

#include <cstdint>
#include <vector>

#include "tools/fonts/FontFace.h"

namespace images {

std::vector<std::uint8_t> BuildCutInCatalogue(fontbuild::FontFace& face);

}  // namespace images
