#pragma once
// The configuration menu's sheet, entry 5 of "menu_dungeon.cat" (1024 x 512): the four tab icons,
// their captions and the controller picture with its fourteen numbered buttons, at the rectangles
// of ui/config/ConfigLayout.h.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

datagen::RgbaImage ConfigSheet(fontbuild::FontFace& face);

}  // namespace images
