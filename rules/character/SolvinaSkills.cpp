/*
 * Carries out three of the strongwoman's methods. The boost does not choose an aura: it announces
 * one and has Solvina turn the pending aura into the active one, so the pending aura must be set
 * before Execute runs. Shown, that happens through a timed call at the end of her pose; hidden, it
 * happens at once between the two log lines. The smash settles its outcome in Prepare, in the
 * order targets, combo length, damage, and stores it in the timeline and target records of its
 * strike base.
 */
#include "rules/character/SolvinaSkills.h"

#include <algorithm>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorClips.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/MessageCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Solvina.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kBoostOpeningEffect = 70;
constexpr int kSmashOpeningEffect = 71;
constexpr int kBoostSound = 175;
constexpr int kBoostPoseSound = 126;
constexpr int kAuraSound = 124;
constexpr int kSkillVoice = 3;
constexpr int kBoostClip = 25;
constexpr float kPoseTime = 0.2666667f;
constexpr float kShakeAmplitude = 80;
constexpr float kShakeSeconds = 0.36f;
// The combo's next blow starts this much before the longest pose of the last one ends.
constexpr float kComboOverlap = 0.3f;

std::string BoostLine(const CActor& user) {
    return std::string(user.GetDisplayName()) + "の剛力「ソルヴィナブースト」！";
}
std::string PoweredLine(const CActor& user) {
    return std::string(user.GetDisplayName()) + "は超人的な身体能力を得た！";
}

// Null for a null user and for an actor whose rules are not Solvina's; Activate then changes
// nothing.
Solvina* SolvinaOf(CActor* user) {
    return user != nullptr ? dynamic_cast<Solvina*>(ActorImplOf(*user)) : nullptr;
}

bool IsUntouchable(const CActor& target) {
    return target.HasCondition(eConditionType::Invincible) || target.HasCondition(eConditionType::Sheltered);
}

}  // namespace

void InvisibleKick::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    // Set after the base setup, so that nothing the base writes to the flag can override it.
    noRush = true;
}

// --- the boost ---

SuperSolvina::SuperSolvina() {
    useRate = 0;
    rangeType = RangeInSight;
}

void SuperSolvina::Execute() {
    if (IsUserVisible()) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}

void SuperSolvina::ExecuteShown() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    Append(new CCmdLogMessage(BoostLine(*user), 0, false));
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdPlaySE(kBoostSound, 0));
    PushHitEffect(user, GetCommands(), kBoostOpeningEffect, 0);
    Append(new CCmdPlayAnim(user, kBoostClip, false, kPoseTime));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPoseTime, false, false));
    Append(new CCmdPlaySE(kBoostPoseSound, kPoseTime));
    const ClipRecord* pose = user->GetClip(kBoostClip);
    // The pose itself starts at kPoseTime, so a 1 s clip puts the activation at about 1.27 s.
    // Without the clip only kPoseTime is waited, and the aura still comes.
    const float activation = (pose != nullptr ? pose->Length() : 0) + kPoseTime;
    // The call keeps a pointer to this skill, which must therefore still exist at the activation
    // time.
    Append(new CCmdCallFunction(RunnableMethod<SuperSolvina>::Create(this, &SuperSolvina::Activate),
                                activation));
    Append(new CCmdIdleAnim(user, activation, true));
    Append(new CCmdPlaySE(kAuraSound, activation));
    Append(new CCmdLogMessage(PoweredLine(*user), activation, false));
    const int swings = 4 + static_cast<int>(GetActorWorld().GetRandom().Next() % 2);
    Append(new CCmdShakeCamera(GetCommandServices().camera, kShakeAmplitude, kShakeSeconds, swings,
                               activation, false));
}

void SuperSolvina::ExecuteHidden() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    PostMessage(BoostLine(*user), false);
    Activate();
    PostMessage(PoweredLine(*user), false);
}

void SuperSolvina::Activate() {
    if (Solvina* solvina = SolvinaOf(GetUser())) {
        solvina->ActivatePendingAura();
    }
}

// --- the smash ---

