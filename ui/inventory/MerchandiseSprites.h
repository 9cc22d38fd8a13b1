#pragma once
// The merchant counter's two confirmation pictures in the window skin, shown over the list while a
// deal is asked: the purchase on the wares page, the sale on the belongings page.

#include "talos/Graphics/GraphicsTypes.h"

namespace merchandise_sprites {

inline constexpr Talos::Graphics::TaRect kBuyImage{184, 792, 330, 842};
inline constexpr Talos::Graphics::TaRect kSellImage{184, 856, 330, 906};

}  // namespace merchandise_sprites
