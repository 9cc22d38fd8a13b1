#include "platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <mutex>

#include "platform/ImageHeader.h"

namespace platform {
namespace {

constexpr int kJpegQuality = 90;

// SDL keeps an error text for every thread that calls it and frees it only for the threads it
// started itself: the threads that decode or write images (the worker pool's) free theirs when
// they end.
void FreeSdlThreadDataAtThreadEnd() {
    struct Release {
        ~Release() { SDL_TLSCleanup(); }
    };
    thread_local const Release release;
    (void)release;
}

void StartDecoders() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    FreeSdlThreadDataAtThreadEnd();
}

// Every surface SDL makes points into one list of pixel formats that all threads share, guarded by
// a lock of SDL's own that the race checker cannot see: the threads that decode and write images
// (the game thread and the worker pool's) make and read their surfaces one at a time, under this
// lock, so that no two of them meet in that list unseen.
std::mutex& SurfaceLock() {
    static std::mutex lock;
    return lock;
}

// The longest side of an image the game takes: as large as any texture it makes, and small enough
// that a header claiming more cannot make the decoder reserve gigabytes.
constexpr std::int64_t kMaxImageSide = 8192;

const char* SdlTypeOf(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return "PNG";
        case ImageFormat::Jpeg:
            return "JPG";
        case ImageFormat::Bmp:
            return "BMP";
        case ImageFormat::Tga:
            break;
    }
    return "TGA";
}

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Every chunk of the PNG whole, its checksum right, up to the end chunk. The decoder says a damaged
// file's fault on standard error in words of its own, and takes a file cut before its end chunk; a
// file refused here is reported by the caller, which knows where it came from.
bool IsIntactPng(const std::uint8_t* bytes, std::size_t size) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kChunkFrame = 12;  // length, type, checksum
    std::size_t at = kSignatureSize;
    while (size - at >= kChunkFrame) {
        const std::uint32_t length = ReadBigEndian32(bytes + at);
        if (length > size - at - kChunkFrame) {
            return false;
        }
        const std::uint8_t* type = bytes + at + 4;
        const auto checksum = static_cast<std::uint32_t>(crc32(0, type, static_cast<uInt>(length + 4)));
        if (checksum != ReadBigEndian32(type + 4 + length)) {
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            return true;
        }
        at += kChunkFrame + length;
    }
    return false;
}

// The image decoded in the format its header names; null for a header that claims no size or one
// beyond the longest side, and for a damaged PNG.
SDL_Surface* LoadSurface(const void* bytes, std::size_t size) {
    const std::optional<ImageHeader> header = ReadImageHeader(static_cast<const std::uint8_t*>(bytes), size);
    if (!header || header->width <= 0 || header->height <= 0 || header->width > kMaxImageSide ||
        header->height > kMaxImageSide) {
        return nullptr;
    }
    if (header->format == ImageFormat::Png && !IsIntactPng(static_cast<const std::uint8_t*>(bytes), size)) {
        return nullptr;
    }
    return IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1, SdlTypeOf(header->format));
}

}  // namespace

std::optional<Image> DecodeImage(const void* bytes, std::size_t size) {
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        return std::nullopt;
    }
    StartDecoders();
    const std::lock_guard<std::mutex> surfaces(SurfaceLock());
    SDL_Surface* decoded = LoadSurface(bytes, size);
    if (decoded == nullptr) {
        return std::nullopt;
    }
    Image image;
    image.hasAlpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) ||
                     SDL_HasColorKey(decoded) == SDL_TRUE ||
                     (decoded->format->palette != nullptr && decoded->format->Amask != 0);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (argb == nullptr) {
        return std::nullopt;
    }
    image.width = argb->w;
    image.height = argb->h;
    image.argb.resize(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        std::memcpy(
            image.argb.data() + static_cast<std::size_t>(row) * argb->w,
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(row) * argb->pitch,
            static_cast<std::size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

bool SaveImage(const Image& image, const std::string& path, ImageFileKind kind) {
    if (image.width <= 0 || image.height <= 0 ||
        image.argb.size() != static_cast<std::size_t>(image.width) * image.height) {
        return false;
    }
    StartDecoders();
    const std::lock_guard<std::mutex> surfaces(SurfaceLock());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.argb.data()), image.width, image.height, 32, image.width * 4,
        image.hasAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) {
        return false;
    }
    int result = -1;
    switch (kind) {
        case ImageFileKind::Png:
            result = IMG_SavePNG(surface, path.c_str());
            break;
        case ImageFileKind::Jpeg:
            result = IMG_SaveJPG(surface, path.c_str(), kJpegQuality);
            break;
        case ImageFileKind::Bmp:
            result = SDL_SaveBMP(surface, path.c_str());
            break;
    }
    SDL_FreeSurface(surface);
    return result == 0;
}

}  // namespace platform
