#pragma once
// "screen_effects.cat": entry 0 a labelled panel; entry 1 the alarm overlay's 1024 x 1024 sheet of
// ten regions (ui/hud/Pandaemonium.h); entries 2-6 the floor banner's pieces of
// the player characters (digits 0-9 of 100 x 110 in one row, the floor mark, the bar, a piece and
// the emblem, a star, at the places the banner's sprite table cuts them from); entries 7 and 8 the 25
// notice strips of 512 x 40 in one column; entries 9 and 10 the 28 zone labels of 400 x 70 in two
// columns of 14 from the top 44, the left column first, each naming its zone (ZoneLabels.h).

#include <cstdint>
#include <vector>

#include "tools/fonts/FontFace.h"

namespace images {

std::vector<std::uint8_t> BuildScreenEffectCatalogue(fontbuild::FontFace& face);

}  // namespace images
