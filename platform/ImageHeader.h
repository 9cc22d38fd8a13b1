#pragma once
// The format and the size an image file's header claims, read before the file is decoded, so that
// a damaged header cannot make the decoder reserve gigabytes for pixels the file does not hold.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

enum class ImageFormat : std::uint8_t { Png, Jpeg, Bmp, Tga };

struct ImageHeader {
    ImageFormat format = ImageFormat::Tga;
    std::int64_t width = 0;
    std::int64_t height = 0;  // a BMP stored from the top down claims a negative height: its size
};

// The header of the bytes: PNG, JPEG and BMP by their signatures, any other bytes as TGA (which has
// none); nothing when the header is cut short or a JPEG names no size before its image data.
std::optional<ImageHeader> ReadImageHeader(const std::uint8_t* bytes, std::size_t size);

}  // namespace platform
