/*
 * Tells an image's format from its first bytes and reads the width and height its header claims,
 * without decoding pixels. ReadImageHeader tests the signatures and hands the bytes to one parser
 * per format, with TGA as the fallback. Each parser checks the size before it reads at fixed
 * offsets, and the byte-order helpers rely on that. The sides come back as claimed, zero included,
 * so the caller must check their range.
 */
#include "platform/ImageHeader.h"

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::size_t kPngSizeEnd = 24;       // signature, IHDR length and type, width, height
constexpr std::size_t kBmpSizeEnd = 26;       // file header, DIB header size, width, height
constexpr std::uint32_t kBmpCoreHeader = 12;  // the OS/2 header with 16-bit sides
constexpr std::size_t kTgaHeaderSize = 18;

std::uint32_t BigEndian16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] << 8 | p[1]);
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return BigEndian16(p) << 16 | BigEndian16(p + 2);
}

std::uint32_t LittleEndian16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | p[1] << 8);
}

std::uint32_t LittleEndian32(const std::uint8_t* p) {
    return LittleEndian16(p) | LittleEndian16(p + 2) << 16;
}

// IHDR has to be the first chunk: its type stands at byte 12, after the 8-byte signature and the
// 4-byte length. Checksums are not looked at here.
std::optional<ImageHeader> PngHeader(const std::uint8_t* bytes, std::size_t size) {
    if (size < kPngSizeEnd || std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return ImageHeader{ImageFormat::Png, BigEndian32(bytes + 16), BigEndian32(bytes + 20)};
}

// The three values left out lie in the same range but mark Huffman tables (C4), a reserved code
// (C8) and arithmetic coding settings (CC), which hold no size.
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the first start of frame, which holds the height and the width.
std::optional<ImageHeader> JpegHeader(const std::uint8_t* bytes, std::size_t size) {
    // Starts behind the two-byte start-of-image marker.
    std::size_t at = 2;
    while (at + 4 <= size && bytes[at] == 0xFF) {
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;  // a fill byte
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt;  // the end, or the image data, before any size
        }
        if (IsStartOfFrame(marker)) {
            // Marker 2, length 2, precision 1, height 2 and width 2 make 9 bytes, with the height
            // before the width.
            if (at + 9 > size) {
                return std::nullopt;
            }
            return ImageHeader{ImageFormat::Jpeg, BigEndian16(bytes + at + 7), BigEndian16(bytes + at + 5)};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20. Even a length of 0 moves on by 2, so the walk ends, and a jump past the
        // data stops the loop.
        at += 2 + BigEndian16(bytes + at + 2);
    }
    return std::nullopt;
}

std::optional<ImageHeader> BmpHeader(const std::uint8_t* bytes, std::size_t size) {
    if (size < kBmpSizeEnd) {
        return std::nullopt;
    }
    if (LittleEndian32(bytes + 14) == kBmpCoreHeader) {
        return ImageHeader{ImageFormat::Bmp, LittleEndian16(bytes + 18), LittleEndian16(bytes + 20)};
    }
    // Read as signed because a top-down height is negative: 9C FF FF FF is -100 and gives 100. The
    // absolute value is taken in 64 bits, since the lowest 32-bit number has no positive
    // counterpart there.
    const auto width = static_cast<std::int32_t>(LittleEndian32(bytes + 18));
    const auto height = static_cast<std::int32_t>(LittleEndian32(bytes + 22));
    return ImageHeader{ImageFormat::Bmp, width, std::abs(std::int64_t{height})};
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(const std::uint8_t* bytes, std::size_t size) {
    if (bytes == nullptr) {
        return std::nullopt;
    }
    // A matching signature settles the format: a PNG, JPEG or BMP whose header is cut short gives
    // nothing and is not tried as TGA.
    if (size >= sizeof kPngSignature && std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0) {
        return PngHeader(bytes, size);
    }
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return JpegHeader(bytes, size);
    }
    if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        return BmpHeader(bytes, size);
    }
    if (size < kTgaHeaderSize) {
        return std::nullopt;
    }
    return ImageHeader{ImageFormat::Tga, LittleEndian16(bytes + 12), LittleEndian16(bytes + 14)};
}

}  // namespace platform
