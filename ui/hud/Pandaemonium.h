#pragma once
// The dungeon screen's alarm overlay: a short animation of sprite layers over the whole screen
// (effect 0, the monster house's alarm; effect 1, a summoning trap's flash) and, after it, a
// picture pulsing over the screen for the rest of the floor. Its pictures are regions of one
// 1024 x 1024 overlay texture. It runs on the frame time unscaled by the game speed.
//
// Game thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/SpriteLayer.h"

namespace Talos::Graphics {
class IDeviceTexture;
class ISpriteSink;
}  // namespace Talos::Graphics

// A region of the overlay texture with the point it is placed and turned by.
struct PandaemoniumSprite {
    Talos::Graphics::TaRect source;
    float pivotX = 0;
    float pivotY = 0;
    std::uint32_t blendMode = 2;  // a SpriteBlendMode
};

class CPandaemonium {
public:
    enum eEffectType : int { kNone = -1, kMonsterHouse = 0, kSummons = 1 };
    static constexpr int kRegionCount = 10;
    static constexpr int kPulseRegion = 6;
    static constexpr float kPulsePeriod = 2.0f;
    static constexpr int kSummonsSe = 102;

    // The sound player plays a sound effect by its number (empty: silent).
    explicit CPandaemonium(std::function<void(int)> playSe = {});

    // Effect n plays from its first key with the pulse on and its timer at 0; effect 1 also plays
    // its sound. Any other n plays no layers but switches the pulse on all the same.
    void Play(int effect);
    // The pulse alone, as on a floor whose alarm already sounded.
    void Wait();
    // The floor ended: no effect, no pulse.
    void Stop();
    // The playing effect's layers advance (it ends once none runs); the pulse timer wraps at 2 s.
    void Update(float dt);
    // The pulse (when on), then the playing effect's layers, from the texture; nothing without it.
    void Draw(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture* texture) const;

    int GetEffect() const { return effect_; }
    bool IsPulsing() const { return pulse_; }
    bool IsShowing() const { return pulse_ || effect_ != kNone; }
    float GetPulseTime() const { return pulseTime_; }
    // The pulse's alpha at its timer: 0.7 at 0 s, 0.3 at 1 s, quantised to 1/255.
    float PulseAlpha() const;
    // The layers of an effect (empty for any other), with the region each one shows.
    const std::vector<Talos::Graphics::SpriteLayer>& LayersOf(int effect) const;
    const std::vector<int>& RegionsOf(int effect) const;

private:
    std::vector<Talos::Graphics::SpriteLayer>* PlayingLayers();
    void DrawPulse(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& texture) const;

    std::function<void(int)> playSe_;
    int effect_ = kNone;
    std::array<std::vector<Talos::Graphics::SpriteLayer>, 2> layers_;
    float pulseTime_ = 0;
    bool pulse_ = false;
};

// The overlay texture's regions; null outside 0..9.
const PandaemoniumSprite* FindPandaemoniumSprite(int region);
// Draws the region with its pivot at (x, y), scaled and turned (degrees, clockwise) about the pivot.
void DrawAboutPivot(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& texture,
                    const PandaemoniumSprite& sprite, float x, float y, float scaleX, float scaleY,
                    float degrees);