RedAuraSmash::Combo RedAuraSmash::RollCombo() const {
    const CActor* user = GetUser();
    const CActor* target = GetAffected().empty() ? nullptr : AsActor(GetAffected().front());
    if (target == nullptr) {
        // An object that is no actor is hit by every roll: one blow ends the combo.
        return {1, true};
    }
    // The parry state counts only while the target has neither Silence nor Mochel and the attacker
    // carries no AntiParry orb; a null user counts as having none. No roll is drawn against a
    // parry.
    const bool parries = target->GetStatus().HasStable(eStableState::Parry) &&
                         !target->HasCondition(eConditionType::Silence) &&
                         !target->HasCondition(eConditionType::Mochel) &&
                         (user == nullptr || !user->HasOrb(SlotAll, eOrbType::AntiParry));
    if (parries) {
        return {1, true};
    }
    auto& random = GetActorWorld().GetRandom();
    int chance = kFirstChance;
    int blows = 0;
    bool hit = true;
    // The missing roll is counted too, so there is at least one blow. The chances run 90, 80, 70
    // and so on down to 30 and stay there: rolls of 12 and 85 give two blows, since 12 is under 90
    // but 85 is not under 80. There is no cap on the length; the loop ends because no chance
    // reaches 100.
    while (hit) {
        hit = static_cast<int>(random.Next() % 100) < chance;
        ++blows;
        if (chance > kLowestChance) {
            chance -= kChanceStep;
        }
    }
    return {blows, false};
}

DamageResult RedAuraSmash::BlowOn(IGameObj* target, bool lands, float time) {
    DamageResult result;
    result.landed = lands ? 1 : 0;
    result.time = time;
    result.attackId = static_cast<std::int16_t>(kKind);
    CActor* actor = AsActor(target);
    if (actor == nullptr) {
        return result;
    }
    DamageContext context;
    context.attacker = GetUser();
    context.target = actor;
    context.method = this;
    AttackInfo info;
    info.attacker = GetUser();
    info.target = actor;
    info.hitKind = hitKind;
    info.damageKind = damageKind;
    info.effectKind = EffectHitPoints;
    // An untouchable target still goes through ResolveAttack, but with 0 damage. The critical flag
    // is copied only after this line because CalcDamage is what can set it in the context.
    info.damage = IsUntouchable(*actor) ? 0 : CalcDamage(context, damageKind);
    result.critical = context.critical;
    actor->ResolveAttack(info, result);
    return result;
}

bool RedAuraSmash::Prepare() {
    if (!CanUse(GetUser())) {
        return false;
    }
    noRush = true;
    const int targetCount = CollectTargets(GetUser(), GetTarget());
    ResetHits(targetCount);
    // The roll looks at the first affected object, so the targets are collected before it. Its
    // outcome then holds for all of them.
    const Combo combo = RollCombo();
    const int blows = combo.blows;
    std::vector<StrikeHit>& timeline = MutableTimeline();
    timeline.assign(static_cast<std::size_t>(blows), StrikeHit{});
    const ClipRecord& swing = DefaultClips().at(static_cast<std::size_t>(swingClip));
    int total = 0;
    float start = 0;
    for (int blow = 0; blow < blows; ++blow) {
        // With three blows and lastLands false, blows 0 and 1 land and blow 2 misses; a combo of
        // {1, true} lands its single blow.
        const bool lands = blow + 1 < blows || combo.lastLands;
        StrikeHit& hit = timeline[static_cast<std::size_t>(blow)];
        hit.start = start;
        for (int swingIndex = 0; swingIndex < strikes; ++swingIndex) {
            const float time = start + kSwingLead + kStrikeGap * static_cast<float>(swingIndex);
            for (StrikeTarget& record : MutableTargets()) {
                DamageResult result = BlowOn(record.target, lands, time);
                // Read from the result after ResolveAttack, which receives it by reference, so a
                // blow meant to land counts only if it is still marked as landed.
                if (result.landed != 0) {
                    ++record.landedHits;
                    record.firstLanded = record.firstLanded < 0 ? time : record.firstLanded;
                    record.damage += result.hitPointsLost;
                    total += result.hitPointsLost;
                    hit.anyLanded = true;
                }
                record.results.push_back(result);
            }
        }
        hit.end = start + kSwingLead + kStrikeGap * static_cast<float>(strikes - 1);
        // With a 1 s swing clip the next blow starts 0.7 s after the last strike of this one.
        start = hit.end + swing.Length() - kComboOverlap;
    }
    SetTotals(targetCount, total);
    return true;
}

void RedAuraSmash::ExecuteShown() {
    if (GetCommands() != nullptr) {
        PushActorHitEffect(*GetCommands(), GetUser(), kSmashOpeningEffect, 0);
    }
    CStrikeAttack::ExecuteShown();
}
