/*
 * Selects animation clips on a target once a delay has passed. The shared Update asks Accepts on
 * each pass, takes the clip from ChooseClip and, when waiting, polls the target until its motion
 * ends; the standing pose has an Update of its own.
 */
#include "command/ClipCommands.h"

#include "command/CommandServices.h"

bool CClipCommand::Update(float dt) {
    IGameObj* target = Target();
    if (target == nullptr || !Accepts(*target)) {
        return true;
    }
    if (started_) {
        return target->IsMotionFinished();
    }
    if (Tick(dt) < delay_) {
        return false;
    }
    const int clip = ChooseClip(*target);
    // On -1 a waiting command still waits for the current clip to finish.
    if (clip >= 0) {
        target->SetMotion(clip);
    }
    started_ = true;
    return !wait_;
}

bool CCmdAttackAnim::Accepts(const IGameObj& target) const {
    return ActorsFor(&target) != nullptr;
}

int CCmdAttackAnim::ChooseClip(const IGameObj& target) const {
    // No null check is needed: Update calls Accepts first.
    return ActorsFor(&target)->GetFacing(target) + clipOffset_;
}

bool CCmdDamageAnim::Accepts(const IGameObj& target) const {
    return ActorsFor(&target) != nullptr;
}

int CCmdDamageAnim::ChooseClip(const IGameObj& target) const {
    ICommandActors* actors = ActorsFor(&target);
    if (!actors->IsAsleep(target)) {
        return kHurtClip + actors->GetFacing(target);
    }
    return target.GetMotion() == kSleepingHurtClip ? -1 : kSleepingHurtClip;
}

bool CCmdIdleAnim::Update(float dt) {
    ICommandActors* actors = ActorsFor(Target());
    if (actors == nullptr) {
        return true;
    }
    if (Tick(dt) < delay_) {
        return false;
    }
    // Hit points are read at the delay, not when the command is created.
    if (!onlyIfAlive_ || actors->GetHitpoint(*Target()) > 0) {
        actors->ChangeToStandingMotion(*Target());
    }
    return true;
}
