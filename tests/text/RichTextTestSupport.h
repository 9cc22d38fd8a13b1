#pragma once
// Three small fonts for rich-text tests, every character one advance wide: font 0 of 10 pixels
// (line height 12), font 1 of 20 (24) and font 2, the ruby font, of 5 (8).

#include <string>
#include <vector>

#include "support/FontFixtures.h"
#include "text/RichTextBuffer.h"

class RichTextFonts {
public:
    RichTextFonts() {
        const std::u16string chars =
            AsciiChars() + u"あいうえおかきくけこんにちはじですの名前漢字「」（）。、ルビ";
        fonts.Load(0, UniformFont(10, 12, chars, 10));
        fonts.Load(1, UniformFont(20, 24, chars, 20));
        fonts.Load(2, UniformFont(5, 8, chars, 5));
    }

    const Talos::FontLib::CBmpFont* Fonts() const { return fonts.fonts; }
    RecordingSpriteSink& Sprites() { return fonts.sprites; }

    LoadedFonts fonts;
};

// Square icons of the given side, side by side.
inline std::vector<Talos::Graphics::TaRect> SquareIcons(int count, float side) {
    std::vector<Talos::Graphics::TaRect> rects;
    for (int i = 0; i < count; ++i) {
        rects.push_back({side * i, 0, side * (i + 1), side});
    }
    return rects;
}
