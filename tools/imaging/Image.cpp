/*
 * Keeps pictures as rows of four-byte pixels, paints on them and turns them into PNG files. Fill
 * overwrites pixels, alpha included, whereas the blending shapes all pass through BlendPixel,
 * which does the clipping and the alpha arithmetic for them. Dilate works on coverage masks alone,
 * and its result can be laid down with BlendMask before the mask it came from. EncodePng reads the
 * finished pixels, compresses them with zlib and wraps them in chunks.
 */
#include "tools/imaging/Image.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace imaging {
namespace {

// Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The length counts the data alone, but the checksum covers the type as well, so typeAt is noted
// after the length is written. The type must have at least four characters.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The pointer is taken after both inserts, since growing the vector may move its storage.
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    Put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4) {
    Fill(0, 0, width, height, fill);
}

// There is no range check here, so the caller must keep x and y inside the image.
Rgba Image::At(int x, int y) const {
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Fill(int x, int y, int width, int height, Rgba color) {
    // Clipping the loop bounds keeps the part that lies inside: x = -3 with width 10 fills columns
    // 0 to 6.
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, width_); ++column) {
            std::uint8_t* p = &pixels_[(static_cast<std::size_t>(row) * width_ + column) * 4];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = color.a;
        }
    }
}

void Image::BlendPixel(int x, int y, Rgba color, int coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Coverage from 0 to 255 scales the colour's own alpha: 128 at coverage 128 gives 64. Leaving
    // at zero also keeps outAlpha above zero for the divisions below.
    const int alpha = color.a * coverage / 255;
    if (alpha == 0) {
        return;
    }
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // Straight alpha: the colour is weighted by how much each layer shows.
    const int outAlpha = alpha + p[3] * (255 - alpha) / 255;
    // The two weights add up to outAlpha, so the results stay within a byte. Red 200 at alpha 64
    // over an opaque red 100 gives (100 * 191 + 200 * 64) / 255 = 125; over a transparent pixel
    // the new colour is taken unchanged.
    const int underWeight = p[3] * (255 - alpha) / 255;
    p[0] = static_cast<std::uint8_t>((p[0] * underWeight + color.r * alpha) / outAlpha);
    p[1] = static_cast<std::uint8_t>((p[1] * underWeight + color.g * alpha) / outAlpha);
    p[2] = static_cast<std::uint8_t>((p[2] * underWeight + color.b * alpha) / outAlpha);
    p[3] = static_cast<std::uint8_t>(outAlpha);
}

// The rectangle may reach past the image, as BlendPixel drops the pixels outside.
void Image::Blend(int x, int y, int width, int height, Rgba color) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            BlendPixel(column, row, color, 255);
        }
    }
}

void Image::BlendMask(const Mask& mask, int x, int y, Rgba color) {
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            BlendPixel(x + column, y + row, color, mask.At(column, row));
        }
    }
}

void Image::BlendDisc(float centerX, float centerY, float radius, Rgba color) {
    // The box is a pixel larger than the disc on each side, to take in the soft edge.
    const int left = static_cast<int>(std::floor(centerX - radius - 1));
    const int top = static_cast<int>(std::floor(centerY - radius - 1));
    const int right = static_cast<int>(std::ceil(centerX + radius + 1));
    const int bottom = static_cast<int>(std::ceil(centerY + radius + 1));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const float distance = std::hypot(x + 0.5f - centerX, y + 0.5f - centerY);
            // Measured from the pixel's centre, coverage falls from full to none over one pixel
            // across the rim: a centre exactly on the radius gets 0.5, which becomes 127.
            const float inside = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            BlendPixel(x, y, color, static_cast<int>(inside * 255));
        }
    }
}

// Pixel (x, y) of the result lies over (x - radius, y - radius) of the source, so the grown mask
// must be drawn `radius` pixels further left and up to stay aligned. A 10 x 12 mask with radius 2
// becomes 14 x 16.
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
                    if (dx * dx + dy * dy <= radius * radius) {
                        // Mask::At gives 0 outside the mask, so the search may run over its edges.
                        largest = std::max(largest, mask.At(x - radius + dx, y - radius + dy));
                    }
                }
            }
            grown.coverage[static_cast<std::size_t>(y * grown.width + x)] = largest;
        }
    }
    return grown;
}

std::vector<std::uint8_t> EncodePng(const Image& image, PngColor color) {
    const int channels = color == PngColor::Rgba ? 4 : 2;
    std::vector<std::uint8_t> raw;
    // Each row has one filter byte ahead of its pixels: 1280 x 720 in RGBA takes 720 * 5121 bytes.
    raw.reserve(static_cast<std::size_t>(image.Height()) * (1 + image.Width() * channels));
    for (int y = 0; y < image.Height(); ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba p = image.At(x, y);
            if (color == PngColor::Rgba) {
                raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
            } else {
                raw.insert(raw.end(), {p.r, p.a});
            }
        }
    }
    // Passed in as the room available and set by compress2 to the bytes used, hence the resize
    // afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("the picture could not be compressed");
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(image.Width()));
    Put32(header, static_cast<std::uint32_t>(image.Height()));
    // Bit depth 8, then colour type 6 (RGBA) or 4 (grey and alpha), which must agree with the
    // channels written per pixel above.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(color == PngColor::Rgba ? 6 : 4), 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace imaging
