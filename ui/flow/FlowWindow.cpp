/*
 * Draws the whole window afresh on each call and keeps no state in between. The skin and both
 * fonts are fetched and checked together first, so a missing one leaves the screen untouched
 * instead of half drawn.
 */
#include "ui/flow/FlowWindow.h"

#include <cstdint>

#include "ui/draw/WindowFrame.h"

using Talos::Graphics::TaRect;

namespace {

// Texture areas indexed by FlowKey::icon without a range check, so it must be 0, 1 or 2.
constexpr TaRect kKeyIcons[] = {
    {96, 128, 128, 160},
    {0, 128, 32, 160},
    {64, 128, 96, 160},
};
constexpr float kRowTop = 378;
// Measured from the icon's left edge, 32 pixels of icon and 9 of space: an icon at 500 has its
// label at 541.
constexpr float kLabelGap = 41;

}  // namespace

void DrawFlowWindow(IMenuScreen& screen, const char* title, std::span<const FlowKey> keys) {
    const Talos::Graphics::TextureRef skin = screen.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* titleFont = screen.GetFont(0);
    const Talos::FontLib::CBmpFont* labelFont = screen.GetFont(1);
    if (skin == nullptr || titleFont == nullptr || labelFont == nullptr) {
        return;
    }
    auto& sprites = screen.GetSprites();
    sprites.ResetStates();
    DrawWindowFrame(sprites, *skin, 332, 249, 636, 206);
    titleFont->DrawText(title, 484, 292, Talos::Graphics::kWhite, UINT32_MAX, 6, 0);
    for (const FlowKey& key : keys) {
        sprites.SetColor(Talos::Graphics::kWhite);
        sprites.DrawTexture(*skin, {key.iconX, kRowTop, key.iconX + 32, kRowTop + 32}, kKeyIcons[key.icon]);
        labelFont->DrawText(key.label, key.iconX + kLabelGap, kRowTop, Talos::Graphics::kWhite, UINT32_MAX, 2,
                            0);
    }
    sprites.ResetStates();
}
