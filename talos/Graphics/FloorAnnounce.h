#pragma once
// The floor banner that sweeps in when a floor of a route begins: an emblem, a bar, a piece, the
// floor mark, up to five digits of the floor number, the floor's zone label and, in the first two
// route dungeons, a notice strip. Its pictures are frame 0 of entries of "screen_effects.cat":
// the player character's set (entries 2-6) for the emblem, the bar, the piece, the mark and the
// digits, and the label strips (entries 7-10).

#include <array>
#include <cstdint>
#include <functional>

#include "talos/Graphics/SpriteLayer.h"

namespace Talos::Graphics {

class ITalosSpriteDraw;
class TextureCacheEntry;

// The picture set of an entry of the screen-effect catalogue, or null when it is not held.
using BannerPictures = std::function<const TextureCacheEntry*(int entry)>;

// What the banner reads of the dungeon run.
struct FloorBannerContext {
    int dungeonIndex = 0;     // the current dungeon (0 is the base)
    int firstRouteIndex = 0;  // the dungeon index of the first route
    int floorIndex = 0;       // the displayed floor number is this + 1
    int zoneId = -1;          // of the current floor's description; negative: no label
    int playerType = 0;       // of the progress record: picks the banner's picture set
};

// One row of the banner's sprite table.
struct BannerSprite {
    TaRect source;
    float pivotX = 0;
    float pivotY = 0;
    int imageKind = 0;  // the entry of the screen-effect catalogue (2: the player's set)
};

inline constexpr int kBannerSpriteCount = 120;
inline constexpr int kBannerLayerCount = 11;

class CFloorAnnounce {
public:
    enum eState : int { kIdle = 0, kRunning = 1, kFinished = 2 };

    // Draws from the pictures its owner keeps acquired.
    explicit CFloorAnnounce(BannerPictures pictures);

    // Creates the layers and the fixed parameters; the notice strip is chosen here, once.
    void Build(const FloorBannerContext& context);
    // Restarts the banner for the floor, unless the dungeon lies before the first route.
    void Start(const FloorBannerContext& context);
    // Takes a running banner off the screen at once.
    void Hide() { state_ = kIdle; }
    // Advances a running banner by dt; a finished one becomes idle on the next update.
    void Update(float dt);
    // Draws the running banner's layers; nothing while idle.
    void Draw(ITalosSpriteDraw& sprites) const;

    eState GetState() const { return state_; }
    // The sprite each layer draws (-1: none).
    const std::array<std::int32_t, kBannerLayerCount>& GetParameters() const { return parameters_; }
    const std::array<SpriteLayer, kBannerLayerCount>& GetLayers() const { return layers_; }

private:
    // The catalogue entry of an image kind for the current player type.
    int EntryOf(int imageKind) const;

    BannerPictures pictures_;
    std::array<SpriteLayer, kBannerLayerCount> layers_;
    std::array<std::int32_t, kBannerLayerCount> parameters_;
    int playerSet_ = 2;
    eState state_ = kIdle;
};

// The banner's sprite table; null outside 0..119.
const BannerSprite* FindBannerSprite(int sprite);
// The layers of the banner with their keys, as built.
std::array<SpriteLayer, kBannerLayerCount> BuildBannerLayers();
// The picture set of a player type: entry 5 for 18, 6 for 30, 4 for 40, 3 for 60, else 2.
int BannerSetOf(int playerType);

}  // namespace Talos::Graphics
