/*
 * Plays two keyed sprite animations and a slow full-screen pulse, all cut from one texture. The
 * layers' keys are built once in the constructor; Play rewinds them, Update advances them by the
 * frame time, and Draw reads each layer's current outputs. A layer does not know its picture:
 * layer n is paired with entry n of the effect's region list, so both lists must keep the same
 * length and order. The pulse has its own flag and timer and runs on after an effect ends, until
 * Stop.
 */
#include "ui/hud/Pandaemonium.h"

#include <cmath>
#include <utility>

#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TweenNotation.h"

using namespace Talos::Graphics;
using namespace Talos::Graphics::tween;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kScreenCentreX = 640;
constexpr float kScreenCentreY = 360;
// Region 6 is 256 x 144, so this gives 1408 x 792, which covers the 1280 x 720 screen with 64 and
// 36 pixels to spare on each side.
constexpr float kPulseScale = 5.5f;

constexpr PandaemoniumSprite kSprites[CPandaemonium::kRegionCount] = {
    {{0, 0, 128, 128}, 64, 105, kSpriteBlendAlpha},     {{128, 0, 256, 128}, 64, 105, kSpriteBlendAlpha},
    {{0, 128, 128, 256}, 64, 105, kSpriteBlendAlpha},   {{128, 128, 256, 256}, 64, 105, kSpriteBlendAlpha},
    {{512, 0, 1024, 512}, 256, 256, kSpriteBlendAdd},   {{0, 400, 512, 432}, 256, 16, kSpriteBlendAdd},
    {{0, 256, 256, 400}, 128, 72, kSpriteBlendAlpha},   {{260, 0, 264, 360}, 2, 180, kSpriteBlendAlpha},
    {{0, 512, 800, 1024}, 400, 256, kSpriteBlendAlpha}, {{800, 600, 816, 616}, 8, 8, kSpriteBlendAlpha},
};

// The regions each effect's layers show, in drawing order.
const std::vector<int> kAlarmRegions = {7, 4, 5, 3, 2, 1, 0};
const std::vector<int> kSummonsRegions = {9, 8};
const std::vector<int> kNoRegions;
// LayersOf and RegionsOf return references, so their empty results need objects that outlive the
// call.
const std::vector<SpriteLayer> kNoLayers;

// The alarm lasts 2.5 s: a line sweeps the screen, a ring bursts from the centre, a bar opens
// across it and the four warning tiles drop in one after another, then all fade.
constexpr float kAlarmFade = 2.1f;
constexpr float kAlarmEnd = 2.5f;

// The third argument is a change, not an end value: from 0.2 by 2.3 ends at 2.5. Both axes get the
// same keys, so the picture keeps its proportions.
void Scale(SpriteLayer& layer, float from, float by, float start, float end, std::uint8_t curve) {
    AddKeys(layer, {Held(kTweenScaleX, from), Held(kTweenScaleY, from)});
    layer.AddTween(kTweenScaleX, curve, by, start, end);
    layer.AddTween(kTweenScaleY, curve, by, start, end);
}

void Place(SpriteLayer& layer, float x, float y) {
    AddKeys(layer, {Held(kTweenX, x), Held(kTweenY, y)});
}

SpriteLayer SweepLine() {
    SpriteLayer layer;
    // Runs from x -20 to 1300, just past both edges; region 7 is 360 high, so scale 2 fills the
    // screen's 720.
    AddKeys(layer, {Held(kTweenX, -20), Linear(kTweenX, 1320, 0, 0.6f), Held(kTweenY, kScreenCentreY),
                    Held(kTweenScaleX, 2), Held(kTweenScaleY, 2), Held(kTweenAlpha, 1),
                    Linear(kTweenAlpha, -1, 0.45f, 0.6f)});
    return layer;
}

SpriteLayer Ring() {
    SpriteLayer layer;
    Place(layer, kScreenCentreX, kScreenCentreY);
    // Region 4 is 512 wide and ends at scale 2.5, which is 1280, the screen's width.
    Scale(layer, 0.2f, 2.3f, 0.1f, 0.9f, kCurveEaseOut);
    AddKeys(layer,
            {Held(kTweenAlpha, 0), Linear(kTweenAlpha, 1, 0.1f, 0.2f), Linear(kTweenAlpha, -1, 0.4f, 0.9f)});
    return layer;
}

