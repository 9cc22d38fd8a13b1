/*
 * Draws each item as an icon and a label in one shade, full or greyed by its bit in the lit mask.
 */
#include "ui/flow/RouteGuide.h"

#include <cstdint>

namespace {

constexpr float kGreyed = 0.4f;

}  // namespace

void DrawRouteGuide(IMenuScreen& screen, std::span<const RouteGuideItem> items, int litMask, float alpha) {
    const Talos::Graphics::TextureRef skin = screen.TryGetWindowSkin();
    const auto* font = screen.GetFont(1);
    if (skin == nullptr || font == nullptr) {
        return;
    }
    auto& sprites = screen.GetSprites();
    for (const RouteGuideItem& item : items) {
        // With mask 0x01 an item of option 1 or 0 stays at 1.0 and one of option 2 drops to 0.4.
        const float shade = item.option == 0 || (litMask & item.option) != 0 ? 1.0f : kGreyed;
        sprites.SetColor({shade, shade, shade, alpha});
        sprites.DrawTexture(*skin, {item.iconX, 631, item.iconX + 32, 663}, *item.icon);
        font->DrawText(item.label, item.labelX, 636, {shade, shade, shade, alpha}, UINT32_MAX, 0, 0);
    }
    sprites.SetColor({1, 1, 1, 1});
}
