/*
 * Generates fonts in memory for tests: a description is written as a font file, packed with fake
 * page images into an archive, then loaded from those bytes. LoadedFonts runs the whole chain, and
 * the other functions give its single stages.
 */
#include "support/FontFixtures.h"

#include <gtest/gtest.h>

#include "tools/packer/ArchiveWriter.h"

fontbuild::BmFontDesc UniformFont(std::uint8_t size, std::uint8_t lineHeight, const std::u16string& chars,
                                  std::int16_t advance) {
    constexpr int kPerRow = 16;
    fontbuild::BmFontDesc font;
    font.face = "fixture";
    font.size = size;
    font.lineHeight = lineHeight;
    font.base = size;
    font.pageWidth = static_cast<std::uint16_t>(size * kPerRow);
    // A square page has 16 rows of 16 cells, so 256 characters fit before glyphs run off its
    // bottom edge.
    font.pageHeight = font.pageWidth;
    font.pageNames = {"page0.png"};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        fontbuild::BmGlyph glyph;
        glyph.id = chars[i];
        // Character 17 of a size 8 font falls in column 1 of row 1, so x and y are both 8.
        glyph.x = static_cast<std::uint16_t>(size * (i % kPerRow));
        glyph.y = static_cast<std::uint16_t>(size * (i / kPerRow));
        glyph.width = size;
        glyph.height = size;
        glyph.xAdvance = advance;
        font.glyphs.push_back(glyph);
    }
    return font;
}

std::vector<std::uint8_t> FontEntry(const std::vector<std::uint8_t>& fontFile, int pages) {
    std::vector<packer::ArchiveEntry> entries = {{"font.fnt", fontFile}};
    for (int i = 0; i < pages; ++i) {
        entries.push_back({"page" + std::to_string(i), FakeImage("page" + std::to_string(i))});
    }
    return packer::BuildArchive(entries, {});
}

std::vector<std::uint8_t> FontEntry(const fontbuild::BmFontDesc& font) {
    return FontEntry(fontbuild::WriteBmFont(font), static_cast<int>(font.pageNames.size()));
}

std::u16string AsciiChars() {
    std::u16string chars;
    // Codes 33 to 126 give 94 characters; the space, code 32, is not among them.
    for (char16_t c = 33; c < 127; ++c) {
        chars.push_back(c);
    }
    return chars;
}

void LoadedFonts::Load(int i, const fontbuild::BmFontDesc& font) {
    const std::vector<std::uint8_t> entry = FontEntry(font);
    // The texture maker and sprite drawer are set before the load, and i must be 0 to 2.
    fonts[i].SetRenderer(&maker, &sprites);
    ASSERT_TRUE(fonts[i].Load(entry.data(), static_cast<std::uint32_t>(entry.size())));
}
