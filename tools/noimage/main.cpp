// festa-noimage OUTPUT: writes the placeholder image that textures fall back on when their own
// image cannot be decoded: a 64 x 64 magenta and black checkerboard, an uncompressed 24-bit BMP.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/File.h"

namespace {

constexpr int kSide = 64;
constexpr int kCell = 8;
constexpr std::uint32_t kPixelOffset = 14 + 40;  // file header and information header

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

std::vector<std::uint8_t> Checkerboard() {
    const std::uint32_t pixelBytes = kSide * kSide * 3;  // rows of 192 bytes need no padding
    std::vector<std::uint8_t> bmp = {'B', 'M'};
    Put32(bmp, kPixelOffset + pixelBytes);
    Put32(bmp, 0);
    Put32(bmp, kPixelOffset);
    Put32(bmp, 40);
    Put32(bmp, kSide);
    Put32(bmp, kSide);
    Put16(bmp, 1);   // planes
    Put16(bmp, 24);  // bits per pixel
    Put32(bmp, 0);   // no compression
    Put32(bmp, pixelBytes);
    Put32(bmp, 2835);  // 72 dots per inch
    Put32(bmp, 2835);
    Put32(bmp, 0);
    Put32(bmp, 0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            const std::uint8_t level = magenta ? 0xFF : 0x00;
            bmp.insert(bmp.end(), {level, 0x00, level});  // blue, green, red
        }
    }
    return bmp;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: festa-noimage OUTPUT\n");
        return 2;
    }
    const std::vector<std::uint8_t> bmp = Checkerboard();
    if (!platform::WriteFileAtomically(argv[1], bmp.data(), bmp.size())) {
        std::fprintf(stderr, "festa-noimage: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
