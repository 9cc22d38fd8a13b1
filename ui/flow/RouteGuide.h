#pragma once
// The row of key icons with their labels along the foot of the route screens; an item whose option
// is not lit is drawn greyed.

#include <span>

#include "talos/Graphics/GraphicsTypes.h"
#include "ui/menu/MenuScreen.h"

// Key icons of the window skin.
namespace route_keys {
inline constexpr Talos::Graphics::TaRect kDirection{64, 96, 96, 128};
inline constexpr Talos::Graphics::TaRect kDecide{96, 128, 128, 160};
inline constexpr Talos::Graphics::TaRect kCancel{0, 128, 32, 160};
inline constexpr Talos::Graphics::TaRect kSecond{32, 128, 64, 160};
inline constexpr Talos::Graphics::TaRect kMenu{64, 128, 96, 160};
}  // namespace route_keys

struct RouteGuideItem {
    const char* label;
    float labelX;
    float iconX;
    const Talos::Graphics::TaRect* icon;
    int option;  // a bit of the lit mask; 0 always lit
};

// The items at y 636 (labels) and 631 (icons). Nothing while the window skin or the font cannot be
// had at once.
void DrawRouteGuide(IMenuScreen& screen, std::span<const RouteGuideItem> items, int litMask, float alpha);
