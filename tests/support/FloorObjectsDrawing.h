#pragma once
// A floor's objects drawn through the engine's renderer in the game's order: the terrain features'
// ground tracks, the floor items' overlays and items, the features' standing tracks, the active
// actors, then the effects playing over them. `origin` is the canvas's top-left corner in floor pixels.

class CGameObjManager;

namespace Talos::Graphics {
class TaRenderer;
class TaRendererSpriteSink;
}  // namespace Talos::Graphics

void DrawFloorObjects(const CGameObjManager& objects, Talos::Graphics::TaRendererSpriteSink& sink,
                      Talos::Graphics::TaRenderer& renderer, const float origin[2]);
