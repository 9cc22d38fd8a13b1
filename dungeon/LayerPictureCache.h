#pragma once
// A still picture of a floor's tile layer. While the layer's entries, its sheets, the camera's view
// and the target are what they were the frame before, the layer is drawn once into a render target
// of the target's size, over the colour the frame loop clears the canvas to, and from then on copied
// into the frame pixel for pixel by the device (`IDrawingDevice::CopyToTarget`, no drawing). While
// anything of that changes (the view moving, a cell redrawn, a layer rebuilt, a sheet loaded again,
// the target's size) the layer is drawn directly, so a moving camera pays nothing more; the first
// still frame after fills the picture. A lost device takes the picture with it. The picture holds
// the cleared canvas under the layer, so it stands in for the layer only where the layer is the
// first thing a frame draws.

#include <cstdint>
#include <functional>
#include <memory>

#include "map/Layer.h"
#include "talos/Graphics/TextureMaker.h"

namespace platform {
class ITexture;
}  // namespace platform

namespace Talos::Graphics {
class ITalosTexture;
class TaRenderer;
}  // namespace Talos::Graphics

// Everything a layer's picture depends on.
struct LayerPictureKey {
    // The layer's drawing of the sheets through the view.
    LayerPictureKey(const CLayer& layer, const LayerView& view, const Talos::Graphics::TextureRef& own,
                    const Talos::Graphics::TextureRef& first);

    bool SameAs(const LayerPictureKey& other) const;

    const CLayer* layer;
    std::uint64_t revision;
    bool generated;
    std::int32_t blendMode;
    std::int32_t pixelWidth;
    std::int32_t pixelHeight;
    LayerView view;
    // Not owned: a sheet released or loaded again no longer matches.
    std::weak_ptr<Talos::Graphics::IDeviceTexture> own;
    std::weak_ptr<Talos::Graphics::IDeviceTexture> first;
};

class CLayerPictureCache {
public:
    // The colour the frame loop clears the canvas to before anything is drawn.
    static constexpr std::uint32_t kClearedCanvas = 0xFF000000u;

    // The renderer outlives the cache.
    explicit CLayerPictureCache(Talos::Graphics::TaRenderer& renderer);
    CLayerPictureCache(const CLayerPictureCache&) = delete;
    CLayerPictureCache& operator=(const CLayerPictureCache&) = delete;
    ~CLayerPictureCache();

    // Puts the layer that `draw` draws for the key into the current target, which holds the cleared
    // canvas and nothing else: from the picture when the key is the last frame's, else directly.
    void Draw(const LayerPictureKey& key, const std::function<void()>& draw);

private:
    class DeviceWatch;

    // The target, when the sprite drawer's pixels are its own (viewport and size alike).
    std::shared_ptr<platform::ITexture> OneToOneTarget() const;
    // Draws the layer into the picture (made anew when the target's size changed); false when the
    // device refuses, with the target put back.
    bool Fill(const std::shared_ptr<platform::ITexture>& target, const std::function<void()>& draw);
    void ReleasePicture();

    Talos::Graphics::TaRenderer& renderer_;
    std::unique_ptr<DeviceWatch> deviceWatch_;
    Talos::Graphics::ITalosTexture* picture_ = nullptr;
    std::unique_ptr<LayerPictureKey> lastKey_;
    bool filled_ = false;
};
