#pragma once
// Small generated bitmap fonts for tests: BMFont files written by the font builder's writer,
// packed as font-catalogue entries with fake page images (support/FakeDrawing.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/FakeDrawing.h"
#include "talos/FontLib/BmpFont.h"
#include "tools/fonts/BmFontWriter.h"

// A font of `size` pixels whose every character (UTF-16 units, or values up to 127) has the same
// advance and a glyph cell of the font's size, laid out 16 to a row on page 0.
fontbuild::BmFontDesc UniformFont(std::uint8_t size, std::uint8_t lineHeight, const std::u16string& chars,
                                  std::int16_t advance);

// A font-catalogue entry: an archive of the font file and one fake image per page.
std::vector<std::uint8_t> FontEntry(const std::vector<std::uint8_t>& fontFile, int pages);
std::vector<std::uint8_t> FontEntry(const fontbuild::BmFontDesc& font);

// The printable ASCII characters.
std::u16string AsciiChars();

// Fonts loaded from fixtures, with a fake texture maker and a recording sprite drawer.
struct LoadedFonts {
    FakeTextureMaker maker;
    RecordingSpriteSink sprites;
    Talos::FontLib::CBmpFont fonts[3];

    // Loads font i from the description; fails the test on a failed load.
    void Load(int i, const fontbuild::BmFontDesc& font);
};
