#pragma once
// Builds the game's font catalogue "font.cat" from a scalable font: three fonts (0: 28 pixels, the
// story text and the backlog; 1: 22 pixels, the message log; 2: 14 pixels, ruby and small text),
// each in two variants (0: white glyphs; 1: white glyphs with a dark outline), font k variant v at
// entry 2k + v. Each entry is an archive of a BMFont version 3 file (glyph ids: characters up to
// 127 as they are, others as their UTF-16 unit) and its glyph pages, 1024 pixels square, as PNG.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/fonts/Charset.h"
#include "tools/fonts/FontFace.h"

namespace fontbuild {

struct FontStyle {
    int pixelSize = 0;
    bool outlined = false;
};

// The catalogue entry of one font of the characters (those the face lacks are left out).
std::vector<std::uint8_t> BuildFontEntry(FontFace& face, const FontStyle& style,
                                         const CharacterSet& characters);

// The whole catalogue, drawn from the font file; raises std::runtime_error when it cannot be read.
std::vector<std::uint8_t> BuildFontCatalogue(const std::string& fontFile, const CharacterSet& characters);

}  // namespace fontbuild
