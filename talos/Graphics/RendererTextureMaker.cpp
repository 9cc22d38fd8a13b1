#include "talos/Graphics/RendererTextureMaker.h"

#include "platform/Image.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/Texture.h"

namespace Talos::Graphics {
namespace {

// The image padded to powers of two, and the size it had.
class PaddedImage final : public IDecodedImage {
public:
    explicit PaddedImage(const platform::Image& decoded)
        : image(PadToPowerOfTwo(decoded)),
          width(static_cast<std::uint32_t>(decoded.width)),
          height(static_cast<std::uint32_t>(decoded.height)) {}
    platform::Image image;
    std::uint32_t width;
    std::uint32_t height;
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
    return std::make_unique<PaddedImage>(*image);
}

TextureRef TaRendererTextureMaker::Upload(const IDecodedImage& image) {
    auto* manager = static_cast<TaTextureManager*>(renderer_.GetTextureManager());
    const auto& padded = static_cast<const PaddedImage&>(image);
    ITalosTexture* texture = nullptr;
    if (manager == nullptr || TaFailed(manager->CreateTextureFromPaddedImage(&texture, padded.image))) {
        return nullptr;
    }
    return std::make_shared<TaRendererTexture>(texture, padded.width, padded.height);
}

}  // namespace Talos::Graphics
