#pragma once
// The placeholder pictures of the terrain features: "object_landform.cat", one sheet per texture id
// of the landform table at the table's size, each cell of the kind's animation a disc of the kind's
// colour with the first character of its name and a light that goes round once per loop. The land
// tags, each on a sheet of its own, are paper slips instead of discs.

#include "tools/images/Placeholders.h"

namespace images {

// The sheet of the texture id (0 … kLandformTextureCount − 1); empty for an id no kind uses.
datagen::RgbaImage LandformSheet(fontbuild::FontFace& face, int textureId);
NamedCatalogue BuildLandformCatalogue(fontbuild::FontFace& face);

}  // namespace images
