#pragma once
// The renderer's texture manager as the font and image loaders use it: Decode turns image-file
// bytes into pixels on any thread, Upload makes the texture of them on the drawing thread.

#include "talos/Graphics/TextureMaker.h"

namespace Talos::Graphics {

class ITalosTexture;
class TaRenderer;

// A texture of the renderer, holding one reference to it.
class TaRendererTexture final : public IDeviceTexture {
public:
    // Takes over the caller's reference; the image fills the top left imageWidth x imageHeight
    // texels (0: the whole texture).
    explicit TaRendererTexture(ITalosTexture* texture, std::uint32_t imageWidth = 0,
                               std::uint32_t imageHeight = 0)
        : texture_(texture), imageWidth_(imageWidth), imageHeight_(imageHeight) {}
    TaRendererTexture(const TaRendererTexture&) = delete;
    TaRendererTexture& operator=(const TaRendererTexture&) = delete;
    ~TaRendererTexture() override;

    std::uint32_t GetWidth() const override;
    std::uint32_t GetHeight() const override;
    ITalosTexture* Get() const { return texture_; }
    // The size of the image inside the texture.
    std::uint32_t GetImageWidth() const { return imageWidth_ != 0 ? imageWidth_ : GetWidth(); }
    std::uint32_t GetImageHeight() const { return imageHeight_ != 0 ? imageHeight_ : GetHeight(); }

private:
    ITalosTexture* texture_;
    std::uint32_t imageWidth_;
    std::uint32_t imageHeight_;
};

class TaRendererTextureMaker final : public ITextureMaker {
public:
    // The renderer is not referenced; it must outlive the maker and the textures it makes.
    explicit TaRendererTextureMaker(TaRenderer& renderer) : renderer_(renderer) {}

    // The PNG, JPEG, BMP or TGA image of the bytes; null when they do not decode.
    std::unique_ptr<IDecodedImage> Decode(const std::uint8_t* bytes, std::uint32_t size) override;
    // The texture of the image; null when the device refuses it.
    TextureRef Upload(const IDecodedImage& image) override;
    std::unique_lock<std::recursive_mutex> HoldDevice() override;

private:
    TaRenderer& renderer_;
};

}  // namespace Talos::Graphics
