/*
 * Plays effect objects on a command's clock. The held commands share one update, which starts the
 * clip, runs the OnStarted hook once and then Follow until the end, while Finish takes the effect
 * off the map. Frame numbers become clip times through the effect's own frame rate.
 */
#include "command/EffectCommands.h"

#include <algorithm>
#include <cstdlib>

#include "command/CommandServices.h"

namespace {

// Vertical distance from an effect's placement point to the foot of an object of full height.
constexpr float kFootDistance = 170;

}  // namespace

float EffectFrameTime(const IGameObj* effect, int frame) {
    ICommandEffects* effects = EffectsFor(effect);
    const float fps = effects != nullptr ? effects->FramesPerSecond(*effect) : 0;
    // A rate of 0 gives time 0 instead of a division by zero.
    return fps > 0 ? frame / fps : 0;
}

bool CHeldEffectCommand::Update(float dt) {
    IGameObj* effect = Target();
    if (effect == nullptr) {
        return true;
    }
    const float clock = Tick(dt);
    // The end is tested from the update after the starting one, so even an effect whose end time
    // has already passed is started and placed once.
    if (!started_) {
        if (clock >= startTime_) {
            if (ICommandEffects* effects = EffectsFor(effect)) {
                effects->KeepWhenDone(*effect);
            }
            effect->SetMotion(0);
            OnStarted(*effect);
            started_ = true;
        }
    } else if (clock >= endTime_ || effect->IsMotionFinished()) {
        return true;
    }
    Follow(*effect);
    return false;
}

void CHeldEffectCommand::Finish() {
    if (ICommandEffects* effects = EffectsFor(Target())) {
        effects->Remove(*Target());
    }
}

void CCmdPlayEffect::Follow(IGameObj& effect) {
    if (followed_ == nullptr) {
        return;
    }
    const auto& at = followed_->GetPixelPosition();
    // Pixel y grows downwards. An anchor of 1 adds nothing, an anchor of 0.5 adds 170 * 0.5 = 85
    // pixels; the Float height is then subtracted to lift the effect.
    float y = at[1] + kFootDistance * (1 - followed_->GetAnchor()[1]);
    if (ICommandActors* actors = ActorsFor(followed_)) {
        y -= actors->GetFloatHeight(*followed_);
    }
    effect.SetPixelPosition(at[0], y);
}

// Frames 10 and 4 at 20 frames per second skip 4 / 20 = 0.2 s into the clip and end 6 / 20 = 0.3 s
// after the start time.
CCmdPlayEffectRange::CCmdPlayEffectRange(int firstFrame, int lastFrame, IGameObj* effect, float startTime)
    : CCmdPlayEffectRange(effect, startTime, EffectFrameTime(effect, std::min(firstFrame, lastFrame)),
                          startTime + EffectFrameTime(effect, std::abs(lastFrame - firstFrame))) {}

CCmdPlayEffectPause::CCmdPlayEffectPause(IGameObj* effect, float startTime, float endTime, int pauseFrame)
    : CHeldEffectCommand(effect, startTime, endTime), pauseTime_(EffectFrameTime(effect, pauseFrame)) {}

bool CCmdPlayOneShotEffect::Update(float dt) {
    if (Target() == nullptr) {
        return true;
    }
    if (Tick(dt) < startTime_) {
        return false;
    }
    Target()->SetMotion(0);
    return true;
}
