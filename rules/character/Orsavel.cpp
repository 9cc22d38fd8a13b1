/*
 * Gives the character a nail strike and a bite that also moves power from victim to user. The
 * bite's shown and hidden forms keep one order: damage, then DrainStrength, then a heal if the
 * user is on the party side. DrainStrength first checks the victim's protective orbs, then
 * branches on the user's side. Hostile users can raise their own maximum, while party users only
 * refill their current power.
 */
#include "rules/character/Orsavel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kPartyRate = 7;
constexpr int kHostileRate = 10;
constexpr int kBiteRate = 12;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kNailScale = 1.3f;
constexpr float kBite = 0.26666668f;
constexpr float kDrain = 0.36666667f;

bool IsPartySide(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

void LogMaxPowerLoss(const CActor& target, int amount) {
    PostMessage(Format("%sの力の最大値が<color = 255, 130, 140>%d</color>さがった。", NameOf(target), amount),
                false);
}

}  // namespace

void NailAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    // The base Setup runs first, so nothing it writes to the impact can replace the nail's effect,
    // sound and scale.
    CStrikeAttack::Setup(user, target, commands);
    normalImpact.effect = eEffectType::hit_nail;
    normalImpact.sound = eSEType::SE0141;
    normalImpact.scale = kNailScale;
}

// The use rate is fixed from the category given here, while PartySideUser reads the category
// afresh. After a change of side the rate stays old until the attack list is rebuilt.
BloodSucking::BloodSucking(int category) {
    hitKind = AttackFixed;
    rangeType = RangeAdjacent;
    useRate = IsPartySide(category) ? kPartyRate : kHostileRate;
}

bool BloodSucking::PartySideUser() const {
    return IsPartySide(GetUser()->GetStatus().category);
}

void BloodSucking::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*target);
    } else {
        ExecuteHidden(*target);
    }
}

void BloodSucking::ExecuteShown(CActor& target) {
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    PushLogMessage(Format("%sの吸血！", NameOf(*user)), false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoR, 0);
    PushStopDashCall(&target, 0);
    // The count check avoids asking for the length of a clip the user does not have. In that case
    // the length counts as 0, and both actors return to idle at kBite.
    const float done = (user->GetClipCount() > kBiteClip ? user->GetMotionDuration(kBiteClip) : 0) + kBite;
    Append(new CCmdPlayAnim(user, kBiteClip, false, kBite));
    Append(new CCmdIdleAnim(user, done, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kBite, false, false));
    if (IGameObj* absorption = CreateEffectOn(target, eEffectType::Bloodabsorption, 1.5f, 50, 35)) {
        Append(new CCmdPlayOneShotEffect(absorption, kBite));
        Append(new CCmdPlaySE(eSEType::SE0302, kBite));
    }
    PushFaceCall(&target, user, kBite);
    Append(new CCmdDamageAnim(&target, false, kBite));
    Append(new CCmdSystemVoice(&target, kHurtVoice, kBite, false, false));
    Append(new CCmdIdleAnim(&target, done, true));
    if (IGameObj* bite = CreateEffectOn(target, eEffectType::kyuketsu, 1.2f, 50, -80)) {
        Append(new CCmdPlayOneShotEffect(bite, kBite));
        Append(new CCmdPlaySE(eSEType::SE0163, kBite));
    }
    ApplyMethodDamageWithCommands(*this, commands, user, &target, kDrain, false);
    // The drain is queued for the same time as the damage instead of running now, so its messages
    // and power changes come when the bite lands. The command holds this method and the target by
    // pointer, so both have to outlive it.
    Append(new CCmdCallFunction(
        RunnableMethod<BloodSucking, CActor*>::Create(this, &BloodSucking::DrainStrength, &target), kDrain));
    if (PartySideUser()) {
        // A quarter of maximum hit points, rounded down: 50 gives 12. It does not depend on the
        // damage dealt or on the drain succeeding.
        ApplyFixedHealWithCommands(user, commands, user, AttackFixed, kKind,
                                   user->GetStatus().maxHitPoints / 4, kDrain, false);
    }
}

