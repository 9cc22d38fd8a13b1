#pragma once
// The floor's tile layers on the screen: each visible layer is queued into the render queue at its
// draw priority and, when the queue runs, drawn by the sprite drawer from the frames of the floor's
// map-chip set through the camera's view. A layer that is the first thing of the frame is put in
// through a still picture of it while nothing of it changes.

#include <memory>

#include "dungeon/DungeonResources.h"
#include "dungeon/LayerPictureCache.h"
#include "map/Layer.h"
#include "map/MapServices.h"
#include "map/MiniMap.h"
#include "map/ScreenCanvas.h"
#include "map/VisualDimness.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/Texture.h"
#include "world/DungeonCamera.h"

// A layer's pieces drawn with the sprite drawer from two map-chip sheets (either may be missing:
// its pieces are skipped).
class CSpriteLayerCanvas final : public ILayerCanvas {
public:
    CSpriteLayerCanvas(Talos::Graphics::ITalosSpriteDraw& sprites, Talos::Graphics::ITalosTexture* own,
                       Talos::Graphics::ITalosTexture* first)
        : sprites_(sprites), own_(own), first_(first) {}

    void Begin(bool additive) override;
    void DrawTexture(eLayerTexture texture, const ObjRect& destination, const ObjRect& source) override;
    void End() override;

private:
    Talos::Graphics::ITalosSpriteDraw& sprites_;
    Talos::Graphics::ITalosTexture* own_;
    Talos::Graphics::ITalosTexture* first_;
};

// The minimap and the sight overlay drawn with the sprite drawer from one texture (when it is
// missing, only the fills are drawn).
class CSpriteScreenCanvas final : public IScreenCanvas {
public:
    CSpriteScreenCanvas(Talos::Graphics::ITalosSpriteDraw& sprites, Talos::Graphics::ITalosTexture* texture);
    ~CSpriteScreenCanvas() override;
    void Fill(const CanvasColor& color, const ObjRect& rect) override;
    void DrawPiece(const ObjRect& destination, const ObjRect& source) override;

private:
    Talos::Graphics::ITalosSpriteDraw& sprites_;
    Talos::Graphics::ITalosTexture* texture_;
};

class CMapPainter final : public IMapPainter {
public:
    // Everything outlives the painter and the frame's queue; without a renderer every layer is drawn
    // directly.
    CMapPainter(Talos::Graphics::TaRenderQueue& queue, Talos::Graphics::ITalosSpriteDraw& sprites,
                const CDungeonCamera& camera, const DungeonResources& resources,
                Talos::Graphics::TaRenderer* renderer);

    // Queues the layer (which outlives the frame's queue); drawn with frame textureIndex of the
    // floor's map-chip set and its frame 0, or skipped while the set is not at hand.
    void QueueLayer(const CLayer& layer) override;
    void QueueMiniMap(const CMiniMap& minimap) override;
    void QueueSightOverlay(const VisualDimness& overlay) override;

private:
    void DrawLayer(const CLayer& layer);
    // The first texture of an image slot, null while it cannot be had.
    Talos::Graphics::TextureRef SlotTexture(int slot) const;

    Talos::Graphics::TaRenderQueue& queue_;
    Talos::Graphics::ITalosSpriteDraw& sprites_;
    const CDungeonCamera& camera_;
    const DungeonResources& resources_;
    std::unique_ptr<CLayerPictureCache> picture_;
};
