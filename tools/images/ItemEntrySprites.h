#pragma once
// The item rows' pictures in the window skin: an icon per item category and special kind, the
// equipped, cursed and protected marks, the level label and mark, the underline, and the small
// and amount digits, each at the rectangle the item rows cut.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

void DrawItemEntrySprites(fontbuild::FontFace& face, datagen::RgbaImage& skin);

}  // namespace images
