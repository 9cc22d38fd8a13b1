/*
 * Restores hit points, power and health, or harms the creatures that such a drink hurts. A drink
 * first adds fullness, then reads the target's status, picks a branch and hands the numbers to the
 * Push helpers. The raise, cure and refill helpers give the state change and its log line the same
 * shown flag and delay, so that both belong to one moment. Hit point amounts are fixed while the
 * drink is being worked out, so a value that an earlier step may alter has to be read before that
 * step.
 */
#include "rules/items/drug/HealingDrugs.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/condition/ConditionTable.h"
#include "command/CommandController.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSpiritRace = 2;
constexpr const char* kMaximumRaisedLine = "%sはＨＰの最大値が<color = 136, 254, 219>%d</color>あがった！";
constexpr const char* kAilmentsCuredLine = "%sは状態異常が回復した！";
constexpr const char* kPowerRestoredLine = "%sはちからが回復した！";
constexpr const char* kDisinfectedLine = "%sは消毒された！";
constexpr const char* kWeakenedLine = "%sは毒気が抜けた！";

bool HasAilment(const CActor& actor) {
    for (int type = 0; type < eConditionType::MaxCondition; ++type) {
        if (IsAilment(type) && actor.HasCondition(type)) {
            return true;
        }
    }
    return false;
}

void CureAilmentsOf(CActor* actor) {
    actor->GetConditions().CureAilments();
}

void RefillPower(CActor* actor) {
    // An actor whose maximum is 0 is still given power 1; a maximum of 8 gives 8. The maximum is
    // read when the callback runs.
    actor->SetPower(std::max<int>(actor->GetStatus().baseMaxPower, 1));
    actor->RecalcPower();
}

// The order matters: the base goes in before the maximum is recalculated, and the hit points come
// last so that they are set against the raised maximum.
void RaiseMaximum(CActor* actor, int base, int hitPoints) {
    actor->SetBaseMaxHitpoint(base);
    actor->RecalcMaxHitpoint();
    actor->SetHitpoint(hitPoints);
}

bool IsFull(const CActor& actor) {
    return actor.GetStatus().hitPoints >= actor.GetStatus().maxHitPoints;
}

// Raises the maximum hit points by `raise`; an actor at full hit points stays full. Hit points at or
// above the maximum (from a save) count as full, so the drink's line is never left unset.
void PushMaximumRaise(CCommandController& commands, bool shown, CActor& target, int raise, float delay) {
    const ActorStatus& status = target.GetStatus();
    // With a raise of 3, an actor at 50 of 50 gets 53 hit points, and so does one at 52 of 50,
    // since the maximum is the starting point. At 40 of 50 the 40 is kept.
    const int hitPoints = IsFull(target) ? status.maxHitPoints + raise : status.hitPoints;
    ApplyWhenShown(commands, shown,
                   RunnableFunctoin<CActor*, int, int>::Create(&RaiseMaximum, &target,
                                                               status.baseMaxHitPoints + raise, hitPoints),
                   delay);
    ReportWhenShown(commands, shown, Format(kMaximumRaisedLine, NameOf(target), raise), delay);
}

void PushHeal(CCommandController& commands, bool shown, CActor* source, CActor& target, int attackId,
              int amount, float delay) {
    if (shown) {
        ApplyFixedHealWithCommands(&target, commands, source, eItemCategory::Drug, attackId, amount, delay,
                                   false);
    } else {
        ApplyFixedHealAndLog(&target, source, eItemCategory::Drug, attackId, amount);
    }
}

void PushAilmentCure(CCommandController& commands, bool shown, CActor& target, float delay) {
    if (!HasAilment(target)) {
        return;
    }
    ApplyWhenShown(commands, shown, RunnableFunctoin<CActor*>::Create(&CureAilmentsOf, &target), delay);
    ReportWhenShown(commands, shown, Format(kAilmentsCuredLine, NameOf(target)), delay);
}

void PushPowerRefill(CCommandController& commands, bool shown, CActor& target, float delay) {
    // Power at or above its maximum is left alone, so a refill never lowers it and no line is
    // logged for nothing.
    if (target.GetStatus().basePower >= target.GetStatus().baseMaxPower) {
        return;
    }
    ApplyWhenShown(commands, shown, RunnableFunctoin<CActor*>::Create(&RefillPower, &target), delay);
    ReportWhenShown(commands, shown, Format(kPowerRestoredLine, NameOf(target)), delay);
}

}  // namespace

