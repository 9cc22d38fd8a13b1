// The size an image file's header claims, read before decoding, and the longest side decoded.
#include "platform/ImageHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/File.h"
#include "platform/Image.h"
#include "support/TempDirectory.h"

namespace {

using platform::ImageFormat;
using Bytes = std::vector<std::uint8_t>;

// Builds just the first 24 bytes of a PNG: the signature, the length and type of the IHDR chunk,
// then the two sides. No checksum or pixels follow, so a reader of the size must not ask for them.
Bytes Png(std::uint32_t width, std::uint32_t height) {
    Bytes bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t side : {width, height}) {
        // PNG stores numbers with the high byte first: 3000000000 is 0xB2D05E00 and goes in as B2,
        // D0, 5E, 00.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(side >> shift));
        }
    }
    return bytes;
}

// A comment segment, then a baseline start of frame of 480 lines of 640.
const Bytes kJpeg = {0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x04, 'h',  'i', 0xFF,
                     0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80};

// Builds the 14-byte file header and the first 12 bytes of the header after it, whose own size,
// dibSize, decides how the sides are stored.
Bytes Bmp(std::uint32_t dibSize, std::int32_t width, std::int32_t height) {
    Bytes bytes(26, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    bytes[14] = static_cast<std::uint8_t>(dibSize);
    // The 12-byte header holds 16-bit sides at offsets 18 and 20; the longer ones hold signed
    // 32-bit sides at 18 and 22.
    const bool core = dibSize == 12;
    for (int i = 0; i < (core ? 2 : 4); ++i) {
        // The low byte goes first, and the cast to unsigned keeps a negative side's two's
        // complement: a height of -20 becomes EC FF FF FF.
        bytes[18 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (8 * i));
        bytes[(core ? 20 : 22) + i] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (8 * i));
    }
    return bytes;
}

// Builds the 18-byte TGA header alone. The format has no signature at its start, so a reader can
// only judge it by whether the fields make sense.
Bytes Tga(std::uint16_t width, std::uint16_t height) {
    Bytes bytes(18, 0);
    // Image type 2 is uncompressed true colour.
    bytes[2] = 2;
    bytes[12] = static_cast<std::uint8_t>(width);
    bytes[13] = static_cast<std::uint8_t>(width >> 8);
    bytes[14] = static_cast<std::uint8_t>(height);
    bytes[15] = static_cast<std::uint8_t>(height >> 8);
    return bytes;
}

// Takes its argument by value, so the caller's bytes stay whole. They must not be empty, as
// pop_back needs an element.
Bytes Cut(Bytes bytes) {
    bytes.pop_back();
    return bytes;
}

}  // namespace

// Each sample stops where its header data stops, so the whole of it must be read and one byte less
// must be refused. The expected sides are 64-bit because a PNG claim of 3000000000 does not fit a
// signed 32-bit number.
TEST(ImageHeaderTest, TheClaimedSizeIsReadFromEachFormatsHeader) {
    const struct {
        const char* name;
        Bytes bytes;
        ImageFormat format;
        std::int64_t width;
        std::int64_t height;
    } cases[] = {
        {"png", Png(3000000000u, 7), ImageFormat::Png, 3000000000, 7},
        {"jpeg", kJpeg, ImageFormat::Jpeg, 640, 480},
        {"bmp", Bmp(40, 100000, -20), ImageFormat::Bmp, 100000, 20},  // stored from the top down
        {"os/2 bmp", Bmp(12, 300, 200), ImageFormat::Bmp, 300, 200},
        {"tga", Tga(65535, 2), ImageFormat::Tga, 65535, 2},
    };
    for (const auto& c : cases) {
        const std::optional<platform::ImageHeader> header =
            platform::ReadImageHeader(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(header) << c.name;
        EXPECT_EQ(header->format, c.format) << c.name;
        EXPECT_EQ(header->width, c.width) << c.name;
        EXPECT_EQ(header->height, c.height) << c.name;
        // The shortened copy lives until the end of this full expression, long enough for its data
        // pointer. For the 12-byte BMP header the cut leaves both sides intact, yet the header is
        // incomplete and still refused.
        EXPECT_FALSE(platform::ReadImageHeader(Cut(c.bytes).data(), c.bytes.size() - 1)) << c.name << " cut";
    }
    // The scan marker FF DA comes first here, and the bytes after it look like a frame of 640 by
    // 480. A reader that kept searching for FF C0 past the scan marker would wrongly report that
    // size.
    const Bytes noFrame = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xC0,
                           0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80};
    EXPECT_FALSE(platform::ReadImageHeader(noFrame.data(), noFrame.size()));  // image data before the size
}

