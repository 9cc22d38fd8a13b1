#pragma once
// The placeholder sprites of the worn pieces, drawn over a figure: "equip_weapon.cat" (one per
// eWeaponTexType) and "equip_shield.cat" (one per eShieldTexType), 128 x 128 on a clear ground.

#include <vector>

#include "tools/images/Placeholders.h"

namespace images {

// A weapon standing upright, its tip at the top and its grip at the bottom, the blade in the
// sprite's own colour.
datagen::RgbaImage WeaponSprite(int sprite);
// A round shield in the sprite's own colour with its number on the boss.
datagen::RgbaImage ShieldSprite(fontbuild::FontFace& face, int sprite);

std::vector<catalogue::Image> WeaponSprites();
std::vector<catalogue::Image> ShieldSprites(fontbuild::FontFace& face);

}  // namespace images
