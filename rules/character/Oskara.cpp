/*
 * Builds a list of strike, power-up and throw whose order must match kPowerUp and kThrow. OnUpkeep
 * picks the power-up by that index without checking the list, so SetupAttackMethods has to run
 * first.
 */
#include "rules/character/Oskara.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/LongCast.h"
#include "rules/character/OgrePower.h"
#include "rules/character/SheetClips.h"
#include "rules/character/UpkeepSkill.h"

namespace {

constexpr int kThrowFrames = 16;
constexpr int kThrowRate = 20;
constexpr int kThrowPage = 4;

ClipRecord ThrowClip() {
    ClipRecord clip = SheetPoseClip(FrameRun(kThrowFrames), kThrowRate, kThrowPage);
    clip.repeat = 1;
    return clip;
}

}  // namespace

void Oskara::SetupAttackMethods() {
    // The clip goes into the slot named by LongCast, keeping both on one number.
    owner_.SetClip(LongCast::kThrowClip, ThrowClip());
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    auto power = std::make_unique<OgrePower>();
    power->useRate = 5;
    AddMethod(std::move(power));
    AddMethod(std::make_unique<LongCast>(owner_.GetStatus().rank));
}

void Oskara::OnUpkeep() {
    UseUpkeepSkill(owner_, *GetMethods()[kPowerUp]);
}
