#pragma once
// What the font and image loaders need of the drawing device: textures made from image files held
// in memory, in two steps, so that the decoding can run on a worker thread and only the upload on
// the thread that draws.

#include <cstdint>
#include <memory>
#include <mutex>

namespace Talos::Graphics {

// A texture on the drawing device, shared by its holders; the last one to let go frees it.
class IDeviceTexture {
public:
    virtual ~IDeviceTexture() = default;
    // The texture's size in texels; its image lies at the top left and may be smaller.
    virtual std::uint32_t GetWidth() const = 0;
    virtual std::uint32_t GetHeight() const = 0;
};
using TextureRef = std::shared_ptr<IDeviceTexture>;

// An image decoded from the bytes of an image file, not yet on the device.
class IDecodedImage {
public:
    virtual ~IDecodedImage() = default;
};

class ITextureMaker {
public:
    virtual ~ITextureMaker() = default;
    // Decodes the bytes of an image file; null when they hold no image it can read. Runs on any
    // thread, on several at once.
    virtual std::unique_ptr<IDecodedImage> Decode(const std::uint8_t* bytes, std::uint32_t size) = 0;
    // Puts the decoded image on the device; null when the device refuses. Only on the drawing
    // thread.
    virtual TextureRef Upload(const IDecodedImage& image) = 0;

    // Keeps the drawing device for the calling thread until the returned lock goes (nothing without
    // a device). A user that uploads or lets textures go while it holds locks of its own takes this
    // first, so that the device's lock comes before theirs everywhere, as it does inside a scene.
    virtual std::unique_lock<std::recursive_mutex> HoldDevice() { return {}; }

    // Decode and Upload in one, on the drawing thread; null when either fails.
    TextureRef CreateFromMemory(const std::uint8_t* bytes, std::uint32_t size) {
        const std::unique_ptr<IDecodedImage> image = Decode(bytes, size);
        return image ? Upload(*image) : nullptr;
    }
};

}  // namespace Talos::Graphics
