#pragma once
// "menu_title.cat", the title menu's pictures: entry 0 the title's name (the first image layer),
// entry 1 the band behind the menu (the second layer), both 1280 x 720 over transparency; entry 2
// the menu of two entries twice, 400 x 160 each, "start" lit above and "quit" lit below; entry 3
// the cursor, 64 x 64.

#include "tools/images/Placeholders.h"

namespace images {

NamedCatalogue BuildTitleMenuCatalogue(fontbuild::FontFace& face);

}  // namespace images
