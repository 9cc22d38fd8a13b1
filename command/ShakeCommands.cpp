/*
 * Starts camera shakes and swings single objects. The object shake keeps its last offset between
 * updates, so that it can tell its own displacement from the target's real position.
 */
#include "command/ShakeCommands.h"

#include <cmath>

#include "talos/Utility/Easing.h"
#include "world/DungeonCamera.h"

namespace Easing = Talos::Utility::Easing;

bool CCmdShakeCamera::Update(float dt) {
    if (camera_ == nullptr) {
        return true;
    }
    if (Tick(dt) < delay_) {
        return false;
    }
    camera_->StartShake(amplitude_, duration_, swings_);
    return true;
}

bool CCmdShake::Update(float dt) {
    IGameObj* target = Target();
    if (target == nullptr) {
        return true;
    }
    const float clock = Tick(dt);
    if (clock < startTime_) {
        return false;
    }
    const auto& at = target->GetPixelPosition();
    // With the target at 103 and a last offset of 3, the base is 100; the new offset is added to
    // that.
    const Pair base{at[0] - offset_[0], at[1] - offset_[1]};
    const bool done = clock >= endTime_;
    for (int axis = 0; axis < 2; ++axis) {
        offset_[axis] = done ? 0 : OffsetOnAxis(axis, clock - startTime_);
    }
    target->SetPixelPosition(base[0] + offset_[0], base[1] + offset_[1]);
    return done;
}

float CCmdShake::OffsetOnAxis(int axis, float elapsed) const {
    if (period_[axis] <= 0) {
        return 0;
    }
    // Phase and period are in seconds: (0.1 + 0.5) / 0.5 = 1.2 wraps to 0.2. std::fmod keeps the
    // sign, so a negative phase is moved up by 1 below.
    const float phase = std::fmod((phase_[axis] + elapsed) / period_[axis], 1.0f);
    return amplitude_[axis] * Easing::PulseWave(phase < 0 ? phase + 1 : phase);
}