SpriteLayer Bar() {
    SpriteLayer layer;
    Place(layer, kScreenCentreX, kScreenCentreY + 40);
    // Opens from nothing to 512 x 2.6, about 1331 wide, and from 32 to 128 high.
    AddKeys(layer, {Held(kTweenScaleX, 0), EaseOut(kTweenScaleX, 2.6f, 0.3f, 0.7f), Held(kTweenScaleY, 1),
                    Linear(kTweenScaleY, 3, 0.3f, 0.7f), Held(kTweenAlpha, 0),
                    Linear(kTweenAlpha, 1, 0.3f, 0.4f), Linear(kTweenAlpha, -1, kAlarmFade, kAlarmEnd)});
    return layer;
}

// Tile n of the four (region n) drops in 0.1 s after the one before it.
SpriteLayer WarningTile(int n) {
    // Tile 0 arrives at 0.5 s and tile 3 at 0.8 s, landing at 1.05 s, well before the common fade
    // at 2.1 s.
    const float arrive = 0.5f + 0.1f * static_cast<float>(n);
    SpriteLayer layer;
    AddKeys(layer,
            {Held(kTweenX, 430 + 140 * static_cast<float>(n)), Held(kTweenY, 340),
             EaseOut(kTweenY, 60, arrive, arrive + 0.25f), Held(kTweenAlpha, 0),
             Linear(kTweenAlpha, 1, arrive, arrive + 0.2f), Linear(kTweenAlpha, -1, kAlarmFade, kAlarmEnd)});
    Scale(layer, 2.5f, -1.5f, arrive, arrive + 0.25f, kCurveEaseOut);
    return layer;
}

std::vector<SpriteLayer> AlarmLayers() {
    // Same order as kAlarmRegions; moving an entry in one without the other gives a layer the
    // wrong picture. Tile 0 is drawn last and so lies on top.
    return {SweepLine(), Ring(), Bar(), WarningTile(3), WarningTile(2), WarningTile(1), WarningTile(0)};
}

// The summons' flash lasts 1 s: a dot swells over the screen while a veil flares and fades.
std::vector<SpriteLayer> SummonsLayers() {
    SpriteLayer dot;
    Place(dot, kScreenCentreX, kScreenCentreY);
    Scale(dot, 0, 90, 0, 0.4f, kCurveEaseOut);
    AddKeys(dot, {Held(kTweenAlpha, 1), Linear(kTweenAlpha, -1, 0.2f, 0.5f)});
    SpriteLayer veil;
    Place(veil, kScreenCentreX, kScreenCentreY);
    Scale(veil, 1.6f, 0, 0, 0, kCurveHeld);
    AddKeys(veil, {Held(kTweenAlpha, 0), Linear(kTweenAlpha, 0.8f, 0, 0.15f),
                   Linear(kTweenAlpha, -0.8f, 0.15f, 1.0f)});
    return {std::move(dot), std::move(veil)};
}

}  // namespace

const PandaemoniumSprite* FindPandaemoniumSprite(int region) {
    return region >= 0 && region < CPandaemonium::kRegionCount ? &kSprites[region] : nullptr;
}

void DrawAboutPivot(ISpriteSink& sink, const IDeviceTexture& texture, const PandaemoniumSprite& sprite,
                    float x, float y, float scaleX, float scaleY, float degrees) {
    const float width = sprite.source.right - sprite.source.left;
    const float height = sprite.source.bottom - sprite.source.top;
    // The region's centre, seen from the pivot, scaled and turned about it.
    const float offsetX = (width / 2 - sprite.pivotX) * scaleX;
    // For a warning tile (128 high, pivot at 105) the centre lies 41 above the pivot at scale 1
    // and 102.5 above it at scale 2.5.
    const float offsetY = (height / 2 - sprite.pivotY) * scaleY;
    const float radians = degrees * kPi / 180;
    const float centreX = x + offsetX * std::cos(radians) - offsetY * std::sin(radians);
    const float centreY = y + offsetX * std::sin(radians) + offsetY * std::cos(radians);
    const float halfWidth = width * scaleX / 2;
    const float halfHeight = height * scaleY / 2;
    const TaRect destination{centreX - halfWidth, centreY - halfHeight, centreX + halfWidth,
                             centreY + halfHeight};
    sink.DrawTextureRotated(texture, destination, sprite.source, radians);
}

