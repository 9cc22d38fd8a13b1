#pragma once
// The window skin of the dungeon's menus (entry 0 of "menu_dungeon.cat"), 1024 x 1024: the two
// nine-slice frame sets, the key icons of the message window and the guide bar, the choice rows
// with their highlight, the cross menu's icons, the guide bar's cap and body, the merchant counter's
// confirmation pictures and the item rows' icons, marks and digits, each at the rectangle its reader
// cuts.

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

datagen::RgbaImage WindowSkin(fontbuild::FontFace& face);

}  // namespace images