void BloodSucking::ExecuteHidden(CActor& target) {
    CActor* user = GetUser();
    FaceTarget(&target, user);
    target.ChangeMotion(target.GetStatus().facing);
    PostMessage(Format("%sの吸血！", NameOf(*user)), false);
    ApplyMethodDamageAndLog(*this, user, &target, false);
    DrainStrength(&target);
    if (PartySideUser()) {
        ApplyFixedHealAndLog(user, user, AttackFixed, kKind, user->GetStatus().maxHitPoints / 4);
    }
}

void BloodSucking::DrainStrength(CActor* target) {
    CActor* user = GetUser();
    if (user == nullptr || target == nullptr) {
        return;
    }
    const int category = target->GetStatus().category;
    // Each orb protects one category only: GuardVampire a Player, Healthy a Friend. Returning here
    // also denies the user any gain or refill, but the bite's damage and the party heal are
    // handled by the callers and still happen.
    if ((category == eActorCategory::Player && target->CountEquipmentOrb(eOrbType::GuardVampire) > 0) ||
        (category == eActorCategory::Friend && target->CountEquipmentOrb(eOrbType::Healthy) > 0)) {
        return;
    }
    if (PartySideUser()) {
        DrainForParty(*user, *target);
    } else {
        DrainForHostile(*user, *target);
    }
}

void BloodSucking::DrainForHostile(CActor& user, CActor& target) {
    const int rank = user.GetStatus().rank;
    if (rank >= 2) {
        const int most = target.GetStatus().baseMaxPower;
        // From rank 2 up the victim's maximum drops by rank - 1, but not below 1. Rank 3 against a
        // maximum of 8 leaves 6; against a maximum of 3 it leaves 1. A victim already at 1 loses
        // nothing, and the user gains nothing.
        const int lowered = rank < most ? most - rank + 1 : 1;
        if (lowered < most) {
            LogMaxPowerLoss(target, most - lowered);
            target.SetBasePower(lowered);
            target.RecalcPower();
            Gain(user, most - lowered);
        }
    } else {
        // Below rank 2 only current power falls, by one and not below 1, yet the user's maximum
        // still rises by one.
        const int power = target.GetStatus().basePower;
        const int lowered = power > 2 ? power - 1 : 1;
        if (lowered < power) {
            PostMessage(Format("%sの力が<color = 255, 130, 140>%d</color>さがった。", NameOf(target),
                               power - lowered),
                        false);
            target.SetPower(lowered);
            target.RecalcPower();
            Gain(user, 1);
        }
    }
    // Runs even if nothing was taken, and after Gain, so the refill reaches the new maximum.
    user.SetPower(user.GetStatus().baseMaxPower);
    user.RecalcPower();
}

void BloodSucking::Gain(CActor& user, int amount) {
    const int most = user.GetStatus().baseMaxPower;
    // The message reports the capped rise: a maximum of 14 with 3 to gain becomes 15 and shows 1.
    // A user already at or above the ceiling is left alone, not lowered to it.
    const int raised = std::min(most + amount, kPowerCeiling);
    if (raised > most) {
        PostMessage(Format("%sの力の最大値が<color = 136, 254, 219>%d</color>あがった！", NameOf(user),
                           raised - most),
                    false);
        user.SetBasePower(raised);
    }
}

void BloodSucking::DrainForParty(CActor& user, CActor& target) {
    const int most = target.GetStatus().baseMaxPower;
    // The maximum falls by exactly one until it reaches 1: 3 becomes 2, 2 becomes 1, and 1 stays.
    const int lowered = most < 3 ? 1 : most - 1;
    if (lowered < most) {
        LogMaxPowerLoss(target, most - lowered);
        target.SetBasePower(lowered);
        target.RecalcPower();
    }
    // The refill does not depend on the victim having lost anything; at full power it is skipped
    // along with its message.
    if (user.GetStatus().basePower < user.GetStatus().baseMaxPower) {
        PostMessage(Format("%sはちからが回復した！", NameOf(user)), false);
        user.SetPower(user.GetStatus().baseMaxPower);
        user.RecalcPower();
    }
}

void Orsavel::SetupAttackMethods() {
    owner_.SetClip(BloodSucking::kBiteClip, SouthPoseClip(kBiteRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<NailAttack>());
    AddMethod(std::make_unique<BloodSucking>(owner_.GetStatus().category));
}