CPandaemonium::CPandaemonium(std::function<void(int)> playSe)
    : playSe_(std::move(playSe)), layers_{AlarmLayers(), SummonsLayers()} {}

void CPandaemonium::Play(int effect) {
    effect_ = effect;
    pulse_ = true;
    pulseTime_ = 0;
    // The layers keep their state from the last run, so without a restart a second play would
    // begin where the first one ended.
    if (std::vector<SpriteLayer>* layers = PlayingLayers()) {
        for (SpriteLayer& layer : *layers) {
            layer.Restart();
        }
    }
    if (effect == kSummons && playSe_) {
        playSe_(kSummonsSe);
    }
}

// Unlike Play, this leaves the timer and a running effect as they are.
void CPandaemonium::Wait() {
    pulse_ = true;
}

void CPandaemonium::Stop() {
    effect_ = kNone;
    pulse_ = false;
}

void CPandaemonium::Update(float dt) {
    if (std::vector<SpriteLayer>* layers = PlayingLayers()) {
        bool running = false;
        for (SpriteLayer& layer : *layers) {
            // The update stands left of the ||, so every layer advances; the other way round, the
            // first running layer would short-circuit the rest.
            running = layer.UpdateTweens(dt, false) || running;
        }
        if (!running) {
            effect_ = kNone;
        }
    }
    if (pulse_) {
        pulseTime_ = std::fmod(pulseTime_ + dt, kPulsePeriod);
    }
}

float CPandaemonium::PulseAlpha() const {
    // The swing runs from 1 down to 0 and back in one period: at 0.5 s the cosine is 0, so the
    // alpha is 0.5 before quantising.
    const float swing = 0.5f + 0.5f * std::cos(2 * kPi * pulseTime_ / kPulsePeriod);
    return LayerAlpha(0.3f + 0.4f * swing);
}

void CPandaemonium::Draw(ISpriteSink& sink, const IDeviceTexture* texture) const {
    if (texture == nullptr) {
        return;
    }
    if (pulse_) {
        DrawPulse(sink, *texture);
    }
    const std::vector<SpriteLayer>& layers = LayersOf(effect_);
    const std::vector<int>& regions = RegionsOf(effect_);
    for (std::size_t n = 0; n < layers.size(); ++n) {
        const PandaemoniumSprite& sprite = kSprites[regions[n]];
        const float* out = layers[n].outputs;
        // One effect mixes additive and alpha layers, so the mode is set for each layer.
        sink.SetBlendMode(sprite.blendMode);
        sink.SetColor({1, 1, 1, LayerAlpha(out[kTweenAlpha])});
        DrawAboutPivot(sink, *texture, sprite, out[kTweenX], out[kTweenY], out[kTweenScaleX],
                       out[kTweenScaleY], out[kTweenAngle]);
    }
    sink.SetBlendMode(kSpriteBlendAlpha);
    sink.ResetStates();
}

void CPandaemonium::DrawPulse(ISpriteSink& sink, const IDeviceTexture& texture) const {
    sink.SetBlendMode(kSpriteBlendAlpha);
    sink.SetColor({1, 1, 1, PulseAlpha()});
    DrawAboutPivot(sink, texture, kSprites[kPulseRegion], kScreenCentreX, kScreenCentreY, kPulseScale,
                   kPulseScale, 0);
}

// Play stores whatever number it is given, so it is checked before it indexes the array; -1 cast
// to size_t would be far out of bounds.
const std::vector<SpriteLayer>& CPandaemonium::LayersOf(int effect) const {
    return effect == kMonsterHouse || effect == kSummons ? layers_[static_cast<std::size_t>(effect)]
                                                         : kNoLayers;
}

const std::vector<int>& CPandaemonium::RegionsOf(int effect) const {
    if (effect == kMonsterHouse) {
        return kAlarmRegions;
    }
    return effect == kSummons ? kSummonsRegions : kNoRegions;
}

std::vector<SpriteLayer>* CPandaemonium::PlayingLayers() {
    return effect_ == kMonsterHouse || effect_ == kSummons ? &layers_[static_cast<std::size_t>(effect_)]
                                                           : nullptr;
}
