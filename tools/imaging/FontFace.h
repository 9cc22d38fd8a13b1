#pragma once
// A scalable font file read through FreeType, rendering anti-aliased glyphs at a pixel size: the
// glyph images of the bitmap fonts and the labels of the placeholder pictures.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/imaging/Image.h"

namespace imaging {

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
    void DrawCentred(Image& image, std::string_view utf8, int centerX, int top, Rgba color) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

// The code points of a UTF-8 text (an invalid byte is taken as the code point of its value).
std::u32string DecodeUtf8(std::string_view text);

}  // namespace imaging
