/*
 * Decides a blow of fixed power in Prepare and stores the outcome, so that Execute has only to
 * apply it, log it and see to the victim. Shown, those three closing steps are queued as deferred
 * calls behind the impact picture; unseen, they run at once in the same order. Prepare must come
 * first, because the later steps read the stored result instead of rolling again.
 */
#include "rules/attacks/CounterMethod.h"

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"

namespace {

constexpr int kImpactEffect = 81;
constexpr int kImpactSound = 5;
constexpr int kHurtVoice = 1;
constexpr float kApplyTime = 0.25f;
constexpr float kKillTime = 0.4f;

}  // namespace

// The power starts at 0; whoever creates the blow sets fixedPower before Prepare, which copies it
// into the attack.
CPhysicalCounterMethod::CPhysicalCounterMethod(int kind) : kind_(kind) {
    const bool grudge = kind == kGrudgeCounter;
    hitKind = grudge ? 9 : AttackMelee;
    damageKind = DamageStrike;
    rangeType = grudge ? RangeAnywhere : RangeAdjacent;
    range = grudge ? 0 : 1;
    flags = MethodIgnoresCorners;
    fixedPower = 0;
}

bool CPhysicalCounterMethod::Prepare() {
    Affected().clear();
    IGameObj* target = GetTarget();
    if (target == nullptr) {
        return false;
    }
    Affected().push_back(target);
    AttackInfo attack;
    attack.attacker = GetUser();
    attack.target = target;
    attack.hitKind = hitKind;
    attack.damageKind = DamageStrike;
    attack.effectKind = EffectHitPoints;
    attack.counter = counter ? 1 : 0;
    attack.finalStrike = 1;
    attack.damage = fixedPower;
    result_ = DamageResult();
    // The result is marked as landed before the target resolves it, so no hit roll is made here.
    result_.landed = 1;
    result_.attackId = static_cast<std::int16_t>(kind_);
    target->ResolveAttack(attack, result_);
    return true;
}

bool CPhysicalCounterMethod::IsShown() const {
    for (const IGameObj* object : GetAffected()) {
        const CActor* actor = AsActor(object);
        // A player target counts as shown even where its cell is not seen.
        if ((actor != nullptr && actor->GetStatus().category == eActorCategory::Player) || IsSeen(*object)) {
            return true;
        }
    }
    return false;
}

void CPhysicalCounterMethod::Execute() {
    if (!IsShownFlag()) {
        ApplyStoredResult();
        LogCounterMessage();
        RegisterKill();
        return;
    }
    IGameObj* target = GetTarget();
    Append(new CCmdDamageAnim(target, false, 0));
    Append(new CCmdSystemVoice(target, kHurtVoice, 0, false, false));
    if (IGameObj* effect = CreateEffectOn(*target, kImpactEffect, 1.5f, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(effect, 0));
    }
    Append(new CCmdPlaySE(kImpactSound, 0));
    using Step = RunnableMethod<CPhysicalCounterMethod>;
    // The calls are bound to this object, so it must still exist when the last one runs at 0.4 s.
    // The damage goes in at 0.25 s, ahead of the kill check, which reads the hit points that are
    // left.
    Append(new CCmdCallFunction(Step::Create(this, &CPhysicalCounterMethod::ApplyStoredResult), kApplyTime));
    Append(new CCmdCallFunction(Step::Create(this, &CPhysicalCounterMethod::LogCounterMessage), kApplyTime));
    Append(new CCmdCallFunction(Step::Create(this, &CPhysicalCounterMethod::RegisterKill), kKillTime));
}

void CPhysicalCounterMethod::ApplyStoredResult() {
    ApplyResultToTarget(GetTarget(), result_);
}

void CPhysicalCounterMethod::LogCounterMessage() {
    if (GetUser() != nullptr && GetTarget() != nullptr) {
        PostMessage(DamageDealtLine(*GetUser(), *GetTarget(), result_.hitPointsLost), false);
    }
}

void CPhysicalCounterMethod::RegisterKill() {
    CActor* target = AsActor(GetTarget());
    if (target == nullptr) {
        return;
    }
    // A survivor only takes the motion numbered by its facing; the death record below is for a
    // target at 0 hit points or less.
    if (target->GetStatus().hitPoints > 0) {
        target->ChangeMotion(target->GetStatus().facing);
        return;
    }
    DeadInfo death;
    death.victim = target;
    death.killer = GetUser();
    death.visible = IsShownFlag() ? 1 : 0;
    death.attackKind = hitKind;
    death.attackId = static_cast<std::int16_t>(kind_);
    death.flags = 1;
    RegisterDeath(death);
}
