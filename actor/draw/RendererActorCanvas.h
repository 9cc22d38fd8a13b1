#pragma once
// The actor canvas of the renderer: the pieces come from the installed pictures and go through the
// sprite drawer; a picture not loaded yet draws nothing that frame, never waits.

#include "actor/draw/ActorCanvas.h"
#include "actor/draw/ActorPictures.h"
#include "talos/Graphics/SpriteSink.h"

namespace Talos::Graphics {
class TaRenderer;
}

class RendererActorCanvas : public IActorCanvas {
public:
    // All outlive the canvas; without a renderer the owned objects are not drawn.
    RendererActorCanvas(Talos::Graphics::ISpriteSink& sprites, const IActorPictures& pictures,
                        Talos::Graphics::TaRenderer* renderer = nullptr)
        : sprites_(sprites), pictures_(pictures), renderer_(renderer) {}
    // Leaves the sprite drawer's colour opaque white.
    ~RendererActorCanvas() override { sprites_.SetColor(Talos::Graphics::kWhite); }

    void DrawActorImage(int image, int page, const ObjRect& source, const ObjRect& destination,
                        ActorTint tint) override;
    void DrawWornPiece(eWornPicture picture, int id, const ObjRect& source, const PiecePlacement& at,
                       ActorTint tint) override;
    void DrawItemImage(const ObjRect& source, const ObjRect& destination, ActorTint tint) override;
    void DrawStatusImage(int image, const ObjRect& source, const ObjRect& destination,
                         ActorTint tint) override;
    void DrawText(std::string_view text, float x, float y, std::uint32_t argb) override;
    void DrawOwnedObject(IGameObj& object, float x, float y) override;

private:
    void DrawPiece(const Talos::Graphics::TextureCacheEntry* picture, int page, const ObjRect& source,
                   const ObjRect& destination, ActorTint tint);

    Talos::Graphics::ISpriteSink& sprites_;
    const IActorPictures& pictures_;
    Talos::Graphics::TaRenderer* renderer_;
};
