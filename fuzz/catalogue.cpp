// Arbitrary bytes as an image catalogue, loaded the ways the game loads catalogues: as a single
// catalogue (entry n is one image) and as a grouped one (entry n is an archive of the frames of
// image n). Images are decoded as the renderer's texture maker does it; only the
// device upload is left out.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Image.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/Graphics/Texture.h"
#include "talos/Graphics/TextureCache.h"

namespace {

using namespace Talos::Graphics;

// The entries of a catalogue the target loads at most: enough for every seed and its mutations.
constexpr std::uint32_t kMaxEntries = 64;

class Decoded final : public IDecodedImage {
public:
    explicit Decoded(platform::Image image) : image(std::move(image)) {}
    platform::Image image;
};

class Texture final : public IDeviceTexture {
public:
    Texture(std::uint32_t width, std::uint32_t height) : width_(width), height_(height) {}
    std::uint32_t GetWidth() const override { return width_; }
    std::uint32_t GetHeight() const override { return height_; }

private:
    std::uint32_t width_;
    std::uint32_t height_;
};

// The renderer's decoding without its device.
class Maker final : public ITextureMaker {
public:
    std::unique_ptr<IDecodedImage> Decode(const std::uint8_t* bytes, std::uint32_t size) override {
        std::optional<platform::Image> image = platform::DecodeImage(bytes, size);
        return image ? std::make_unique<Decoded>(std::move(*image)) : nullptr;
    }
    TextureRef Upload(const IDecodedImage& decoded) override {
        const platform::Image& image = static_cast<const Decoded&>(decoded).image;
        if (image.width <= 0 || image.height <= 0 ||
            image.argb.size() !=
                static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
            std::abort();  // the decoder left an image the device could not take
        }
        return std::make_shared<Texture>(image.width, image.height);
    }
};

void LoadEvery(TextureCache& owner, Talos::FileArchiver::TaArchiveManager& catalogue, bool grouped) {
    const std::uint32_t count = std::min(catalogue.GetEntryCount(), kMaxEntries);
    for (std::uint32_t id = 0; id <= count; ++id) {  // one past the last: a missing entry
        TextureCacheEntry entry(owner, id);
        if (!entry.Load(catalogue, grouped)) {
            continue;
        }
        for (std::uint32_t frame = 0; frame <= entry.GetCount(); ++frame) {
            entry.TryGetTexture(frame);
        }
        entry.ReleaseTextures();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Maker maker;
    // Caches over a member code that names nothing: the entries below load from the input instead.
    static TextureCache single(maker, "", false);
    static TextureCache grouped(maker, "", true);
    Talos::FileArchiver::TaArchiveManager catalogue;
    if (!Talos::FileArchiver::OpenInMemory(catalogue, data, static_cast<std::uint32_t>(size))) {
        return 0;
    }
    LoadEvery(single, catalogue, false);
    LoadEvery(grouped, catalogue, true);
    return 0;
}
