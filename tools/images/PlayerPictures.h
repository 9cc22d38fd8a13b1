#pragma once
// The playable characters' 120 x 120 pictures of the result screen, each drawn into the image of
// its slot (3 the status images, 2 the window skin) at the place ui/flow/ResultSummaryLayout.h gives.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

void DrawPlayerPictures(fontbuild::FontFace& face, datagen::RgbaImage& image, int slot);

}  // namespace images
