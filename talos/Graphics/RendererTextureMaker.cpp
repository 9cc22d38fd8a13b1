/*
 * Turns image-file bytes into textures in two steps, joined by an opaque holder of the decoded
 * pixels. Decode needs neither renderer nor device; Upload goes through the renderer's texture
 * manager, and the shared wrapper it returns releases the texture with its last reference.
 */
#include "talos/Graphics/RendererTextureMaker.h"

#include "platform/Image.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/Texture.h"

namespace Talos::Graphics {
namespace {

// The decoded pixels, waiting for their upload.
class DecodedPixels final : public IDecodedImage {
public:
    explicit DecodedPixels(platform::Image decoded) : image(std::move(decoded)) {}
    platform::Image image;
};

}  // namespace

TaRendererTexture::~TaRendererTexture() {
    // Gives back the reference taken over at construction, so the texture must not be null and the
    // wrapper cannot be copied.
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
    return std::make_unique<DecodedPixels>(std::move(*image));
}

TextureRef TaRendererTextureMaker::Upload(const IDecodedImage& image) {
    auto* manager = static_cast<TaTextureManager*>(renderer_.GetTextureManager());
    // The cast is unchecked: the image must come from this class's Decode.
    const platform::Image& pixels = static_cast<const DecodedPixels&>(image).image;
    ITalosTexture* texture = nullptr;
    if (manager == nullptr || TaFailed(manager->CreateTextureFromImage(&texture, pixels))) {
        return nullptr;
    }
    // The image's own size goes along because the texture may be larger: 100 x 60 pixels in a 128
    // x 64 texture give GetWidth 128 but GetImageWidth 100.
    return std::make_shared<TaRendererTexture>(texture, static_cast<std::uint32_t>(pixels.width),
                                               static_cast<std::uint32_t>(pixels.height));
}

std::unique_lock<std::recursive_mutex> TaRendererTextureMaker::HoldDevice() {
    platform::IDrawingDevice* device = renderer_.Device();
    // Without a device the returned lock is empty and owns no mutex.
    return device != nullptr ? device->Hold() : std::unique_lock<std::recursive_mutex>();
}

}  // namespace Talos::Graphics
