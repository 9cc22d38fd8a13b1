/*
 * Puts the floor's tile layers, minimap and sight overlay on the screen in two stages. The
 * queueing methods only push closures at a draw priority; textures and the camera's view are
 * fetched when the queue runs them, so they are those of that moment. The closures draw through
 * short-lived canvases that translate map pieces into calls on one shared sprite drawer.
 */
#include "dungeon/MapPainter.h"

#include "script/enums/DrawEnums.h"
#include "talos/Graphics/RendererTextureMaker.h"

using namespace Talos::Graphics;

namespace {

TaRect ToRect(const ObjRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The renderer's texture of a texture set's reference; null for none.
ITalosTexture* RendererTexture(const TextureRef& texture) {
    // The raw pointer is good only while the caller keeps its TextureRef. A reference to another
    // texture class also gives null.
    const auto* ours = dynamic_cast<const TaRendererTexture*>(texture.get());
    return ours != nullptr ? ours->Get() : nullptr;
}

}  // namespace

// The reset comes first because it could otherwise undo the blend mode. End must follow, or the
// mode stays on the sprite drawer that other drawing shares.
void CSpriteLayerCanvas::Begin(bool additive) {
    sprites_.ResetStates();
    sprites_.SetBlendMode(additive ? kSpriteBlendAdd : kSpriteBlendAlpha);
}

void CSpriteLayerCanvas::DrawTexture(eLayerTexture texture, const ObjRect& destination,
                                     const ObjRect& source) {
    ITalosTexture* sheet = texture == eLayerTexture::Own ? own_ : first_;
    if (sheet == nullptr) {
        return;
    }
    const TaRect to = ToRect(destination);
    const TaRect from = ToRect(source);
    sprites_.DrawTexture(sheet, &to, &from);
}

void CSpriteLayerCanvas::End() {
    sprites_.ResetStates();
}

CSpriteScreenCanvas::CSpriteScreenCanvas(ITalosSpriteDraw& sprites, ITalosTexture* texture)
    : sprites_(sprites), texture_(texture) {
    sprites_.ResetStates();
}

CSpriteScreenCanvas::~CSpriteScreenCanvas() {
    sprites_.ResetStates();
}

void CSpriteScreenCanvas::Fill(const CanvasColor& color, const ObjRect& rect) {
    const float rgba[4] = {color.r, color.g, color.b, color.a};
    const TaRect to = ToRect(rect);
    sprites_.FillRect(rgba, &to);
}

void CSpriteScreenCanvas::DrawPiece(const ObjRect& destination, const ObjRect& source) {
    if (texture_ == nullptr) {
        return;
    }
    const TaRect to = ToRect(destination);
    const TaRect from = ToRect(source);
    // White at full alpha draws the piece untinted, whatever colour was set on the shared drawer
    // before.
    sprites_.SetColor(1, 1, 1, 1);
    sprites_.DrawTexture(texture_, &to, &from);
}

CMapPainter::CMapPainter(TaRenderQueue& queue, ITalosSpriteDraw& sprites, const CDungeonCamera& camera,
                         const DungeonResources& resources, TaRenderer* renderer)
    : queue_(queue),
      sprites_(sprites),
      camera_(camera),
      resources_(resources),
      picture_(renderer != nullptr ? std::make_unique<CLayerPictureCache>(*renderer) : nullptr) {}

void CMapPainter::QueueLayer(const CLayer& layer) {
    queue_.Push(layer.drawPriority, [this, &layer] { DrawLayer(layer); });
}

void CMapPainter::DrawLayer(const CLayer& layer) {
    const TextureCacheEntry* set = resources_.GetSlot(DungeonResources::kFloorMapChipSlot);
    if (set == nullptr) {
        return;
    }
    // The references keep the sheets alive while the layer draws.
    const TextureRef own = layer.textureIndex >= 0
                               ? set->TryGetTexture(static_cast<std::uint32_t>(layer.textureIndex))
                               : nullptr;
    // With textureIndex 3, own is texture 3 and first is texture 0. With -1, own stays empty, so
    // the canvas skips the Own pieces and still draws those of the first sheet.
    const TextureRef first = set->TryGetTexture(0);
    CSpriteLayerCanvas canvas(sprites_, RendererTexture(own), RendererTexture(first));
    const LayerView view = camera_.GetLayerView();
    const auto draw = [&] { layer.Draw(canvas, view); };
    // Whether this layer opens the frame is asked while the queue runs, not when the layer is
    // queued. A later layer must be drawn directly, because the copied picture brings the cleared
    // canvas along and would cover what was drawn before.
    if (picture_ == nullptr || !queue_.RunsFirstEntry()) {
        draw();
        return;
    }
    picture_->Draw(LayerPictureKey(layer, view, own, first), draw);
}

TextureRef CMapPainter::SlotTexture(int slot) const {
    const TextureCacheEntry* entry = resources_.GetSlot(slot);
    return entry != nullptr ? entry->TryGetTexture(0) : nullptr;
}

void CMapPainter::QueueMiniMap(const CMiniMap& minimap) {
    queue_.Push(eDrawPriority::MiniMap, [this, &minimap] {
        // Declared before the canvas so that it is destroyed after it, which keeps the canvas's
        // raw texture pointer valid throughout.
        const TextureRef atlas = SlotTexture(DungeonResources::kMinimapSlot);
        CSpriteScreenCanvas canvas(sprites_, RendererTexture(atlas));
        minimap.Draw(canvas);
    });
}

void CMapPainter::QueueSightOverlay(const VisualDimness& overlay) {
    queue_.Push(eDrawPriority::Gloom, [this, &overlay] {
        const TextureRef dimness = SlotTexture(DungeonResources::kDimnessSlot);
        CSpriteScreenCanvas canvas(sprites_, RendererTexture(dimness));
        overlay.Draw(canvas, camera_.GetLayerView());
    });
}
