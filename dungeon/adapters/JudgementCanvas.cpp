/*
 * Holds effect images in the texture catalogue and draws them, each with its own track. Hold must
 * come before drawing and Release gives the image back. Draw only queues the work; DrawNow does it
 * when the render queue reaches the cut-in priority.
 */
#include "dungeon/adapters/JudgementCanvas.h"

#include "dungeon/GameServices.h"
#include "dungeon/adapters/ObjectTextures.h"
#include "script/enums/DrawEnums.h"
#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/Texture.h"

void VisitJudgementCanvas::Hold(int image) {
    // Loaded at once: the judgement's tracks run from their first frame and would show it missing.
    textures_.AcquireLoaded(eObjCatalogue::Effect, image);
}

void VisitJudgementCanvas::Release(int image) {
    textures_.Release(eObjCatalogue::Effect, image);
}

void VisitJudgementCanvas::Draw(const Images& images, const Tracks& tracks) {
    if (Talos::Graphics::TaRenderQueue* queue = game_.GetRenderQueue()) {
        // Images and tracks are captured by value, as the caller's may have changed by the time
        // this runs. The canvas is captured by pointer and must outlive the queued draw.
        queue->Push(eDrawPriority::CutInEffect, [this, images, tracks] { DrawNow(images, tracks); });
    }
}

void VisitJudgementCanvas::DrawNow(const Images& images, const Tracks& tracks) const {
    Talos::Graphics::ITalosRenderer* renderer = game_.GetRenderer();
    Talos::Graphics::ITalosSpriteDraw* sprites = renderer != nullptr ? renderer->GetSpriteDraw() : nullptr;
    if (sprites == nullptr) {
        return;
    }
    for (std::size_t n = 0; n < images.size(); ++n) {
        Talos::Graphics::ITalosTexture* texture =
            Talos::Graphics::TryGetEntryTexture(textures_.Find(eObjCatalogue::Effect, images[n]), 0);
        // Only this image is left out; the later ones still draw, each with the track of its own
        // index.
        if (texture == nullptr) {
            continue;
        }
        // The whole image from its top left corner.
        Talos::Graphics::SpriteLayer picture = tracks[n];
        picture.width = static_cast<std::uint16_t>(texture->GetWidth());
        picture.height = static_cast<std::uint16_t>(texture->GetHeight());
        picture.pivotX = 0;
        picture.pivotY = 0;
        picture.Draw(*sprites, texture, 1);
    }
}
