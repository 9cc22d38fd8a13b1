#pragma once
// "effects.cat": entry n is the frame sheet of effect type n, cut as the effect table's row says,
// every cell a growing disc in the type's colour with the type and cell numbers on it, on a clear
// background so that the floor shows through.

#include <cstdint>
#include <vector>

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

// The sheet of one effect type (the row's texture size; empty for a type outside the table).
datagen::RgbaImage EffectSheet(fontbuild::FontFace& face, int effectType);

std::vector<std::uint8_t> BuildEffectCatalogue(fontbuild::FontFace& face);

}  // namespace images