// A damaged header could make the decoder reserve gigabytes for the pixels it claims.
TEST(ImageHeaderTest, AnImageWithASideLongerThan8192IsNotDecoded) {
    TempDirectory dir;
    // The two widths lie on either side of the limit: 8192 itself is still decoded, 8193 is not. A
    // height of 1 keeps the picture small, so only the long side can be the cause.
    for (const int width : {8192, 8193}) {
        platform::Image image;
        image.width = width;
        image.height = 1;
        image.argb.assign(static_cast<std::size_t>(width), 0xFF336699u);
        const std::string path = (dir.Path() / "wide.png").string();
        ASSERT_TRUE(platform::SaveImage(image, path, platform::ImageFileKind::Png));
        const std::vector<std::uint8_t> bytes =
            platform::ReadWholeFile(path).value_or(std::vector<std::uint8_t>{});
        const std::optional<platform::Image> decoded = platform::DecodeImage(bytes.data(), bytes.size());
        EXPECT_EQ(decoded.has_value(), width == 8192) << width;
    }
}

// A damaged picture is refused before the decoder sees it, so that the decoder's own error line
// never reaches standard error: the caller names the archive and the member instead.
TEST(ImageHeaderTest, APngWhoseChunksAreDamagedIsRefusedWithoutAWordFromTheDecoder) {
    TempDirectory dir;
    platform::Image image;
    image.width = 16;
    image.height = 16;
    for (std::size_t i = 0; i < 256; ++i) {
        // The multiplier gives each of the 256 pixels a different colour. For the last ones the
        // product runs into the alpha byte, 255 giving 0x010201FB, but alpha is already all ones
        // and the OR leaves it opaque.
        image.argb.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 0x010305u));
    }
    const std::string path = (dir.Path() / "small.png").string();
    ASSERT_TRUE(platform::SaveImage(image, path, platform::ImageFileKind::Png));
    const Bytes intact = platform::ReadWholeFile(path).value_or(Bytes{});
    // The undamaged file must decode, or the refusals below would prove nothing about the damage.
    ASSERT_TRUE(platform::DecodeImage(intact.data(), intact.size()).has_value());
    const auto idat = std::search(intact.begin(), intact.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, intact.end());
    // Skips the four letters of the chunk type, so this is the offset of the first byte of
    // compressed data.
    const std::size_t data = static_cast<std::size_t>(idat - intact.begin()) + 4;
    // Each case breaks the chunk structure differently: a changed byte no longer matches its
    // chunk's checksum, a cut leaves 8 bytes of a longer chunk, and dropping 12 bytes removes the
    // whole empty IEND chunk, made of length, type and checksum.
    const struct {
        const char* damage;
        Bytes bytes;
    } cases[] = {
        {"a flipped pixel byte",
         [&] {
             Bytes b = intact;
             b[data + 6] ^= 0x5A;
             return b;
         }()},
        {"cut inside the image data", Bytes(intact.begin(), intact.begin() + static_cast<long>(data) + 8)},
        {"no end chunk", Bytes(intact.begin(), intact.end() - 12)},
    };
    for (const auto& [damage, bytes] : cases) {
        // Captured anew for each case, so that any output is charged to the damage that caused it.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(platform::DecodeImage(bytes.data(), bytes.size()).has_value()) << damage;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << damage;
    }
}
