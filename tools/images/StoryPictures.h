#pragma once
// "adventure.cat": the story scenes' placeholder pictures, entry n for texture slot n of the scene
// player. 0 and 1 are backgrounds of 1280 x 720 (the base by day and by evening), 2 a gradient rule
// image for wipes, 3 to 5 and 6 to 8 two characters (two body poses of 360 x 600 each, then their
// two faces of 160 x 160 side by side), 9 a frame sheet of 4 x 2 cells of 64 x 64.

#include "tools/fonts/FontFace.h"
#include "tools/images/Placeholders.h"

namespace images {

NamedCatalogue BuildStoryPictureCatalogue(fontbuild::FontFace& face);

}  // namespace images
