#pragma once
// The partner cross menu's two 120 x 120 icons in the window skin: the partners (opening the partner
// selection) and the way back.

#include "talos/Graphics/GraphicsTypes.h"

namespace partner_cross_sprites {

inline constexpr Talos::Graphics::TaRect kPartnersIcon{392, 0, 512, 120};
inline constexpr Talos::Graphics::TaRect kBackIcon{0, 608, 120, 728};

}  // namespace partner_cross_sprites
