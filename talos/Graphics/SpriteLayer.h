#pragma once
// A layer of the screen-filling presentations (cut-ins, the floor banner and single-layer
// animations): a textured quad whose offset, scale, rotation and alpha are the sums of its tween
// keys, and whose source rectangle may step through the cells of a sprite sheet.

#include <cstdint>
#include <deque>

#include "talos/Graphics/AnimationImage.h"
#include "talos/Graphics/GraphicsTypes.h"

namespace Talos::Graphics {

class ITalosSpriteDraw;
class ITalosTexture;

// What a tween key adds to.
enum eTweenTarget : std::uint8_t {
    kTweenX = 0,
    kTweenY = 1,
    kTweenScaleX = 2,
    kTweenScaleY = 3,
    kTweenAngle = 4,  // degrees
    kTweenAlpha = 5,
};
inline constexpr int kTweenTargetCount = 6;

// How a tween key reaches its value.
enum eTweenCurve : std::uint8_t {
    kCurveHeld = 0,
    kCurveLinear = 1,
    kCurveEaseIn = 2,
    kCurveEaseOut = 3,
    kCurveSmooth = 4,
    kCurvePeriodic = 5,  // a wiggle (PulseWave) per period
    kCurveBump = 6,      // a bump (PulseBump) per period
    kCurveFastEnds = 7,
};

// A tween key's flags.
inline constexpr std::uint8_t kTweenLoops = 0x01;  // wraps at its end and plays again

struct TweenKey {
    std::uint8_t target = 0;
    std::uint8_t curve = 0;
    float value = 0;   // what the key adds when complete
    float period = 0;  // of the periodic curve
    float start = 0;
    float end = 0;
    float time = 0;
    std::uint8_t flags = 0;  // kTweenLoops

    // The wiggle and the bump, which add nothing once their end has passed.
    static bool IsPeriodic(std::uint8_t curve) { return curve == kCurvePeriodic || curve == kCurveBump; }
    // The key's contribution at time t: a key of no length is complete at once, a periodic key
    // with a period of 0 or less adds 0, an unknown curve 0.
    static float Evaluate(const TweenKey& key, float t);
};

class SpriteLayer {
public:
    static constexpr std::uint16_t kHasTweens = 0x02;
    static constexpr std::uint16_t kTweensLoop = 0x04;
    static constexpr std::uint16_t kHasFrames = 0x08;
    static constexpr std::uint16_t kFramesLoop = 0x10;
    static constexpr std::uint16_t kMirror = 0x20;

    // Appends a key; the reference stays valid while the layer lives.
    TweenKey& AddTween(std::uint8_t target, std::uint8_t curve, float value, float start, float end,
                       float period = 0);
    // Appends a run of sheet cells with a frame time in seconds (0 or less: one cell a update).
    void AddFrames(int cellWidth, int cellHeight, int columns, int firstCell, int lastCell, float frameTime);
    // Moves every key's start and end later by the delay.
    void Delay(float seconds);
    // Outputs 0, every key's time 0, every run on its first cell.
    void Restart();

    // The tween and frame updates by the layer's flags.
    void Update(float dt);
    // The six outputs from the keys at their times after dt more; true while a key is unfinished.
    bool UpdateTweens(float dt, bool loop);
    // True while a tween key's time lies below its end.
    bool TweensRunning() const;
    // True while the frame keys have not shown their last cell for a frame time.
    bool FramesRunning() const;
    bool IsRunning() const { return TweensRunning() || FramesRunning(); }

    // The source rectangle: the current cell, else the layer's size; mirrored when the flag says so.
    TaRect Source() const;
    // The layer's alpha: its alpha output with tween keys, else 1.
    float Alpha() const { return (flags & kHasTweens) != 0 ? outputs[kTweenAlpha] : 1.0f; }
    // Draws the texture (nothing without one) with the alpha multiplied by the factor, then resets
    // the drawer's states.
    void Draw(ITalosSpriteDraw& sprites, ITalosTexture* texture, float alphaFactor) const;

    std::uint32_t textureIndex = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    float x = 0;
    float y = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float scaleX = 1;
    float scaleY = 1;
    std::uint32_t color = 0xFFFFFFFFu;  // ARGB; only red, green and blue are used
    std::uint16_t flags = 0;
    float outputs[kTweenTargetCount] = {};
    std::deque<TweenKey> tweens;
    SpriteFrameList frames;
};

// The alpha as the layers draw it: the integer part of alpha x 255, limited to 0..255, over 255.
float LayerAlpha(float alpha);

}  // namespace Talos::Graphics
