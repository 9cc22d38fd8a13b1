#pragma once
// Text drawn in lines no wider than a width: broken before the character that would pass it (at
// whole Shift-JIS characters) and at the text's own line breaks, each line 6 pixels below the
// font's line height. Draws straight from the text, allocating nothing.

#include <string_view>

#include "talos/FontLib/BmpFont.h"

void DrawWrappedText(const Talos::FontLib::CBmpFont& font, std::string_view text, float x, float y,
                     float width, const Talos::Graphics::DrawColor& tint);
