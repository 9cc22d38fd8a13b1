#pragma once
// The screen-filling presentations of a dungeon visit: the cut-ins, drawn from "cutin.cat", the
// floor banner and the alarm overlay, drawn from the screen-effect pictures the visit's resources
// keep acquired, and the dungeon effect. The cut-ins run on the frame time scaled by the game speed,
// the banner, the alarm and the dungeon effect on the plain frame time.

#include <functional>
#include <memory>

#include "dungeon/DungeonEffect.h"
#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/FloorAnnounce.h"
#include "ui/hud/Pandaemonium.h"

namespace Talos::Graphics {
class ISpriteSink;
class ITalosSpriteDraw;
class ITextureMaker;
class TaRenderQueue;
class TextureCache;
}  // namespace Talos::Graphics
class DungeonResources;
struct DungeonStatistics;

class DungeonPresentations {
public:
    // The maker, the resources and the run record (which keeps the dungeon effect playing) outlive
    // the presentations; the alarm plays its sound through playSe.
    DungeonPresentations(Talos::Graphics::ITextureMaker& maker, const DungeonResources& resources,
                         DungeonStatistics& record, std::function<void(int)> playSe = {});
    DungeonPresentations(const DungeonPresentations&) = delete;
    DungeonPresentations& operator=(const DungeonPresentations&) = delete;
    ~DungeonPresentations();

    // The cut-ins with the scaled frame time, the banner, the alarm and the dungeon effect with the
    // plain one.
    void Update(float dt, float scaledDt);
    // Queues the banner at FloorAnnounce, the cut-in at CutInEffect, the dungeon effect at
    // DungeonEffect and the alarm (into the sink) at ScreenEffect, each while it shows.
    void Draw(Talos::Graphics::TaRenderQueue& queue, Talos::Graphics::ITalosSpriteDraw& sprites,
              Talos::Graphics::ISpriteSink& sink);
    // The cut-ins' and the dungeon effect's pictures, when the device is lost and after it was reset.
    void ReleaseAllTextures();
    void ReloadAll();

    Talos::Graphics::CutInManager& GetCutIns() { return *cutIns_; }
    Talos::Graphics::CFloorAnnounce& GetBanner() { return banner_; }
    CPandaemonium& GetAlarm() { return alarm_; }
    CDungeonEffect& GetDungeonEffect() { return effect_; }

private:
    // The alarm from entry 1 of the screen-effect pictures, when its texture is ready.
    void DrawAlarm(Talos::Graphics::ISpriteSink& sink) const;

    std::unique_ptr<Talos::Graphics::TextureCache> cutInCatalogue_;
    std::unique_ptr<Talos::Graphics::CutInManager> cutIns_;
    Talos::Graphics::CFloorAnnounce banner_;
    const DungeonResources& resources_;
    CPandaemonium alarm_;
    CDungeonEffect effect_;
};

// The first route index of a visit whose route table did not read: no dungeon counts as a route.
inline constexpr int kNoRoute = 0x7FFFFFFF;
