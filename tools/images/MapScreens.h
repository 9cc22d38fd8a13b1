#pragma once
// The pictures of the floor's screen layers, entries 9 and 10 of "menu_dungeon.cat": the minimap
// atlas (80 x 50, tiles of 10 pixels, 8 to a row) and the dimness picture of the sight overlay
// (512 x 512, clear in its centre square 206..306 and darkening towards its edges).

#include "tools/datagen/Image.h"

namespace images {

// Tiles 0-14 room floor and 15-29 corridor by the walls around the cell, 30 player, 31 partner,
// 32 neutral character, 33 enemy, 34 item, 35 trap, 36 staircase, 37 terrain feature.
datagen::RgbaImage MinimapAtlas();
datagen::RgbaImage DimnessPicture();

}  // namespace images
