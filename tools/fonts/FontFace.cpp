/*
 * Wraps a FreeType face that turns characters into coverage masks, and holds the mask operations
 * that put them on an image. A size must be set before glyphs or line metrics are asked for, and
 * it stays in force until the next change. Rendering goes through the face's single glyph slot, so
 * even the const methods change shared state and a face must not be used by two threads at once.
 */
#include "tools/fonts/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace fontbuild {

Mask Dilate(const Mask& mask, int radius) {
    Mask grown;
    grown.width = mask.width + 2 * radius;
    grown.height = mask.height + 2 * radius;
    grown.coverage.assign(static_cast<std::size_t>(grown.width) * grown.height, 0);
    for (int y = 0; y < grown.height; ++y) {
        for (int x = 0; x < grown.width; ++x) {
            std::uint8_t largest = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Keeps the reach round. With radius 1 only the pixel and its four direct
                    // neighbours count, so a single covered pixel grows into a plus sign.
                    if (dx * dx + dy * dy <= radius * radius) {
                        // Subtracting the radius turns grown coordinates into mask coordinates;
                        // those outside the mask read as 0.
                        largest = std::max(largest, mask.At(x - radius + dx, y - radius + dy));
                    }
                }
            }
            grown.coverage[static_cast<std::size_t>(y * grown.width + x)] = largest;
        }
    }
    return grown;
}

void BlendMask(datagen::RgbaImage& image, const Mask& mask, int x, int y, datagen::Rgba color) {
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            const int coverage = mask.At(column, row);
            if (coverage > 0) {
                datagen::Rgba covered = color;
                // Scales the colour's own alpha by the coverage: alpha 230 at coverage 128 gives
                // 115.
                covered.a = static_cast<std::uint8_t>(color.a * coverage / 255);
                image.Blend(x + column, y + row, covered);
            }
        }
    }
}

// Defined here so that the header needs no FreeType types.
struct FontFace::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FontFace::FontFace(const std::string& path) : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->library) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
    if (FT_New_Face(library_->library, path.c_str(), 0, &library_->face) != 0) {
        // The destructor does not run when the constructor throws, so the library has to be
        // released here.
        FT_Done_FreeType(library_->library);
        throw std::runtime_error("cannot read the font " + path);
    }
}

FontFace::~FontFace() {
    // The face belongs to the library and must go first, as closing the library frees its faces
    // too.
    FT_Done_Face(library_->face);
    FT_Done_FreeType(library_->library);
}

void FontFace::SetPixelSize(int pixels) {
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(library_->face, 0, static_cast<FT_UInt>(pixels));
}

std::optional<RenderedGlyph> FontFace::Render(char32_t character) const {
    FT_Face face = library_->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 is the font's missing-glyph picture, which counts as lacking the character. Loading
    // and rendering happen in one call.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlot slot = face->glyph;
    RenderedGlyph glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // FreeType counts in 64ths of a pixel; adding 32 rounds to the nearest: 930 (14.5 pixels)
    // becomes 15.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.mask.width = static_cast<int>(slot->bitmap.width);
    glyph.mask.height = static_cast<int>(slot->bitmap.rows);
    glyph.mask.coverage.resize(static_cast<std::size_t>(glyph.mask.width) * glyph.mask.height);
    for (int y = 0; y < glyph.mask.height; ++y) {
        // Rows are copied one by one because the pitch, the distance between rows in bytes, may
        // differ from the width. The copy is needed as the next load overwrites the slot.
        const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        std::copy(row, row + glyph.mask.width, glyph.mask.coverage.begin() + y * glyph.mask.width);
    }
    return glyph;
}

int FontFace::Ascender() const {
    return static_cast<int>((library_->face->size->metrics.ascender + 32) >> 6);
}

int FontFace::LineHeight() const {
    return static_cast<int>((library_->face->size->metrics.height + 32) >> 6);
}

void FontFace::DrawCentred(datagen::RgbaImage& image, std::string_view utf8, int centerX, int top,
                           datagen::Rgba color) const {
    const std::u32string text = DecodeUtf8(utf8);
    // A first pass adds up the advances to find the start: a width of 41 centred on 100 starts at
    // 80. Characters the font lacks take no room in either pass.
    int width = 0;
    for (const char32_t c : text) {
        const std::optional<RenderedGlyph> glyph = Render(c);
        width += glyph ? glyph->advance : 0;
    }
    int x = centerX - width / 2;
    const int baseLine = top + Ascender();
    for (const char32_t c : text) {
        if (const std::optional<RenderedGlyph> glyph = Render(c)) {
            BlendMask(image, glyph->mask, x + glyph->left, baseLine - glyph->top, color);
            x += glyph->advance;
        }
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Stray continuation bytes and a sequence cut off by the end of the text are taken one
        // byte at a time, so nothing is read past the end.
        if (length == 1 || at + static_cast<std::size_t>(length) > text.size()) {
            decoded.push_back(lead);
            ++at;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for the three bytes E3 81 82 it leaves 3,
        // and the loop below builds 0x3042.
        char32_t code = lead & (0x3F >> (length - 1));
        for (int i = 1; i < length; ++i) {
            code = code << 6 | (static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0x3F);
        }
        decoded.push_back(code);
        at += static_cast<std::size_t>(length);
    }
    return decoded;
}

}  // namespace fontbuild
