#pragma once
// The floor's objects on the screen: the object manager's three passes queued into the render queue
// each frame (the objects at GameObj, the damage pop-ups at DamagePopup, the screen effects at
// ScreenEffect), each drawn through the camera's view with the map's sight rule, the run's
// see-through state and the player's blindness, and the per-class parts of the passes: the look
// of an actor, hidden traps, the terrain features' ground animations, the floor items' ground
// sprites and the actors' pop-ups.
//
// Game thread only.

#include <memory>

#include "map/GameObjClasses.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/RendererSpriteSink.h"

class CDungeonCamera;
class CDungeonMap;
class CGameObjManager;
class IMapRun;

class CObjectPainter final : public IGameObjPainter {
public:
    // Everything outlives the painter and the frame's queue; the renderer may be null (nothing is
    // queued then).
    CObjectPainter(Talos::Graphics::TaRenderQueue& queue, Talos::Graphics::TaRenderer* renderer,
                   const CDungeonCamera& camera, const CDungeonMap& map, const IMapRun& run);

    // Queues the three passes over the objects (which outlive the frame's queue).
    void Queue(CGameObjManager& objects);
    // The view the passes draw through at this moment.
    GameObjView View() const;

    void BeginPass() override;
    void EndPass() override;
    bool IsVisible(const IGameObj& object, TaPoint cell) const override;
    ActorLook LookOf(const IGameObj& actor) const override;
    bool IsHiddenTrap(const IGameObj& item) const override;
    bool HasGroundTrack(const IGameObj& landform) const override;
    void DrawGround(IGameObj& landform, const GameObjView& view) override;
    void DrawOverlay(IGameObj& item, const GameObjView& view) override;
    void DrawPopups(IGameObj& actor, const GameObjView& view) override;
    void DrawPlate(IGameObj& actor, const GameObjView& view) override;

private:
    Talos::Graphics::TaRenderQueue& queue_;
    Talos::Graphics::TaRenderer* renderer_;
    Talos::Graphics::ITalosSpriteDraw* sprites_;
    std::unique_ptr<Talos::Graphics::TaRendererSpriteSink> sink_;
    const CDungeonCamera& camera_;
    const CDungeonMap& map_;
    const IMapRun& run_;
};
