#pragma once
// The character library's portraits (entry 7 of "menu_dungeon.cat"), 1024 x 1024: a figure of the
// type's colour with its number in each library position's cell, and a grey figure with "？" in the
// placeholder cell; transparent around the figures, so that a black draw shows a silhouette.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

datagen::RgbaImage PortraitSheet(fontbuild::FontFace& face);

}  // namespace images
