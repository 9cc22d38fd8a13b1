/*
 * Moves the camera centre after a target and turns it into the view origin. Update first advances
 * the centre in follow mode, then the shake offset while a shake runs, and last derives the origin
 * from both, so a new order would draw stale values. The shake is added to the origin alone and
 * the centre never holds it, which keeps the view rectangle steady while the origin trembles.
 */
#include "world/DungeonCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "talos/Utility/Easing.h"

namespace {

constexpr float kRestEpsilon = 0.00001f;
// The longest step of the follow spring: a much longer one (a slow frame) would carry the view past
// its target and, frame after frame, ever further away. Frames of 30 a second and more step once.
constexpr float kLongestFollowStep = 1.0f / 30;

float ShakeOffset(float elapsed, float period, float amplitude) {
    // No swings give a period of 0, which must not reach the division.
    if (period <= 0) {
        return 0;
    }
    return Talos::Utility::Easing::PulseWave(std::fmod(elapsed / period, 1.0f)) * amplitude;
}

}  // namespace

void CDungeonCamera::Update(float dt) {
    if (mode_ == eMode::Follow) {
        // A frame of 0.05 s is followed in steps of about 0.033 and 0.017 s. The body runs once
        // even for a dt of 0, so an unsmoothed camera still snaps to its target.
        float left = dt;
        do {
            const float step = std::min(left, kLongestFollowStep);
            FollowStep(step);
            left -= step;
        } while (left > 0);
    }
    if (shaking_ != 0) {
        ShakeStep(dt);
    }
    UpdateOrigin();
}

void CDungeonCamera::Reset(float x, float y) {
    if (mode_ == eMode::Follow) {
        target_ = {x, y};
        if (followed_ != nullptr) {
            target_ = followed_->GetPixelPosition();
        }
        // Otherwise the next spring step would take the jump for movement of the target.
        previousTarget_ = target_;
        centre_ = target_;
    } else {
        centre_ = {x, y};
    }
    UpdateOrigin();
}

ObjRect CDungeonCamera::GetViewRect() const {
    const float halfWidth = viewWidth_ * 0.5f;
    const float halfHeight = viewHeight_ * 0.5f;
    return {centre_[0] - halfWidth, centre_[1] - halfHeight - lift_, centre_[0] + halfWidth,
            centre_[1] + halfHeight - lift_};
}

LayerView CDungeonCamera::GetLayerView() const {
    return {GetViewRect(), origin_[0], origin_[1]};
}

void CDungeonCamera::StartShake(float amplitude, float duration, int swings) {
    if (duration <= 0) {
        shaking_ = 0;
        shakeOffset_ = {0, 0};
        return;
    }
    shakeAmplitude_ = amplitude;
    shakeDuration_ = duration;
    shakePeriodX_ = swings > 0 ? duration / static_cast<float>(swings) : 0;
    shakePeriodY_ = shakePeriodX_;
    shakeElapsed_ = 0;
    shaking_ = 1;
}

void CDungeonCamera::SetViewSize(int width, int height) {
    viewWidth_ = static_cast<std::int16_t>(width);
    viewHeight_ = static_cast<std::int16_t>(height);
}

void CDungeonCamera::SetSpring(float stiffness, float velocityFactor) {
    stiffness_ = stiffness;
    velocityFactor_ = velocityFactor;
}

void CDungeonCamera::FollowStep(float dt) {
    if (followed_ != nullptr) {
        target_ = followed_->GetPixelPosition();
    }
    if (smooth_ == 0) {
        centre_ = target_;
        previousTarget_ = target_;
        return;
    }
    const float vx = centre_[0] - target_[0];
    const float vy = centre_[1] - target_[1];
    const float distance = std::sqrt(vx * vx + vy * vy);
    // The distance is a divisor below, and a centre on its target has no direction to move in.
    if (distance < kRestEpsilon) {
        return;
    }
    const float ux = vx / distance;
    const float uy = vy / distance;
    const float wx = (previousTarget_[0] - target_[0]) * dt;
    const float wy = (previousTarget_[1] - target_[1]) * dt;
    // The unit vector points from the target to the centre, so a negative speed closes the gap.
    // With a still target 12 pixels away, rest distance 0 and stiffness 10, the speed is -120 and
    // a step of 1/30 s brings the centre 4 pixels nearer.
    const float speed = (wx * ux + wy * uy) * velocityFactor_ + (restDistance_ - distance) * stiffness_;
    centre_[0] += ux * speed * dt;
    centre_[1] += uy * speed * dt;
    previousTarget_ = target_;
}

void CDungeonCamera::ShakeStep(float dt) {
    shakeElapsed_ = std::min(shakeElapsed_ + dt, shakeDuration_);
    if (shakeElapsed_ >= shakeDuration_) {
        shaking_ = 0;
        shakeOffset_ = {0, 0};
        return;
    }
    // Falls from 1 to 0 along a quarter sine: halfway through the shake, 1 - sin(45°) leaves about
    // 0.29 of the amplitude.
    const float decay = 1.0f - std::sin(shakeElapsed_ / shakeDuration_ * std::numbers::pi_v<float> / 2);
    const float amplitude = decay * shakeAmplitude_;
    shakeOffset_ = {ShakeOffset(shakeElapsed_, shakePeriodX_, amplitude),
                    ShakeOffset(shakeElapsed_, shakePeriodY_, amplitude)};
}

void CDungeonCamera::UpdateOrigin() {
    origin_ = {shakeOffset_[0] + centre_[0] - viewWidth_ * 0.5f,
               shakeOffset_[1] + centre_[1] - viewHeight_ * 0.5f - lift_};
}
