/*
 * Spares redrawing an unchanged tile layer by keeping a picture of it in a render target. Draw
 * compares this frame's key with the last one: a new key is drawn directly and remembered, a
 * repeated one fills the picture once and then copies it. So for a still layer frame 1 draws
 * directly, frame 2 fills and copies, and frame 3 only copies. When device resources are lost or
 * released, the watch drops picture and key, and the sequence starts over.
 */
#include "dungeon/LayerPictureCache.h"

#include "talos/Graphics/Graphics.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/Texture.h"

using namespace Talos::Graphics;

namespace {

bool SameRect(const ObjRect& a, const ObjRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SameView(const LayerView& a, const LayerView& b) {
    return SameRect(a.rect, b.rect) && a.scrollX == b.scrollX && a.scrollY == b.scrollY;
}

// Both refer to the same living sheet, or both to none.
bool SameSheet(const std::weak_ptr<IDeviceTexture>& a, const std::weak_ptr<IDeviceTexture>& b) {
    // An expired reference locks to null, so a released sheet differs from a living one, while two
    // references without a living sheet count as equal.
    return a.lock() == b.lock();
}

std::shared_ptr<platform::ITexture> DeviceTextureOf(ITalosTexture* texture) {
    if (texture == nullptr || texture->GetData() == nullptr) {
        return nullptr;
    }
    return texture->GetData()->GetDXTexture().GetD3DTexture();
}

}  // namespace

LayerPictureKey::LayerPictureKey(const CLayer& drawn, const LayerView& seen, const TextureRef& ownSheet,
                                 const TextureRef& firstSheet)
    : layer(&drawn),
      revision(drawn.GetRevision()),
      generated(drawn.generated),
      blendMode(drawn.blendMode),
      pixelWidth(drawn.pixelWidth),
      pixelHeight(drawn.pixelHeight),
      view(seen),
      own(ownSheet),
      first(firstSheet) {}

// The layer is compared by address and not read through, so changes inside it show only in the
// revision and drawing fields copied into the key.
bool LayerPictureKey::SameAs(const LayerPictureKey& other) const {
    return layer == other.layer && revision == other.revision && generated == other.generated &&
           blendMode == other.blendMode && pixelWidth == other.pixelWidth &&
           pixelHeight == other.pixelHeight && SameView(view, other.view) && SameSheet(own, other.own) &&
           SameSheet(first, other.first);
}

// The cache's place in the renderer's registry: a lost device takes the picture with it; the next
// still frame makes it again.
class CLayerPictureCache::DeviceWatch final : public TaGraphicsObject {
public:
    DeviceWatch(TaRenderer& renderer, CLayerPictureCache& cache)
        : TaGraphicsObject(&renderer), cache_(cache) {}
    void ReleaseResources() override { cache_.ReleasePicture(); }
    void OnDeviceLost() override { cache_.ReleasePicture(); }
    void OnDeviceReset() override {}

private:
    CLayerPictureCache& cache_;
};

CLayerPictureCache::CLayerPictureCache(TaRenderer& renderer)
    : renderer_(renderer), deviceWatch_(std::make_unique<DeviceWatch>(renderer, *this)) {}

CLayerPictureCache::~CLayerPictureCache() {
    // The watch goes first so that it cannot call back into ReleasePicture while the cache is
    // being destroyed.
    deviceWatch_.reset();
    SafeRelease(picture_);
}

void CLayerPictureCache::ReleasePicture() {
    SafeRelease(picture_);
    lastKey_.reset();
    filled_ = false;
}

void CLayerPictureCache::Draw(const LayerPictureKey& key, const std::function<void()>& draw) {
    const std::shared_ptr<platform::ITexture> target = OneToOneTarget();
    if (target == nullptr || lastKey_ == nullptr || !lastKey_->SameAs(key)) {
        // The key is kept even when there is no usable target, so once a one-to-one target is
        // back, an unchanged key goes straight to filling.
        lastKey_ = std::make_unique<LayerPictureKey>(key);
        filled_ = false;
        draw();
        return;
    }
    if (!filled_) {
        filled_ = Fill(target, draw);
    }
    // A failed fill or copy falls back to direct drawing, so the layer still reaches the frame.
    // After a good fill and a failed copy, draw runs twice in one frame, so it must be repeatable.
    if (!filled_ || !renderer_.Device()->CopyToTarget(DeviceTextureOf(picture_))) {
        draw();
    }
}

std::shared_ptr<platform::ITexture> CLayerPictureCache::OneToOneTarget() const {
    platform::IDrawingDevice* device = renderer_.Device();
    TaViewport root;
    if (device == nullptr || renderer_.GetGraphics() == nullptr ||
        TaFailed(renderer_.GetGraphics()->GetViewport(&root))) {
        return nullptr;
    }
    std::shared_ptr<platform::ITexture> target = device->GetRenderTarget();
    const platform::Viewport viewport = device->GetViewport();
    // A pixel-for-pixel copy matches direct drawing only if both viewports start at 0,0 and span
    // the target: on a 640 by 480 target, a 320 by 240 viewport gives null. The picture is refused
    // as a target because it would be copied onto itself.
    const bool oneToOne = target != nullptr && target != DeviceTextureOf(picture_) && root.x == 0 &&
                          root.y == 0 && static_cast<int>(root.width) == target->Width() &&
                          static_cast<int>(root.height) == target->Height() && viewport.x == 0 &&
                          viewport.y == 0 && viewport.width == target->Width() &&
                          viewport.height == target->Height();
    return oneToOne ? target : nullptr;
}

bool CLayerPictureCache::Fill(const std::shared_ptr<platform::ITexture>& target,
                              const std::function<void()>& draw) {
    const auto width = static_cast<std::uint32_t>(target->Width());
    const auto height = static_cast<std::uint32_t>(target->Height());
    if (picture_ == nullptr || picture_->GetWidth() != width || picture_->GetHeight() != height) {
        SafeRelease(picture_);
        if (TaFailed(renderer_.GetTextureManager()->CreateRenderTarget(&picture_, width, height,
                                                                       platform::PixelFormat::Xrgb8888))) {
            picture_ = nullptr;
            return false;
        }
    }
    if (TaFailed(renderer_.SetRenderTarget(picture_))) {
        return false;
    }
    const bool cleared = !TaFailed(renderer_.Clear(kTaClearColor, kClearedCanvas, 1.0f, 0));
    if (cleared) {
        draw();
    }
    // The frame's target is put back whether or not the clear worked, since the copy or direct
    // drawing that follows must land in it.
    renderer_.Device()->SetRenderTarget(target);
    return cleared;
}
