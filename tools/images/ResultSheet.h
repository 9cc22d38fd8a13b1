#pragma once
// The result screen's sheet (entry 2 of "menu_dungeon.cat", image slot 4), 1024 x 512: the four
// parts of the title "リザルト", the title's two ornaments, the plates of the player, totals, worn
// piece and partner panels, the run counter's plate and the guide's strip, at the cuts of
// ui/flow/ResultSummaryLayout.h.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

datagen::RgbaImage ResultSheet(fontbuild::FontFace& face);

}  // namespace images
