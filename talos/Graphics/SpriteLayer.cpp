/*
 * Animates a sprite layer and draws it through the sprite drawer. Update advances the clock of
 * each tween key and sums the keys' contributions into outputs, one slot per target, and advances
 * the cell frames. Draw then combines those sums with the layer's own position, scale and colour,
 * and takes its source rectangle from the current cell. Draw changes nothing in the layer, so an
 * Update must come first for tweened values to show.
 */
#include "talos/Graphics/SpriteLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "talos/Graphics/SpriteDraw.h"
#include "talos/Utility/Easing.h"

namespace Talos::Graphics {

float TweenKey::Evaluate(const TweenKey& key, float t) {
    namespace Easing = Utility::Easing;
    const float v = key.value;
    if (IsPeriodic(key.curve)) {
        // Written as a negation so that NaN is refused along with zero and negative periods,
        // before the division.
        if (!(key.period > 0)) {
            return 0;
        }
        // The phase within one period: start 1, period 2 and t 4 give 1.5, of which 0.5 is kept.
        const float c = std::fmod((t - key.start) / key.period, 1.0f);
        return v * (key.curve == kCurvePeriodic ? Easing::PulseWave(c) : Easing::PulseBump(c));
    }
    if (key.curve > kCurveFastEnds) {
        return 0;
    }
    // An empty or reversed span takes the full value here, which keeps the division below from
    // meeting zero.
    if (key.curve == kCurveHeld || !(key.end > key.start)) {
        return v;
    }
    const float a = (t - key.start) / (key.end - key.start);
    switch (key.curve) {
        case kCurveLinear:
            return v * Easing::Linear(a);
        case kCurveEaseIn:
            return v * Easing::EaseIn(a);
        case kCurveEaseOut:
            return v * Easing::EaseOut(a);
        case kCurveSmooth:
            return v * Easing::Smoothstep(a);
        default:
            return v * Easing::FastEnds(a);
    }
}

TweenKey& SpriteLayer::AddTween(std::uint8_t target, std::uint8_t curve, float value, float start, float end,
                                float period) {
    flags |= kHasTweens;
    TweenKey& key = tweens.emplace_back();
    key.target = target;
    key.curve = curve;
    key.value = value;
    key.period = period;
    key.start = start;
    key.end = end;
    return key;
}

void SpriteLayer::AddFrames(int cellWidth, int cellHeight, int columns, int firstCell, int lastCell,
                            float frameTime) {
    SpriteFrame run;
    run.frameTime = frameTime;
    // Cell numbers and the column count are stored in 8 bits, so they must lie within 0 to 255; at
    // least one column is kept.
    run.firstCell = static_cast<std::uint8_t>(firstCell);
    run.lastCell = static_cast<std::uint8_t>(lastCell);
    run.currentCell = run.firstCell;
    run.columns = static_cast<std::uint8_t>(std::max(columns, 1));
    run.cellWidth = static_cast<std::uint16_t>(cellWidth);
    run.cellHeight = static_cast<std::uint16_t>(cellHeight);
    frames.AddRun(run);
    flags |= kHasFrames;
}

// Shifts both ends, so each key keeps its duration. Frame runs are not delayed.
void SpriteLayer::Delay(float seconds) {
    for (TweenKey& key : tweens) {
        key.start += seconds;
        key.end += seconds;
    }
}

void SpriteLayer::Restart() {
    std::fill(std::begin(outputs), std::end(outputs), 0.0f);
    for (TweenKey& key : tweens) {
        key.time = 0;
    }
    frames.Rewind();
}

void SpriteLayer::Update(float dt) {
    if ((flags & kHasTweens) != 0) {
        UpdateTweens(dt, (flags & kTweensLoop) != 0);
    }
    if ((flags & kHasFrames) != 0) {
        frames.Update(dt, (flags & kFramesLoop) != 0);
    }
}

// Keys of one target add up, and a finished key goes on giving its full value. With value 100 from
// 0 to 1 s and -30 from 1 to 2 s, the sum after 2 s stays at 70.
bool SpriteLayer::UpdateTweens(float dt, bool loop) {
    std::fill(std::begin(outputs), std::end(outputs), 0.0f);
    bool running = false;
    for (TweenKey& key : tweens) {
        key.time += dt;
        float contribution = 0;
        if (key.start > key.time) {
            running = true;
        } else if (key.time >= key.end) {
            // Parking the clock at the end makes TweensRunning see the key as over.
            key.time = key.end;
            contribution = key.value;
        } else {
            contribution = TweenKey::Evaluate(key, key.time);
            running = true;
        }
        if (key.target < kTweenTargetCount) {
            outputs[key.target] += contribution;
        }
    }
    // The keys restart together, once the last has ended. The outputs already hold the end values,
    // so these show until the next Update.
    if (loop && !running) {
        for (TweenKey& key : tweens) {
            key.time = 0;
        }
    }
    return running;
}

bool SpriteLayer::TweensRunning() const {
    return std::any_of(tweens.begin(), tweens.end(), [](const TweenKey& key) { return key.time < key.end; });
}

bool SpriteLayer::FramesRunning() const {
    return (flags & kHasFrames) != 0 && !frames.IsOver();
}

TaRect SpriteLayer::Source() const {
    TaRect source{0, 0, static_cast<float>(width), static_cast<float>(height)};
    if ((flags & kHasFrames) != 0 && frames.Current() != nullptr) {
        source = frames.Current()->CellRect();
    }
    // Swapped edges make the source reversed, which the drawer shows as a mirrored image.
    if ((flags & kMirror) != 0) {
        std::swap(source.left, source.right);
    }
    return source;
}

// Rounds down to a step of 1/255: 0.5 gives 127.5, thus 127/255.
float LayerAlpha(float alpha) {
    return std::clamp(std::floor(alpha * 255), 0.0f, 255.0f) / 255;
}

void SpriteLayer::Draw(ITalosSpriteDraw& sprites, ITalosTexture* texture, float alphaFactor) const {
    if (texture == nullptr) {
        return;
    }
    const TaRect source = Source();
    float px = x, py = y, sx = scaleX, sy = scaleY, angle = 0, alpha = 1;
    if ((flags & kHasTweens) != 0) {
        px += outputs[kTweenX];
        py += outputs[kTweenY];
        // Scale and alpha are taken from the sums, which start at zero, so a tweened layer needs
        // keys for both scales and for alpha to be visible.
        sx *= outputs[kTweenScaleX];
        sy *= outputs[kTweenScaleY];
        // The sum is in degrees and the drawer takes radians: 90 becomes about 1.5708.
        angle = outputs[kTweenAngle] * 0.017453292f;
        alpha = outputs[kTweenAlpha] * alphaFactor;
    }
    const auto channel = [this](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255; };
    sprites.SetColor(channel(16), channel(8), channel(0), LayerAlpha(alpha));
    // A mirrored source has right below left, so the width is made positive before the pivot, a
    // fraction of the size, is scaled by it: 0.5 of 64 is 32.
    const float sourceWidth = std::fabs(source.right - source.left);
    const float sourceHeight = source.bottom - source.top;
    sprites.DrawTextureTransformed(texture, px, py, source.left, source.top, source.right, source.bottom,
                                   sourceWidth * pivotX, sourceHeight * pivotY, sx, sy, angle);
    // Colour and modes go back to their defaults, so a blend mode set before Draw holds for this
    // one layer.
    sprites.ResetStates();
}

}  // namespace Talos::Graphics
