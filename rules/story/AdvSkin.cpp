/*
 * Draws the key icons and the help row from rectangles of the window skin. DrawHelpRow lays the
 * background pieces first and then the icons, through DrawKey, and the captions over them, adding
 * one offset to every x so the row moves as a whole.
 */
#include "rules/story/AdvSkin.h"

#include "ui/draw/ColourMath.h"

using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

namespace AdvSkin {

namespace {

// By Key: cancel, backlog, skip, left and right, settings, auto, end, decide, the directions.
constexpr TaRect kKeyIcons[] = {
    {0, 128, 32, 160},   {32, 128, 64, 160},  {188, 128, 248, 160}, {64, 96, 96, 128}, {64, 128, 96, 160},
    {188, 96, 248, 128}, {128, 96, 188, 128}, {96, 128, 128, 160},  {64, 96, 96, 128},
};

}  // namespace

void DrawKey(ISpriteSink& sink, const IDeviceTexture& skin, Key key, float x, float y, float alpha) {
    // The key's number is the index, so kKeyIcons must keep the order of the Key enum and gain an
    // entry with each new key.
    const TaRect& source = kKeyIcons[static_cast<int>(key)];
    sink.SetColor(WithAlpha(Talos::Graphics::kWhite, alpha));
    // The size comes from the source, so icons are not scaled: kSkip spans 188 to 248 and is drawn
    // 60 wide.
    sink.DrawTexture(skin, {x, y, x + source.right - source.left, y + source.bottom - source.top}, source);
}

void DrawHelpRow(ISpriteSink& sink, const IDeviceTexture& skin, const Talos::FontLib::CBmpFont& font,
                 const HelpRow& row, float top, float offset, float alpha) {
    const Talos::Graphics::DrawColor white = WithAlpha(Talos::Graphics::kWhite, alpha);
    sink.SetColor(white);
    sink.DrawTexture(skin, {row.capLeft + offset, top, row.barLeft + offset, top + 40}, kHelpCap);
    // The right edge moves with the offset too, so the bar keeps its width while sliding.
    sink.DrawTexture(skin, {row.barLeft + offset, top, 1280 + offset, top + 40}, kHelpBar);
    for (const HelpItem& item : row.items) {
        DrawKey(sink, skin, item.key, item.iconX + offset, row.iconY, alpha);
    }
    for (const HelpItem& item : row.items) {
        font.DrawText(item.caption, item.captionX + offset, row.captionY, white,
                      Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    }
}

}  // namespace AdvSkin
