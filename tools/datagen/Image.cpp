/*
 * Holds an RGBA picture as one byte array, draws on it, and converts it to and from PNG with zlib.
 * The drawing methods write through Set, directly or by way of Blend, so clipping at the edges
 * rests on the bounds checks in At and Set. Encoding writes unfiltered rows, compresses them and
 * wraps them in chunks. Decoding gathers the compressed data, inflates it, undoes the row filters
 * and copies the pixels out.
 */
#include "tools/datagen/Image.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace datagen {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Bytes per pixel, and so also the distance back to the same channel of the left neighbour in
// Unfilter.
constexpr int kChannels = 4;

// Limits the value to a byte and drops the fraction without rounding: 177.5 becomes 177.
std::uint8_t Clamp(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// Most significant byte first, the order PNG uses for its integers.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t Get32(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so its range starts after the
    // length field.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    Put32(out,
          static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Picks whichever of left, up and corner is nearest to a + b - c. The order of the comparisons
// settles ties as PNG requires: a, then b, then c. For 10, 20 and 15 the estimate is 15, so the
// corner is taken.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the scanline filters in place; false for an unknown filter.
bool Unfilter(std::vector<std::uint8_t>& rows, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < height; ++y) {
        // Each row is one filter byte followed by `stride` pixel bytes. Rows go top to bottom
        // because the filters refer to bytes of the row above that are already restored.
        std::uint8_t* row = rows.data() + y * (stride + 1);
        const std::uint8_t* previous = y > 0 ? row - (stride + 1) : nullptr;
        const std::uint8_t filter = row[0];
        for (std::size_t i = 1; i <= stride; ++i) {
            // Index 0 is the filter byte, so indices 1 to 4 are the first pixel and have no left
            // neighbour; index 5 looks back to index 1.
            const int left = i > kChannels ? row[i - kChannels] : 0;
            const int up = previous != nullptr ? previous[i] : 0;
            const int corner = previous != nullptr && i > kChannels ? previous[i - kChannels] : 0;
            int predictor = 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    predictor = left;
                    break;
                case 2:
                    predictor = up;
                    break;
                case 3:
                    // The sum is taken as int, so it does not wrap at 256 before it is halved.
                    predictor = (left + up) / 2;
                    break;
                case 4:
                    predictor = Paeth(left, up, corner);
                    break;
                default:
                    return false;
            }
            // The addition wraps modulo 256, as the format needs: 200 + 100 gives 44.
            row[i] = static_cast<std::uint8_t>(row[i] + predictor);
        }
    }
    return true;
}

}  // namespace

Rgba Shade(Rgba colour, float factor) {
    if (factor <= 1) {
        return {Clamp(colour.r * factor), Clamp(colour.g * factor), Clamp(colour.b * factor), colour.a};
    }
    // The part above 1 is the share of the way to white: factor 1.5 turns 100 into 100 + 155 *
    // 0.5, stored as 177. From factor 2 on the result is white.
    const float towards = factor - 1;
    return {Clamp(colour.r + (255 - colour.r) * towards), Clamp(colour.g + (255 - colour.g) * towards),
            Clamp(colour.b + (255 - colour.b) * towards), colour.a};
}

RgbaImage::RgbaImage(int width, int height, Rgba fill) : width_(width), height_(height) {
    pixels_.resize(static_cast<std::size_t>(width) * height * kChannels);
    // Fill writes through Set, so the size and the buffer must already be in place.
    Fill(0, 0, width, height, fill);
}

Rgba RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        // Outside the picture everything reads as transparent black.
        return {0, 0, 0, 0};
    }
    // The cast comes before the multiplication so that the offset is computed in size_t and not in
    // int.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
    return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::Set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

// Mixes the two colours by their share of the resulting alpha. Red 200 with alpha 128 over an
// opaque 100 gives about 150, and the pixel stays opaque.
void RgbaImage::Blend(int x, int y, Rgba colour) {
    const Rgba under = At(x, y);
    const float a = colour.a / 255.0f;
    const float below = under.a / 255.0f * (1 - a);
    const float out = a + below;
    // Both layers are fully transparent; leaving here avoids a division by zero below.
    if (out <= 0) {
        return;
    }
    // Equal channels mix to themselves exactly: the float sum can fall just short and truncate.
    const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
        return top == bottom ? top : Clamp((top * a + bottom * below) / out);
    };
    Set(x, y, {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), Clamp(out * 255)});
}

