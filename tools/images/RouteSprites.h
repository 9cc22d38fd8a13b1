#pragma once
// The route screens' pictures in the window skin: the full and the empty difficulty star and the
// cleared route's stamp, at the rectangles of ui/flow/RouteSprites.h.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

void DrawRouteSprites(fontbuild::FontFace& face, datagen::RgbaImage& skin);

}  // namespace images
