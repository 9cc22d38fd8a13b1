/*
 * Draws the pieces the terminal menus share, each scaled by the caller's alpha so that a menu can
 * fade as a whole. DrawKeyCaption builds on DrawTerminalKey and measures its caption to centre the
 * pair.
 */
#include "ui/flow/TerminalDrawing.h"

#include "ui/draw/ColourMath.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

namespace {

// Indexed by the value of TerminalKey, so the order here must follow that enum.
constexpr TaRect kKeyIcons[] = {
    {96, 128, 128, 160},  // decide
    {0, 128, 32, 160},    // cancel
    {64, 96, 96, 128},    // the directions
};
constexpr DrawColor kHighlightColour{0.9450981f, 0.99607843f, 0.30588236f, 1};

}  // namespace

void DrawTerminalKey(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                     TerminalKey key, float x, float y, float alpha) {
    sink.SetColor(WithAlpha(Talos::Graphics::kWhite, alpha));
    sink.DrawTexture(skin, {x, y, x + 32, y + 32}, kKeyIcons[static_cast<int>(key)]);
}

void DrawTerminalHighlight(Talos::Graphics::ISpriteSink& sink, const TaRect& rect, float alpha) {
    // At most half opaque, so what lies under the highlight stays visible.
    sink.FillRect(WithAlpha(kHighlightColour, 0.5f * alpha), rect);
}

void DrawCentredText(const Talos::FontLib::CBmpFont& font, const char* text, float left, float right, float y,
                     const DrawColor& colour) {
    const auto width = static_cast<float>(font.GetTextWidth(text, 0));
    // A 60 wide text between 100 and 300 starts at 170; one wider than the box overhangs both
    // sides equally.
    font.DrawText(text, (left + right - width) / 2, y, colour, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
}

void DrawKeyCaption(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                    const Talos::FontLib::CBmpFont& font, TerminalKey key, const char* caption, float x,
                    float y, float alpha) {
    // The 32 wide icon plus a gap of 4. With x at 400 and a 64 wide caption, the icon starts at
    // 350 and the caption at 386.
    constexpr float kIconAdvance = 36;
    const float left = x - (kIconAdvance + static_cast<float>(font.GetTextWidth(caption, 0))) / 2;
    DrawTerminalKey(sink, skin, key, left, y, alpha);
    font.DrawText(caption, left + kIconAdvance, y + 4, WithAlpha(Talos::Graphics::kWhite, alpha),
                  Talos::FontLib::CBmpFont::kNoBound, 0, 0);
}
