#include "support/FloorObjectsDrawing.h"

#include "item/model/FloorItem.h"
#include "landform/LandformObjects.h"
#include "map/GameObjManager.h"
#include "talos/Graphics/RendererSpriteSink.h"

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
