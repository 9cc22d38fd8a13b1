#pragma once
// The status panel's pictures: the status images (entry 1 of "menu_dungeon.cat", 1024 x 512) with
// the plate, gauges, pips, digit rows, shot panel and shot icons at the rectangles the panel cuts,
// and the arrows (entry 3, 64 x 32): the danger arrow pointing right and the look marker.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

datagen::RgbaImage StatusImages(fontbuild::FontFace& face);
datagen::RgbaImage Arrows();

}  // namespace images
