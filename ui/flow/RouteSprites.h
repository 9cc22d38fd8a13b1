#pragma once
// The pieces of the window skin that the route screens cut: the difficulty stars and the stamp of a
// cleared route.

#include "talos/Graphics/GraphicsTypes.h"

namespace route_sprites {

using Talos::Graphics::TaRect;

inline constexpr TaRect kFullStar{0, 560, 40, 600};
inline constexpr TaRect kEmptyStar{40, 560, 80, 600};
inline constexpr TaRect kClearedStamp{80, 560, 128, 600};

}  // namespace route_sprites
