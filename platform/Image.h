#pragma once
// Image files: decoding PNG, JPEG, BMP and TGA from memory into 32-bit ARGB pixels, and writing
// pixels as PNG, JPEG or BMP files.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;            // the file has transparency (an alpha channel or a colour key)
    std::vector<std::uint32_t> argb;  // width x height words, rows from the top
};

enum class ImageFileKind : std::uint8_t { Bmp, Jpeg, Png };

// The image the bytes hold; nothing when they are not a PNG, JPEG, BMP or TGA image that decodes,
// or when its header claims a side longer than 8192 pixels.
std::optional<Image> DecodeImage(const void* bytes, std::size_t size);

// Writes the image to the path (UTF-8) in the kind's file format, replacing a file there; false
// when the image is empty or the file cannot be written.
bool SaveImage(const Image& image, const std::string& path, ImageFileKind kind);

}  // namespace platform
