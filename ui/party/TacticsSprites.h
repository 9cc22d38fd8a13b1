#pragma once
// The tactics panel's pieces of the window skin: its icon, a quarter of the panel that is drawn
// mirrored into the four corners, the four direction marks and the bar behind the current tactic.

#include <array>

#include "talos/Graphics/GraphicsTypes.h"

namespace tactics_sprites {

using Talos::Graphics::TaRect;

inline constexpr TaRect kIcon{932, 260, 968, 296};
inline constexpr TaRect kPanelQuarter{632, 320, 779, 366};
// Up, left, down, right.
inline constexpr std::array<TaRect, 4> kDirectionMarks = {
    {{0, 234, 54, 256}, {54, 234, 108, 256}, {108, 234, 162, 256}, {162, 234, 216, 256}}};
inline constexpr TaRect kOrderBar{1016, 298, 1022, 328};

}  // namespace tactics_sprites
