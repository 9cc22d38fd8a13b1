/*
 * Paints a floor in layers, where later draws cover earlier ones, and picks the file a picture is
 * saved to. Landforms and items go through the sink in two passes each, so items lie between a
 * landform's ground and standing parts. Actors and effects then draw straight on the renderer.
 * Positions are in floor pixels with origin subtracted.
 */
#include "support/FloorObjectsDrawing.h"

#include <cstdlib>
#include <filesystem>

#include "item/model/FloorItem.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/SpriteDraw.h"

void DrawFloorObjects(const CGameObjManager& objects, Talos::Graphics::TaRendererSpriteSink& sink,
                      Talos::Graphics::TaRenderer& renderer, const float origin[2]) {
    for (IGameObj* object : objects.GetObjects(eGameObjType::Landform)) {
        AsLandform(object)->DrawGround(sink, origin);
    }
    for (IGameObj* object : objects.GetObjects(eGameObjType::Item)) {
        static_cast<CItem*>(object)->DrawOverlay(sink, origin);
    }
    for (IGameObj* object : objects.GetObjects(eGameObjType::Item)) {
        static_cast<CItem*>(object)->Draw(sink, origin);
    }
    for (IGameObj* object : objects.GetObjects(eGameObjType::Landform)) {
        AsLandform(object)->DrawStanding(sink, origin);
    }
    // Sink drawing ends here; its states are reset before the objects below use the renderer
    // directly.
    sink.ResetStates();
    for (IGameObj* actor : objects.GetObjects(eGameObjType::Actor)) {
        if ((actor->GetFlags() & GameObjInactive) == 0) {
            actor->Draw(&renderer, origin);
        }
    }
    for (IGameObj* effect : objects.GetObjects(eGameObjType::Effect)) {
        effect->Draw(&renderer, origin);
    }
}

void FillFloorCells(const CDungeonMap& map, Talos::Graphics::ITalosSpriteDraw& sprites, const float origin[2],
                    const std::function<CellTint(const CCell&)>& tintOf) {
    for (int y = 0; y < map.GetHeight(); ++y) {
        for (int x = 0; x < map.GetWidth(); ++x) {
            const CellTint tint = tintOf(*map.GetCell(x, y));
            // Cells are 100 floor pixels wide and each side is pulled in by 1. With origin {0, 0},
            // cell (1, 0) spans x 101 to 199 and y 1 to 99.
            const Talos::Graphics::TaRect cell{x * 100 - origin[0] + 1, y * 100 - origin[1] + 1,
                                               (x + 1) * 100 - origin[0] - 1, (y + 1) * 100 - origin[1] - 1};
            sprites.FillRect(tint.data(), &cell);
        }
    }
}

std::string PicturePath(const char* defaultFolder, const std::string& name) {
    const char* folder = std::getenv("FESTA_PICTURE_DIR");
    const std::filesystem::path pictures =
        std::filesystem::absolute(folder != nullptr ? folder : defaultFolder);
    // An existing folder is no error here, while a folder that cannot be made throws.
    std::filesystem::create_directories(pictures);
    return (pictures / (name + ".png")).string();
}
