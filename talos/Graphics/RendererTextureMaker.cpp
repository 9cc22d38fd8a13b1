#include "talos/Graphics/RendererTextureMaker.h"

#include "platform/Image.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/Texture.h"

namespace Talos::Graphics {
namespace {

class PaddedImage final : public IDecodedImage {
public:
    explicit PaddedImage(platform::Image image) : image(std::move(image)) {}
    platform::Image image;
};

}  // namespace

TaRendererTexture::~TaRendererTexture() {
    texture_->Release();
}

std::uint32_t TaRendererTexture::GetWidth() const {
    return texture_->GetWidth();
}

std::uint32_t TaRendererTexture::GetHeight() const {
    return texture_->GetHeight();
}

std::unique_ptr<IDecodedImage> TaRendererTextureMaker::Decode(const std::uint8_t* bytes, std::uint32_t size) {
    std::optional<platform::Image> image = platform::DecodeImage(bytes, size);
    if (!image) {
        return nullptr;
    }
    return std::make_unique<PaddedImage>(PadToPowerOfTwo(*image));
}

TextureRef TaRendererTextureMaker::Upload(const IDecodedImage& image) {
    auto* manager = static_cast<TaTextureManager*>(renderer_.GetTextureManager());
    ITalosTexture* texture = nullptr;
    if (manager == nullptr || TaFailed(manager->CreateTextureFromPaddedImage(
                                  &texture, static_cast<const PaddedImage&>(image).image))) {
        return nullptr;
    }
    return std::make_shared<TaRendererTexture>(texture);
}

}  // namespace Talos::Graphics
