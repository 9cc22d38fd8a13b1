#pragma once
// The renderer's texture manager as the font and image loaders use it: Decode turns image-file
// bytes into padded pixels on any thread, Upload makes the texture of them on the drawing thread.

#include "talos/Graphics/TextureMaker.h"

namespace Talos::Graphics {

class ITalosTexture;
class TaRenderer;

// A texture of the renderer, holding one reference to it.
class TaRendererTexture final : public IDeviceTexture {
public:
    // Takes over the caller's reference.
    explicit TaRendererTexture(ITalosTexture* texture) : texture_(texture) {}
    TaRendererTexture(const TaRendererTexture&) = delete;
    TaRendererTexture& operator=(const TaRendererTexture&) = delete;
    ~TaRendererTexture() override;

    std::uint32_t GetWidth() const override;
    std::uint32_t GetHeight() const override;
    ITalosTexture* Get() const { return texture_; }

private:
    ITalosTexture* texture_;
};

class TaRendererTextureMaker final : public ITextureMaker {
public:
    // The renderer is not referenced; it must outlive the maker and the textures it makes.
    explicit TaRendererTextureMaker(TaRenderer& renderer) : renderer_(renderer) {}

    // The PNG, JPEG, BMP or TGA image of the bytes, padded to sides of powers of two; null when
    // they do not decode.
    std::unique_ptr<IDecodedImage> Decode(const std::uint8_t* bytes, std::uint32_t size) override;
    // The texture of the image; null when the device refuses it.
    TextureRef Upload(const IDecodedImage& image) override;

private:
    TaRenderer& renderer_;
};

}  // namespace Talos::Graphics
