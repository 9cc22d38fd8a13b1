#pragma once
// The character library grid's pieces of the window skin: the name plate under a portrait and the
// star drawn on it for each record completed.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

void DrawLibrarySprites(fontbuild::FontFace& face, datagen::RgbaImage& skin);

}  // namespace images
