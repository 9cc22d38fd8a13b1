#pragma once
// The dungeon effects' catalogues, "dungeon_effect0.cat" to "dungeon_effect5.cat", grouped: entry v
// of effect n holds one frame, the sheet of variant v (sixteen cells of 256 x 144, four to a row, on
// a clear ground): rain, snow, fog, darkness at the edges, sparkles and petals, variant 1 heavier
// than variant 0. The cells move the picture a step each, so that the looping sheet moves.

#include <vector>

#include "tools/images/Placeholders.h"

namespace images {

std::vector<NamedCatalogue> BuildDungeonEffectCatalogues();

}  // namespace images
