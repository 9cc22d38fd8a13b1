/*
 * Plays a track of keys on the target. After the delay, Update has Advance move the key clocks and
 * sum their values by channel, with KeyValue working out a key in progress; ApplyTo then sets the
 * sums on the target.
 */
#include "command/AnimCommand.h"

#include <algorithm>
#include <cmath>

#include "talos/Utility/Easing.h"

namespace Easing = Talos::Utility::Easing;

namespace {

// Needs startTime <= clock < endTime, which Advance checks first, so the divisor is above zero.
float KeyValue(const TweenKey& key) {
    const float u = (key.clock - key.startTime) / (key.endTime - key.startTime);
    switch (key.curve) {
        case TweenKey::Constant:
            return key.amplitude;
        case TweenKey::Linear:
            return key.amplitude * Easing::Linear(u);
        case TweenKey::EaseIn:
            return key.amplitude * Easing::EaseIn(u);
        case TweenKey::EaseOut:
            return key.amplitude * Easing::EaseOut(u);
        case TweenKey::Smooth:
            return key.amplitude * Easing::Smoothstep(u);
        case TweenKey::Pulse:
            if (key.period <= 0) {
                return 0;
            }
            // The phase within the current period: start 1, period 0.5 and clock 1.75 make 1.5
            // periods, so the phase is 0.5.
            return key.amplitude *
                   Easing::PulseWave(std::fmod((key.clock - key.startTime) / key.period, 1.0f));
        default:
            return 0;
    }
}

}  // namespace

bool CCmdAnim::Update(float dt) {
    IGameObj* target = Target();
    if (target == nullptr) {
        return true;
    }
    if (Tick(dt) < delay_) {
        return false;
    }
    bool running = false;
    // The keys get the whole dt: with delay 0.5 and dt 0.2 they first move in the third update, by
    // 0.2.
    ApplyTo(*target, Advance(dt, running));
    return !running;
}

std::array<float, CCmdAnim::kChannelCount> CCmdAnim::Advance(float dt, bool& running) {
    std::array<float, kChannelCount> sums{};
    for (TweenKey& key : keys_) {
        key.clock += dt;
        float value = 0;
        if (key.clock >= key.endTime) {
            key.clock = key.endTime;
            // A key past its end keeps adding its full amplitude, whatever its curve, while longer
            // keys run.
            value = key.amplitude;
        } else if (key.clock >= key.startTime) {
            value = KeyValue(key);
        }
        running = running || key.clock < key.endTime;
        if (key.channel < kChannelCount) {
            sums[key.channel] += value;
        }
    }
    return sums;
}

// A channel without a key is written as 0, so a track lacking an opacity key sets alpha 0.
void CCmdAnim::ApplyTo(IGameObj& target, const std::array<float, kChannelCount>& sums) const {
    const float anchorX = anchor_ != nullptr ? (*anchor_)[0] : 0;
    const float anchorY = anchor_ != nullptr ? (*anchor_)[1] : 0;
    target.SetPixelPosition(sums[TweenKey::X] + anchorX, sums[TweenKey::Y] + anchorY);
    target.SetScale(sums[TweenKey::ScaleX], sums[TweenKey::ScaleY]);
    target.SetRotation(sums[TweenKey::Rotation]);
    // Several opacity keys may sum past the byte's range.
    target.SetAlpha(static_cast<int>(std::clamp(sums[TweenKey::Alpha], 0.0f, 1.0f) * 255));
}