void RgbaImage::Fill(int x, int y, int w, int h, Rgba colour) {
    // The loop bounds do the clipping, so a rectangle wholly outside, or one with no width or
    // height, writes nothing.
    for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + w, width_); ++column) {
            Set(column, row, colour);
        }
    }
}

void RgbaImage::BlendRect(int x, int y, int w, int h, Rgba colour) {
    for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + w, width_); ++column) {
            Blend(column, row, colour);
        }
    }
}

void RgbaImage::Disc(float cx, float cy, float radius, Rgba colour) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y) {
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            // A pixel belongs to the disc when its centre does, hence the 0.5. Radius 1 around (2,
            // 2) covers columns and rows 1 and 2. Pixels off the picture are dropped by Blend.
            const float dx = x + 0.5f - cx;
            const float dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius) {
                Blend(x, y, colour);
            }
        }
    }
}

void RgbaImage::Paste(const RgbaImage& source, int x, int y) {
    for (int row = 0; row < source.Height(); ++row) {
        for (int column = 0; column < source.Width(); ++column) {
            // The pixel is replaced, alpha included, so transparent parts of the source erase what
            // was there.
            Set(x + column, y + row, source.At(column, row));
        }
    }
}

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.Width()) * kChannels;
    std::vector<std::uint8_t> rows;
    rows.reserve((stride + 1) * image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        // Each row starts with filter type 0, meaning its bytes are stored as they are.
        rows.push_back(0);
        const auto begin = image.Pixels().begin() + static_cast<std::ptrdiff_t>(y * stride);
        rows.insert(rows.end(), begin, begin + static_cast<std::ptrdiff_t>(stride));
    }
    // compressBound gives the largest size the result can have; compress2 then sets packedSize to
    // the actual one, and the buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(image.Width()));
    Put32(header, static_cast<std::uint32_t>(image.Height()));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

std::optional<RgbaImage> DecodePng(const std::uint8_t* bytes, std::size_t size) {
    if (size < kSignature.size() || std::memcmp(bytes, kSignature.data(), kSignature.size()) != 0) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> packed;
    // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. The loop condition
    // also keeps the subtraction in the length check from going below zero.
    for (std::size_t at = kSignature.size(); at + 12 <= size;) {
        const std::uint32_t length = Get32(bytes + at);
        if (length > size - at - 12) {
            return std::nullopt;
        }
        const std::string_view type(reinterpret_cast<const char*>(bytes + at + 4), 4);
        const std::uint8_t* data = bytes + at + 8;
        if (type == "IHDR") {
            // Bytes 8, 9 and 12 are bit depth, colour type and interlacing; they are read only if
            // the length is 13. Any other format sets the size to 0, which is refused after the
            // loop.
            const bool rgba8 = length == 13 && data[8] == 8 && data[9] == 6 && data[12] == 0;
            width = rgba8 ? static_cast<int>(Get32(data)) : 0;
            height = rgba8 ? static_cast<int>(Get32(data + 4)) : 0;
        } else if (type == "IDAT") {
            // The compressed stream may be spread over several IDAT chunks, so the pieces are
            // joined before inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    // This also refuses a file without a header chunk. The upper limit bounds the buffer allocated
    // below, and sizes too large for an int arrive here as negative numbers.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return std::nullopt;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> rows((stride + 1) * height);
    uLongf rowsSize = static_cast<uLongf>(rows.size());
    // The data must inflate to exactly the expected size: too much makes uncompress fail, and too
    // little shows in rowsSize.
    if (uncompress(rows.data(), &rowsSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rowsSize != rows.size() || !Unfilter(rows, width, height)) {
        return std::nullopt;
    }
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // The last + 1 steps over the filter byte.
        const std::uint8_t* row = rows.data() + y * (stride + 1) + 1;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + x * kChannels;
            image.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    return image;
}

}  // namespace datagen
