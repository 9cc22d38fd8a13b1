/*
 * Puts conditions on actors hit by a tag or stepping on one, with durations that mostly grow with
 * the number of sheets. The simple tags pass their condition and duration to HitWithCondition;
 * freezing and silencing push the puff and the damage commands themselves because they have
 * something to do in between. A duration of -1 sets no number of turns. Only the TagEffect of
 * CCounterGrudgeTag reports whether the condition took; the others return true regardless.
 */
#include "rules/items/tag/ConditionTags.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/condition/ConditionController.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "item/model/ItemUse.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "script/enums/ActorEnums.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;

// The cry of a shop guard whose post a tag disturbs.
constexpr int kGuardVoice = 1524;

bool OnPlayerSide(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player ||
           actor.GetStatus().category == eActorCategory::Friend;
}

bool IsCategory(const CActor& actor, int category) {
    return actor.GetStatus().category == category;
}

}  // namespace

// Returning false for the player leaves the sheet on the floor. Anyone else who steps on it gets
// the effect of a single sheet, whatever lies there.
bool CAccelerateTag::Activate(CCommandController& commands, CActor* user, IGameObj* stepper, float delay) {
    CActor* actor = AsActor(stepper);
    if (actor == nullptr || IsCategory(*actor, eActorCategory::Player)) {
        return false;
    }
    return TagEffect(commands, user, *actor, 1, delay);
}

bool CAccelerateTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                               float delay) {
    const bool partyMember = OnPlayerSide(target);
    // Two sheets give the player's side a random length with bounds 4 and 6. The random generator
    // is used only for that side; the others get -1.
    const int duration = partyMember ? GetActorWorld().GetRandom().NextInt(2 * count, 3 * count) : -1;
    HitWithCondition(commands, user, target, C::Quick, duration, !partyMember, delay);
    return true;
}

bool CDecelerateTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                               float delay) {
    // Only the category Enemy gets -1. Every other category, a boss included, gets a counted
    // duration, such as 60 turns for three sheets.
    const bool enemy = IsCategory(target, eActorCategory::Enemy);
    HitWithCondition(commands, user, target, C::Slow, enemy ? -1 : 20 * count, enemy, delay);
    return true;
}

bool CFreezeTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                           float delay) {
    PushTargetEffect(commands, &target, delay, false);
    // The voice plays as soon as this runs, not after the delay, and the guard's duty is tested
    // before the freeze is applied.
    if (GetConsumableWorld().IsOnGuardDuty(target)) {
        GetActorWorld().PlayVoice(kGuardVoice);
    }
    ApplyDamageWithCommands(commands, user, &target, kHitKind, AttackId(), C::Freeze, 30 * count, delay,
                            false, false);
    return true;
}

bool CSilenceTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int, float delay) {
    PushTargetEffect(commands, &target, delay, false);
    // Float has to be tested before the silence is queued, while the target still has it. Without
    // a current turn order the step is left out.
    if (target.HasCondition(C::Float)) {
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            turns->QueueSteppedActor(target);
        }
    }
    ApplyDamageWithCommands(commands, user, &target, kHitKind, AttackId(), C::Silence, -1, delay, false,
                            false);
    return true;
}

bool CMimicTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                          float delay) {
    HitWithCondition(commands, user, target, C::Scapegoat, 20 * count, false, delay);
    return true;
}

// One sheet leaves the condition's value as HitWithCondition sets it. From two sheets on the share
// is written over it: 50 for two, 75 for three.
bool CCounterGrudgeTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                                  float delay) {
    const bool took = HitWithCondition(commands, user, target, C::CounterGrudge, -1, false, delay);
    if (took && count >= 2) {
        const int share = 25 * count;
        CActor* holder = &target;
        AppendLater(
            commands,
            [holder, share] {
                // The slot can be written only once the condition is there, so the write is queued
                // after it with the same delay. The test skips a holder who no longer has the
                // condition by then.
                if (holder->HasCondition(C::CounterGrudge)) {
                    holder->GetConditions().GetSlot(C::CounterGrudge).value =
                        static_cast<std::int16_t>(share);
                }
            },
            delay);
    }
    return took;
}

bool CCounterCurse::TagEffect(CCommandController& commands, CActor* user, CActor& target, int, float delay) {
    HitWithCondition(commands, user, target, C::CounterCurse, -1, false, delay);
    return true;
}

bool CReviveTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int, float delay) {
    // The player still gets a true result, so the sheet counts as having worked although no
    // condition was set.
    if (IsCategory(target, eActorCategory::Player)) {
        PushTargetEffect(commands, &target, delay, false);
    } else {
        HitWithCondition(commands, user, target, C::Revival, -1, false, delay);
    }
    return true;
}

// Sets no condition and ignores the number of sheets; the start is played only if the target is in
// view.
bool COldBanknote::TagEffect(CCommandController& commands, CActor*, CActor& target, int, float delay) {
    PushTargetEffect(commands, &target, delay, false);
    if (IsSeen(target)) {
        commands.Append(new CCmdIdleAnim(&target, delay, true));
    }
    return true;
}

bool CPowerlessTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                              float delay) {
    HitWithCondition(commands, user, target, C::Weaken, 5 * count, false, delay);
    return true;
}

bool CSoftenTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                           float delay) {
    HitWithCondition(commands, user, target, C::Soften, 5 * count, false, delay);
    return true;
}
