#pragma once
// The tactics panel's pieces of the window skin (ui/party/TacticsSprites.h): a round icon, the
// panel's corner quarter, the direction marks with the name of the order each gives, and a white
// bar that the panel tints by the tactic.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

void DrawTacticsSprites(fontbuild::FontFace& face, datagen::RgbaImage& skin);

}  // namespace images
