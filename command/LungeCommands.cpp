/*
 * Moves an actor along its facing by sampled distance curves, interpolating between neighbouring
 * samples. Both commands place the actor from a fixed base point rather than from its last
 * position, so rounding doesn't add up. The rush takes its base in Start, which therefore has to
 * run before Update, and gives the camera back in Finish.
 */
#include "command/LungeCommands.h"

#include <cmath>

#include "command/CommandServices.h"
#include "world/DungeonCamera.h"

namespace {

using Curve = std::array<float, 11>;

constexpr float kStepsPerSecond = 19.999998f;

// Distance curves by facing: the straight facings (even) and the diagonal ones (odd).
constexpr Curve kPossessionStraight{0, 10, 20, 30.332f, 40.837f, 50, 60, 70, 80, 110, 110};
constexpr Curve kPossessionDiagonal{0, 15, 33, 40.888f, 55.063f, 70, 80, 95, 100, 110, 110};
// The leading zeros hold the actor at its base for the first 0.15 s; sample 9 has it back there.
constexpr Curve kRushStraight{0, 0, 0, 0, 21.6f, 30, 29.1f, 25.4f, 12.7f, 0, 0};
constexpr Curve kRushDiagonal{0, 0, 0, 0, 43.063f, 45, 43.062f, 34.186f, 33.888f, 0, 0};

// The unit step of a facing, clockwise from up.
constexpr std::array<std::array<float, 2>, 8> kUnitSteps{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// Needs an actor with the seam installed, which both updates check first. The mask keeps the
// facing inside kUnitSteps.
int FacingOf(const IGameObj& actor) {
    return ActorsFor(&actor)->GetFacing(actor) & 7;
}

const Curve& Pick(const Curve& straight, const Curve& diagonal, int facing) {
    return facing % 2 == 0 ? straight : diagonal;
}

// Diagonal steps are not normalised: the distance applies in full to x and to y.
void PlaceAlong(IGameObj& actor, const std::array<float, 2>& base, int facing, float distance) {
    const auto& step = kUnitSteps[facing];
    actor.SetPixelPosition(base[0] + step[0] * distance, base[1] + step[1] * distance);
}

}  // namespace

bool CCmdPossessionMove::Update(float dt) {
    if (ActorsFor(Target()) == nullptr) {
        return true;
    }
    delay_ -= dt;
    if (delay_ > 0) {
        return false;
    }
    // The update in which the delay runs out counts with its whole dt. From a fresh clock, 0.12 s
    // gives about 2.4 steps: step 2, remainder 0.4, so a straight dash stands at 20 + 0.4 *
    // 10.332, about 24.1 pixels.
    stepClock_ += dt * kStepsPerSecond;
    const float whole = std::floor(stepClock_);
    step_ += static_cast<int>(whole);
    stepClock_ -= whole;
    const int facing = FacingOf(*Target());
    const Curve& curve = Pick(kPossessionStraight, kPossessionDiagonal, facing);
    // Sample 9 is already the full 110 pixels, and stopping here keeps step_ + 1 inside the curve.
    if (step_ >= 9) {
        PlaceAlong(*Target(), base_, facing, curve[9]);
        return true;
    }
    PlaceAlong(*Target(), base_, facing, curve[step_] + stepClock_ * (curve[step_ + 1] - curve[step_]));
    return false;
}

void CCmdRushMove::Start() {
    if (Target() != nullptr) {
        base_ = Target()->GetPixelPosition();
    }
}

bool CCmdRushMove::Update(float dt) {
    if (ActorsFor(Target()) == nullptr) {
        return true;
    }
    const float clock = Tick(dt);
    if (clock < startTime_) {
        return false;
    }
    CDungeonCamera* camera = GetCommandServices().camera;
    if (camera != nullptr && IsPlayer()) {
        camera->SetMode(CDungeonCamera::eMode::Free);
    }
    // Capping at 0.5 s makes the step at most 10, which ends the rush exactly on its base point.
    const float elapsed = std::min(clock - startTime_, kDuration);
    const int step = static_cast<int>(elapsed * 20);
    if (step >= 10) {
        Target()->SetPixelPosition(base_[0], base_[1]);
        return true;
    }
    // At 0.23 s the step is 4 and the fraction 0.6, so a straight rush stands at 21.6 + 0.6 * 8.4
    // = 26.64 pixels. Rounding noise near a sample is snapped to it.
    float fraction = (elapsed - 0.05f * step) * 20;
    if (std::fabs(fraction) < 0.00001f) {
        fraction = 0;
    }
    const int facing = FacingOf(*Target());
    const Curve& curve = Pick(kRushStraight, kRushDiagonal, facing);
    PlaceAlong(*Target(), base_, facing, curve[step] + fraction * (curve[step + 1] - curve[step]));
    return false;
}

// Undoes the Free mode set in Update, which would otherwise outlast the rush.
void CCmdRushMove::Finish() {
    CDungeonCamera* camera = GetCommandServices().camera;
    if (camera != nullptr && IsPlayer()) {
        camera->SetMode(CDungeonCamera::eMode::Follow);
    }
}

bool CCmdRushMove::IsPlayer() const {
    ICommandActors* actors = ActorsFor(Target());
    return actors != nullptr && actors->IsPlayer(*Target());
}
