#pragma once
// The partners' face pictures (entry 6 of "menu_dungeon.cat"), 1024 x 1024: 67 faces of 42 x 126,
// ten to a row in face-table order, each with its hurt face 512 pixels to the right, and the three
// tactic icons (52 x 24) at (432, 128), (432, 152) and (432, 200), and the character library's
// grid cursor (52 x 24) under them.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

datagen::RgbaImage FaceSheet(fontbuild::FontFace& face);

}  // namespace images
