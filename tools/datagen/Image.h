#pragma once
// A plain RGBA picture (8 bits per channel, rows top to bottom) with the few drawing operations the
// placeholder art needs, and its PNG form.

#include <cstdint>
#include <optional>
#include <vector>

namespace datagen {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The colour scaled towards black (factor < 1) or white (factor > 1), alpha kept.
Rgba Shade(Rgba colour, float factor);

class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba At(int x, int y) const;
    // Writes the pixel; nothing outside the picture.
    void Set(int x, int y, Rgba colour);
    // Lays the colour over the pixel by its alpha; nothing outside the picture.
    void Blend(int x, int y, Rgba colour);
    // The rectangle [x, x + w) × [y, y + h), clipped, written or blended.
    void Fill(int x, int y, int w, int h, Rgba colour);
    void BlendRect(int x, int y, int w, int h, Rgba colour);
    // A disc of the radius around (cx, cy), blended.
    void Disc(float cx, float cy, float radius, Rgba colour);
    // Copies another picture to (x, y), clipped.
    void Paste(const RgbaImage& source, int x, int y);

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// A PNG file of the picture: 8-bit RGBA, not interlaced.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
// The picture of an 8-bit RGBA, non-interlaced PNG file; nothing for any other file or a damaged one.
std::optional<RgbaImage> DecodePng(const std::uint8_t* bytes, std::size_t size);

}  // namespace datagen