void CTeaDrug::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    const bool shown = IsShown(source, target);
    // A spirit takes the heal value as strike power and is done: no picture effect, AfterHeal or
    // sharing follows, though the fullness gain above still counts.
    if (target.GetStatus().HasRace(kSpiritRace)) {
        if (shown) {
            ApplyStrikeDamageWithCommands(commands, source, &target, eItemCategory::Drug, AttackId(), heal_,
                                          delay);
        } else {
            ApplyStrikeDamageAndLog(source, &target, eItemCategory::Drug, AttackId(), heal_);
        }
        return;
    }
    PushEffectOn(commands, target, effect_, -10, delay);
    if (IsFull(target)) {
        PushMaximumRaise(commands, shown, target, raise_, delay);
    } else {
        int gain = heal_;
        if (target.GetStatus().category == eActorCategory::Friend &&
            CarriesSeal(target, eOrbType::DevotedTeaDrinker)) {
            // The seal lifts the heal to what is missing but never reduces it: with a heal of 20,
            // a friend at 30 of 100 gets 70 and one at 95 of 100 still gets 20.
            gain = std::max(gain, target.GetStatus().maxHitPoints - target.GetStatus().hitPoints);
        }
        PushHeal(commands, shown, source, target, AttackId(), gain, delay);
    }
    // Runs after both branches, so the stronger tea cures ailments at full hit points too. The
    // sharing below gets the plain heal, not a gain enlarged by the seal.
    AfterHeal(commands, source, target, delay);
    ShareWithWideRange(commands, target, heal_, delay);
}

GreenTea::GreenTea() : CTeaDrug(20, 1, eEffectType::potion) {}

Gyokuro::Gyokuro() : CTeaDrug(100, 3, eEffectType::Gyokuro) {}

void Gyokuro::AfterHeal(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushAilmentCure(commands, IsShown(source, target), target, delay);
}

void Dokudami::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    const bool shown = IsShown(source, target);
    PushEffectOn(commands, target, eEffectType::Dokudami, -10, delay);
    const ActorStatus& status = target.GetStatus();
    // Taken before the raise is pushed, because status is a reference and may show the raised
    // maximum afterwards. The 5 stands for the coming raise: 40 of 50 gives 15, which fills 55.
    const int missing = status.maxHitPoints - status.hitPoints + 5;
    PushMaximumRaise(commands, shown, target, 5, delay);
    if (status.category == eActorCategory::Friend && CarriesSeal(target, eOrbType::DevotedTeaDrinker)) {
        PushHeal(commands, shown, source, target, AttackId(), missing, delay);
    }
}

void Antidote::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    const ActorStatus& status = target.GetStatus();
    if (IsSusceptiblePoisonCreature(target)) {
        // Level 1, or level 0 with rank 0, is the lowest step, and there the creature is
        // destroyed. At level 20, or at level 0 with rank 2, it is weakened instead.
        const bool last = status.level == 1 || (status.level == 0 && status.rank == 0);
        if (last) {
            Destroy(commands, source, target, kDisinfectedLine, delay);
        } else {
            Weaken(commands, source, target, kWeakenedLine, delay);
        }
        return;
    }
    PushEffectOn(commands, target, eEffectType::Gedoku, -10, delay);
    PushPowerRefill(commands, IsShown(source, target), target, delay);
    ShareWithWideRange(commands, target, 0, delay);
}

void Antidote::SecondEffect(CCommandController& commands, CActor&, CActor& partner, float delay) {
    PushEffectOn(commands, partner, eEffectType::Gedoku, -10, delay);
    ApplyWhenShown(commands, true, RunnableFunctoin<CActor*>::Create(&RefillPower, &partner), delay);
}

void ElixirOfZanderhof::DrinkEffect(CCommandController& commands, CActor* source, CActor& target,
                                    float delay) {
    PushFullnessGain(commands, target, delay);
    // Unlike with the antidote, level and rank play no part here: such a creature is destroyed
    // from any step.
    if (!target.IsPlayerSide() && IsPoisonCreature(target)) {
        Destroy(commands, source, target, kDisinfectedLine, delay);
        return;
    }
    const bool shown = IsShown(source, target);
    PushEffectOn(commands, target, eEffectType::Gyokuro, -10, delay);
    if (IsFull(target)) {
        PushMaximumRaise(commands, shown, target, 10, delay);
    } else {
        PushHeal(commands, shown, source, target, AttackId(),
                 target.GetStatus().maxHitPoints - target.GetStatus().hitPoints, delay);
    }
    // Cure and refill follow the raise as well as the heal, and each drops out by itself when
    // there is nothing to mend.
    PushAilmentCure(commands, shown, target, delay);
    PushPowerRefill(commands, shown, target, delay);
    ShareWithWideRange(commands, target, 0, delay);
}

// The partner gets its missing hit points, 0 when full, but no higher maximum and no power. The
// cure is pushed without checking for an ailment and without a line.
void ElixirOfZanderhof::SecondEffect(CCommandController& commands, CActor& user, CActor& partner,
                                     float delay) {
    PushEffectOn(commands, partner, eEffectType::Gyokuro, -10, delay);
    ApplyFixedHealWithCommands(&partner, commands, &user, eItemCategory::Drug, AttackId(),
                               partner.GetStatus().maxHitPoints - partner.GetStatus().hitPoints, delay,
                               false);
    ApplyWhenShown(commands, true, RunnableFunctoin<CActor*>::Create(&CureAilmentsOf, &partner), delay);
}
