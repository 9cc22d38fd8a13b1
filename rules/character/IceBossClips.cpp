/*
 * Fills the two clip slots for either cast; both casts share them, so the last call decides what
 * they show.
 */
#include "rules/character/IceBossClips.h"

#include "actor/Actor.h"
#include "rules/character/SheetClips.h"

namespace {

constexpr int kPoseRate = 20;
constexpr int kThrowPage = 4;
constexpr int kRayPage = 3;

void SetPose(CActor& boss, int frames, int page) {
    boss.SetClip(kThrowClip, SheetPoseClip(FrameRun(frames), kPoseRate, page));
    // With 15 frames the held pair is 13 and 14; with 6 it is 4 and 5.
    ClipRecord held = SheetPoseClip({frames - 2, frames - 1}, kPoseRate, page);
    held.repeat = -1;
    boss.SetClip(kHeldClip, held);
}

}  // namespace

void SetThrowClips(CActor& boss) {
    SetPose(boss, 15, kThrowPage);
}

void SetRayClips(CActor& boss) {
    SetPose(boss, 6, kRayPage);
}
