#pragma once
// The inventory's and the name input's pictures in the window skin: the list's cursor bar, the
// command images with their names and their cursor, the tab and heading icons, the seal cells,
// the comparison arrows, the applicability icons, the scroll thumb and the name input's cells,
// each at the rectangle the menus cut.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

void DrawInventorySprites(fontbuild::FontFace& face, datagen::RgbaImage& skin);

}  // namespace images
