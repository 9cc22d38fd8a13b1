#pragma once
// A scalable font file read through FreeType, rendering anti-aliased glyphs at a pixel size: the
// glyph images of the bitmap fonts and the labels of the placeholder pictures.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/Image.h"

namespace fontbuild {

// Coverage from 0 to 255 per pixel, rows from the top.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    std::uint8_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0
                   : coverage[static_cast<std::size_t>(y * width + x)];
    }
};

// The mask grown by `radius` pixels in every direction (the largest coverage within reach), its
// size grown to match: the outline a glyph is drawn over.
Mask Dilate(const Mask& mask, int radius);

// The colour laid over the image where the mask covers it, the mask's top left at (x, y).
void BlendMask(datagen::RgbaImage& image, const Mask& mask, int x, int y, datagen::Rgba color);

struct RenderedGlyph {
    Mask mask;
    int left = 0;     // from the pen position to the mask's left edge
    int top = 0;      // from the base line up to the mask's top edge
    int advance = 0;  // in whole pixels
};

class FontFace {
public:
    // Opens the font file; raises std::runtime_error when FreeType cannot read it.
    explicit FontFace(const std::string& path);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    // Renders at this size in pixels from now on.
    void SetPixelSize(int pixels);
    // The glyph of the character, or nothing when the font lacks it.
    std::optional<RenderedGlyph> Render(char32_t character) const;
    // From a line's top to its base line, and from one line to the next, in pixels.
    int Ascender() const;
    int LineHeight() const;

    // The UTF-8 text in one line, its top at y and centred on x, blended onto the image.
    void DrawCentred(datagen::RgbaImage& image, std::string_view utf8, int centerX, int top,
                     datagen::Rgba color) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

// The code points of a UTF-8 text (an invalid byte is taken as the code point of its value).
std::u32string DecodeUtf8(std::string_view text);

}  // namespace fontbuild
