/*
 * One pass over the text adds up character widths and hands each finished line to the font as a
 * slice; endLine moves the start and y that the rest of the walk relies on.
 */
#include "ui/inventory/WrappedText.h"

#include "talos/FontLib/CharKey.h"

void DrawWrappedText(const Talos::FontLib::CBmpFont& font, std::string_view text, float x, float y,
                     float width, const Talos::Graphics::DrawColor& tint) {
    const float lineAdvance = static_cast<float>(font.GetLineHeight()) + 6;
    std::size_t lineStart = 0;
    float lineWidth = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        font.DrawText(text.substr(lineStart, end - lineStart), x, y, tint, Talos::FontLib::CBmpFont::kNoBound,
                      0, 0);
        y += lineAdvance;
        lineStart = next;
        lineWidth = 0;
    };
    Talos::FontLib::ForEachSjisChar(text, [&](const Talos::FontLib::SjisChar& c, std::size_t at) {
        if (c.key == Talos::FontLib::kLineBreakKey) {
            endLine(at, at + c.length);
            return;
        }
        const float advance = static_cast<float>(font.GetCharWidth(c.key));
        // The break needs at least one character already on the line, so a character wider than
        // the whole width gets a line to itself instead of an empty line before it.
        if (lineWidth + advance > width && at > lineStart) {
            endLine(at, at);
        }
        lineWidth += advance;
    });
    // Text that ends in a line break has nothing left here, so no empty line is drawn.
    if (lineStart < text.size()) {
        endLine(text.size(), text.size());
    }
}
