/*
 * Turns the progress handed over by CRangeCommand into a value for the target. Paired values and
 * rotation go through EaseByKind, opacity picks its own curve, and the arc, flicker and tint use
 * progress directly.
 */
#include "command/TweenCommands.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "talos/Utility/Easing.h"

namespace Easing = Talos::Utility::Easing;

namespace {

Point2f Lerp(const Point2f& from, const Point2f& to, float f) {
    return {Easing::Lerp(from[0], to[0], f), Easing::Lerp(from[1], to[1], f)};
}

// A colour part 0..1 as a byte; parts outside the range are held to it.
std::uint8_t ToByte(float unit) {
    // The cast drops the fraction: 0.5 gives 127.
    return static_cast<std::uint8_t>(255 * std::clamp(unit, 0.0f, 1.0f));
}

}  // namespace

float EaseByKind(int kind, float t) {
    switch (kind) {
        case 1:
            return Easing::Smoothstep(t);
        case 2:
            return Easing::EaseIn(t);
        case 3:
            return Easing::EaseOut(t);
        default:
            return Easing::Linear(t);
    }
}

void CEasedPairCommand::ApplyAt(IGameObj& target, float progress) {
    Set(target, Lerp(from_, to_, EaseByKind(easing_, progress)));
}

void CCmdParabolicMove::ApplyAt(IGameObj& target, float progress) {
    const Point2f at = Lerp(from_, to_, progress);
    // The added term is 0 at both ends and -height at the middle: height 50 at progress 0.5 gives
    // 4 * 50 * 0.5 * -0.5 = -50.
    target.SetPixelPosition(at[0], at[1] + 4 * height_ * progress * (progress - 1));
}

void CCmdRotation::ApplyAt(IGameObj& target, float progress) {
    target.SetRotation(Easing::Lerp(from_, to_, EaseByKind(easing_, progress)));
}

void CCmdSetAlpha::ApplyAt(IGameObj& target, float progress) {
    const float f = from_ < to_ ? Easing::EaseOut(progress) : Easing::EaseIn(progress);
    target.SetAlpha(static_cast<int>(Easing::Lerp(from_, to_, f)));
}

void CCmdWiggle::ApplyAt(IGameObj& target, float progress) {
    const float w = 2 * std::numbers::pi_v<float> * cycles_;
    const float wave = std::sin(4 * w * progress) + std::sin(w * progress);
    // Where the wave is negative the value rests at base, so the flicker only brightens; the outer
    // limit holds peaks to 1.
    const float v = std::min(std::max(base_ + wave * amplitude_, base_), 1.0f);
    target.SetAlpha(static_cast<int>(255 * v + 0.5f));
}

void CCmdSetColor::ApplyAt(IGameObj& target, float progress) {
    std::array<std::uint8_t, 3> rgb;
    for (int i = 0; i < 3; ++i) {
        rgb[i] = ToByte(Easing::Lerp(from_[i], to_[i], progress));
    }
    target.SetTint(rgb[2], rgb[1], rgb[0]);
}
