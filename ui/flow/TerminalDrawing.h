#pragma once
// What the base terminal's menus draw alike: the key icons of the window skin with their captions,
// the highlight of the selected row and text centred in a box.

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/SpriteSink.h"

enum class TerminalKey { kDecide, kCancel, kDirections };

// The key's 32 x 32 icon at (x, y).
void DrawTerminalKey(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                     TerminalKey key, float x, float y, float alpha);
// The selection's highlight over the rectangle.
void DrawTerminalHighlight(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::TaRect& rect,
                           float alpha);
// The key's icon and its caption after it, centred together about x, with their top at y.
void DrawKeyCaption(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                    const Talos::FontLib::CBmpFont& font, TerminalKey key, const char* caption, float x,
                    float y, float alpha);
// The text centred across left..right with its top at y.
void DrawCentredText(const Talos::FontLib::CBmpFont& font, const char* text, float left, float right, float y,
                     const Talos::Graphics::DrawColor& colour);
