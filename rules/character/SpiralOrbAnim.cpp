/*
 * Moves an object along a fixed spiral. Each update turns the elapsed time into a share of the
 * flight, reads radius and angle for it from two key tables through the same curve, and converts
 * them to a pixel position around the centre.
 */
#include "rules/character/SpiralOrbAnim.h"

#include <cmath>

#include "map/GameObj.h"
#include "talos/Utility/Interpolation.h"

namespace {

using Keys = std::array<float, 4>;
constexpr Keys kRadii = {0, 200, 30, 720};
// In radians: a quarter turn, 0.65 of a turn and 1.1 turns at the last three keys.
constexpr Keys kAngles = {0, 1.5707964f, 4.08407f, 6.9115043f};
constexpr float kFirstBend = 0.3f;
constexpr float kSecondBend = 0.6f;

// The path through the four keys: a quadratic start, a Catmull-Rom middle, a quadratic end.
float Along(const Keys& keys, float share) {
    using namespace Talos::Utility;
    if (share < kFirstBend) {
        return InterpolateQuadraticFirst(share / kFirstBend, keys[0], keys[1], keys[2]);
    }
    // A share of 0.45 gives 0.5 here, halfway between the second and third keys.
    if (share < kSecondBend) {
        return InterpolateCatmullRom((share - kFirstBend) / (kSecondBend - kFirstBend), keys[0], keys[1],
                                     keys[2], keys[3]);
    }
    return InterpolateQuadraticLast((share - kSecondBend) / (1 - kSecondBend), keys[1], keys[2], keys[3]);
}

}  // namespace

float CSpiralOrbAnim::RadiusAt(float share) {
    return Along(kRadii, share);
}

float CSpiralOrbAnim::AngleAt(float share) {
    return Along(kAngles, share);
}

bool CSpiralOrbAnim::Update(float dt) {
    const float elapsed = Tick(dt);
    if (elapsed < start_) {
        return false;
    }
    // Tested before the division below, so a flight whose start equals its end finishes without
    // dividing by zero.
    if (elapsed >= end_ || orb_ == nullptr) {
        return true;
    }
    const float share = (elapsed - start_) / (end_ - start_);
    const float radius = RadiusAt(share);
    const float angle = AngleAt(share) + baseAngle_;
    orb_->SetPixelPosition(centre_[0] + radius * std::cos(angle), centre_[1] + radius * std::sin(angle));
    return false;
}
