#pragma once
// A floor's objects drawn through the engine's renderer in the game's order: the terrain features'
// ground tracks, the floor items' overlays and items, the features' standing tracks, the active
// actors, then the effects playing over them. `origin` is the canvas's top-left corner in floor pixels.
// Below them the picture tests lay the floor's cells as plain squares, and keep their pictures in a
// folder of their own.

#include <array>
#include <functional>
#include <string>

class CCell;
class CDungeonMap;
class CGameObjManager;

namespace Talos::Graphics {
class ITalosSpriteDraw;
class TaRenderer;
class TaRendererSpriteSink;
}  // namespace Talos::Graphics

void DrawFloorObjects(const CGameObjManager& objects, Talos::Graphics::TaRendererSpriteSink& sink,
                      Talos::Graphics::TaRenderer& renderer, const float origin[2]);

using CellTint = std::array<float, 4>;

// Every cell of the map as a square of its tint, a pixel short of its neighbours on each side.
void FillFloorCells(const CDungeonMap& map, Talos::Graphics::ITalosSpriteDraw& sprites, const float origin[2],
                    const std::function<CellTint(const CCell&)>& tintOf);

// The path of the picture of the name: in the folder FESTA_PICTURE_DIR names, else in the folder of
// the default name under the working folder; the folder is made when missing.
std::string PicturePath(const char* defaultFolder, const std::string& name);
