#pragma once
// The four images of "status_effects.cat", the marks actors carry on the floor: 0 the condition
// icons (31 rows of four 32 x 32 frames, row r at y = 32 r; row 15 the hunger icon), 1 the
// partner's gauge (a 103 x 42 frame at the top left, the normal hit-point strip of 96 x 6 at
// (0, 48) and the warning strip at (0, 56)), 2 the level tag (53 x 22), 3 the digits 0-9 of
// 16 x 16 from (0, 0) and the talk balloon at 404..627 x 965..1023 of a 1024 x 1024 sheet.

#include <vector>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/fonts/FontFace.h"

namespace images {

std::vector<catalogue::Image> ActorMarkSheets(fontbuild::FontFace& face);

}  // namespace images
