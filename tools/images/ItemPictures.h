#pragma once
// The placeholder pictures of the items: the floor item atlas and the three stair sheets of
// "object_item.cat", and the equipment sprites of "equip_weapon.cat" and "equip_shield.cat".

#include <vector>

#include "tools/images/Placeholders.h"

namespace images {

// The floor item atlas: 1024 x 768, 128 x 128 cells eight to a row; frame f in cell f, except
// frame 17 in cell 42 and frames 18..42 in cells 17..41. Each cell shows the mark of its kind
// (ItemMarks.h), a trap's with its name.
datagen::RgbaImage ItemAtlas(fontbuild::FontFace& face);
// A stair sheet (1 plain, 2 return, 3 reverse): 1024 x 768, sixteen 128 x 128 frames in the top
// 256 rows and sixteen 128 x 256 frames below, eight to a row, each a step of one turning loop; the
// treads fill a frame's bottom 128 rows (the stairs' cell), the tall frames are clear above them.
datagen::RgbaImage StairSheet(fontbuild::FontFace& face, int sheet);

// "object_item.cat" (grouped; entry 0 the atlas and the three sheets), "equip_weapon.cat" (150
// weapon sprites) and "equip_shield.cat" (131 shield sprites).
std::vector<NamedCatalogue> BuildItemCatalogues(fontbuild::FontFace& face);

}  // namespace images
