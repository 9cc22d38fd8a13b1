/*
 * Serialises a font description to a BMFont file in memory. Each block's content is built in a
 * buffer of its own, because its size has to be written ahead of it, and is then appended with its
 * type. The numbers all pass through the little-endian Put functions, so the result does not
 * depend on the machine's byte order. Field order and widths are the format itself: adding,
 * dropping or swapping a Put call shifts everything a reader finds after it.
 */
#include "tools/fonts/BmFontWriter.h"

namespace fontbuild {
namespace {

constexpr std::uint8_t kInfoBlock = 1;
constexpr std::uint8_t kCommonBlock = 2;
constexpr std::uint8_t kPagesBlock = 3;
constexpr std::uint8_t kCharsBlock = 4;
constexpr std::uint8_t kSmoothUnicode = 0x03;  // info bits: smoothed, ids are Unicode
constexpr std::uint16_t kNoStretch = 100;
constexpr std::uint8_t kGlyphInAlpha = 0;  // common: each channel holds the glyph

using Bytes = std::vector<std::uint8_t>;

void Put8(Bytes& out, std::uint8_t value) {
    out.push_back(value);
}

void Put16(Bytes& out, std::uint16_t value) {
    // Low byte first: 0x0203 is stored as 03 02. The cast drops the upper bits.
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

void PutText(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    // The terminating zero is what tells a reader where the text ends, as no length is stored.
    out.push_back(0);
}

void PutBlock(Bytes& out, std::uint8_t type, const Bytes& content) {
    Put8(out, type);
    // The size covers the content only, not the type byte and these four bytes.
    Put32(out, static_cast<std::uint32_t>(content.size()));
    out.insert(out.end(), content.begin(), content.end());
}

// Fourteen bytes of fixed fields, then the face name, which has to come last because its length
// varies.
Bytes Info(const BmFontDesc& font) {
    Bytes info;
    Put16(info, static_cast<std::uint16_t>(font.size));
    Put8(info, kSmoothUnicode);
    Put8(info, 0);  // character set, unused with Unicode ids
    Put16(info, kNoStretch);
    Put8(info, 1);  // supersampling level
    for (int i = 0; i < 4; ++i) {
        Put8(info, font.outline);  // padding up, right, down, left
    }
    Put8(info, 1);  // spacing between glyphs, horizontal and vertical
    Put8(info, 1);
    Put8(info, font.outline);
    PutText(info, font.face);
    return info;
}

Bytes Common(const BmFontDesc& font) {
    Bytes common;
    Put16(common, font.lineHeight);
    Put16(common, font.base);
    Put16(common, font.pageWidth);
    Put16(common, font.pageHeight);
    // Taken from the name list, so the count always agrees with the pages block.
    Put16(common, static_cast<std::uint16_t>(font.pageNames.size()));
    Put8(common, 0);  // not packed
    for (int channel = 0; channel < 4; ++channel) {
        Put8(common, kGlyphInAlpha);
    }
    return common;
}

// One record of 20 bytes per glyph, in the order given. No count is stored: a reader divides the
// block size by 20, so 100 glyphs make 2000 bytes.
Bytes Chars(const BmFontDesc& font) {
    Bytes chars;
    for (const BmGlyph& glyph : font.glyphs) {
        Put32(chars, glyph.id);
        Put16(chars, glyph.x);
        Put16(chars, glyph.y);
        Put16(chars, glyph.width);
        Put16(chars, glyph.height);
        // The cast keeps the bit pattern of a negative number: −2 becomes 0xFFFE, stored as FE FF.
        Put16(chars, static_cast<std::uint16_t>(glyph.xOffset));
        Put16(chars, static_cast<std::uint16_t>(glyph.yOffset));
        Put16(chars, static_cast<std::uint16_t>(glyph.xAdvance));
        Put8(chars, glyph.page);
        Put8(chars, glyph.channel);
    }
    return chars;
}

}  // namespace

std::vector<std::uint8_t> WriteBmFont(const BmFontDesc& font) {
    Bytes file = {'B', 'M', 'F', 3};
    PutBlock(file, kInfoBlock, Info(font));
    PutBlock(file, kCommonBlock, Common(font));
    Bytes pages;
    // A glyph's `page` is an index into this list, so the order must be kept.
    for (const std::string& name : font.pageNames) {
        PutText(pages, name);
    }
    if (!pages.empty()) {
        PutBlock(file, kPagesBlock, pages);  // an empty block would end the file for a reader
    }
    PutBlock(file, kCharsBlock, Chars(font));
    return file;
}

}  // namespace fontbuild
