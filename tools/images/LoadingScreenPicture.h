#pragma once
// The loading screen's picture, entry 4 of "menu_dungeon.cat" (256 x 256): the emblem, the caption
// strip, the small mark and the background at the rectangles the run controller cuts.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

datagen::RgbaImage LoadingScreenPicture(fontbuild::FontFace& face);

}  // namespace images
