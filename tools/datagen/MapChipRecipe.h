#pragma once
// Map-chip recipes ("*.mapchips"): the frames of one map-chip set, each a placeholder sheet. One
// directive a line, "#" starts a comment line:
//
//   frame NAME walls [wall=#rrggbb] [floor=#rrggbb]   wall pieces and floor tiles (512 × 512)
//   frame NAME water [water=#rrggbb] [foam=#rrggbb]   water pieces (512 × 256)
//   frame NAME tiles                                   whole tiles, from the "tile" lines below it
//   tile INDEX PATTERN #rrggbb [LETTER]                tile INDEX (row × 8 + column) of the last
//                                                      tiles frame (patterns: see MapChipArt.h)
//
// The frames are the set's entries in the order listed.

#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/Image.h"

namespace datagen {

struct MapChipFrame {
    std::string name;
    RgbaImage image;
};

// The frames of the recipe. Raises DataError naming `sourceName` and the line of the first fault.
std::vector<MapChipFrame> RenderMapChipRecipe(std::string_view recipe, const std::string& sourceName);

}  // namespace datagen
