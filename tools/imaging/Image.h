#pragma once
// Pictures of the data builders: 8-bit RGBA with straight alpha, rows from the top, drawn on by
// filling shapes and by blending coverage masks (glyphs) in a colour, and written as PNG files.

#include <cstdint>
#include <vector>

namespace imaging {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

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

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    Rgba At(int x, int y) const;

    // Every pixel of the rectangle, clipped to the image, replaced by the colour.
    void Fill(int x, int y, int width, int height, Rgba color);
    // The colour laid over the rectangle's pixels by its alpha.
    void Blend(int x, int y, int width, int height, Rgba color);
    // The colour laid over the image where the mask covers it (its top left at x, y).
    void BlendMask(const Mask& mask, int x, int y, Rgba color);
    // A disc laid over the image, its edge smoothed.
    void BlendDisc(float centerX, float centerY, float radius, Rgba color);

private:
    void BlendPixel(int x, int y, Rgba color, int coverage);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// The mask grown by `radius` pixels in every direction (the largest coverage within reach), its
// size grown to match; the outline a glyph is drawn over.
Mask Dilate(const Mask& mask, int radius);

enum class PngColor { GreyAlpha, Rgba };

// The image as a PNG file: 8 bits a channel, not interlaced. Grey and alpha take the red channel
// as the grey.
std::vector<std::uint8_t> EncodePng(const Image& image, PngColor color = PngColor::Rgba);

}  // namespace imaging
