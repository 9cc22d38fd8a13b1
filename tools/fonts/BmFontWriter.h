#pragma once
// Writes bitmap-font descriptions in the BMFont binary format, version 3: the signature "BMF" and
// 3, then the info, common, page-name and character blocks, each a type byte, a 32-bit size and
// the content, every number little-endian.

#include <cstdint>
#include <string>
#include <vector>

namespace fontbuild {

struct BmGlyph {
    std::uint32_t id = 0;  // the character: its value up to 127, else one UTF-16 unit
    std::uint16_t x = 0;   // the glyph's rectangle on its page
    std::uint16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::int16_t xOffset = 0;  // from the pen position to the rectangle's top left
    std::int16_t yOffset = 0;
    std::int16_t xAdvance = 0;
    std::uint8_t page = 0;
    std::uint8_t channel = 15;  // the glyph is in all four channels
};

struct BmFontDesc {
    std::string face;
    std::int16_t size = 0;  // in pixels
    std::uint16_t lineHeight = 0;
    std::uint16_t base = 0;  // from a line's top to the base line
    std::uint16_t pageWidth = 0;
    std::uint16_t pageHeight = 0;
    std::uint8_t outline = 0;
    std::vector<std::string> pageNames;  // one per page, all of one length
    std::vector<BmGlyph> glyphs;
};

// The font file of the description.
std::vector<std::uint8_t> WriteBmFont(const BmFontDesc& font);

}  // namespace fontbuild
