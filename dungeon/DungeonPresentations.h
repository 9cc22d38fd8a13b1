#pragma once
// The screen-filling presentations of a dungeon visit: the cut-ins, drawn from "cutin.cat", and the
// floor banner, drawn from the screen-effect pictures the visit's resources keep acquired. The cut-ins
// run on the frame time scaled by the game speed, the banner on the plain frame time.

#include <memory>

#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/FloorAnnounce.h"

namespace Talos::Graphics {
class ITalosSpriteDraw;
class ITextureMaker;
class TaRenderQueue;
class TextureCache;
}  // namespace Talos::Graphics
class DungeonResources;

class DungeonPresentations {
public:
    // The maker and the resources outlive the presentations.
    DungeonPresentations(Talos::Graphics::ITextureMaker& maker, const DungeonResources& resources);
    DungeonPresentations(const DungeonPresentations&) = delete;
    DungeonPresentations& operator=(const DungeonPresentations&) = delete;
    ~DungeonPresentations();

    // The cut-ins with the scaled frame time, the banner with the plain one.
    void Update(float dt, float scaledDt);
    // Queues the banner at FloorAnnounce and the cut-in at CutInEffect, each while it shows.
    void Draw(Talos::Graphics::TaRenderQueue& queue, Talos::Graphics::ITalosSpriteDraw& sprites);
    // The cut-ins' pictures, when the device is lost and after it was reset.
    void ReleaseAllTextures();
    void ReloadAll();

    Talos::Graphics::CutInManager& GetCutIns() { return *cutIns_; }
    Talos::Graphics::CFloorAnnounce& GetBanner() { return banner_; }

private:
    std::unique_ptr<Talos::Graphics::TextureCache> cutInCatalogue_;
    std::unique_ptr<Talos::Graphics::CutInManager> cutIns_;
    Talos::Graphics::CFloorAnnounce banner_;
};

// The first dungeon index with a route ("BeginId" of the route table's eDungeon), read from
// "dungeon_desc.spk" into the manager's state; kNoRoute (reported) when the table does not read,
// so that no dungeon counts as a route.
class ScriptManager;
inline constexpr int kNoRoute = 0x7FFFFFFF;
int ReadFirstRouteIndex(ScriptManager& scripts);
