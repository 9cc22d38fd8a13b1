#pragma once
// "menu_resultimage.cat": the result screen's pictures. Entries 0 to 26 are labelled panels;
// entry 27 is the picture of a cleared run without a route and entry 28 the first route's, each
// 1280 x 720, drawn over the whole screen under the result's panels.

#include "tools/fonts/FontFace.h"
#include "tools/images/Placeholders.h"

namespace images {

NamedCatalogue BuildResultPictureCatalogue(fontbuild::FontFace& face);

}  // namespace images
