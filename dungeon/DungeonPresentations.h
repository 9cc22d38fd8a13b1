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

// The first route index of a visit whose route table did not read: no dungeon counts as a route.
inline constexpr int kNoRoute = 0x7FFFFFFF;
