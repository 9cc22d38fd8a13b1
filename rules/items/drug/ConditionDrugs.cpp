/*
 * Turns a drunk or thrown drug into commands that change the target's condition, power, level or
 * hit points. Most kinds share one DrinkEffect and differ only in the sprite and condition their
 * constructors hand to the base. The poison and the dangerous drug have their own sequences: one
 * applies a fixed set of harms, the other first lists what can befall the target and then draws
 * one entry. Each sequence starts with the fullness gain, whatever follows.
 */
#include "rules/items/drug/ConditionDrugs.h"

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/drug/LevelChange.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

using C = eConditionType;
using E = eEffectType;

constexpr int kHurtVoice = 1;
// Stands for no sprite; DrinkEffect tests for it before it pushes an effect.
constexpr int kNoEffect = -1;
// Raise and Lower take a pointer because the deferred calls below pass the actor as CActor*.
void Raise(CActor* actor) {
    RaiseLevel(*actor);
}

void Lower(CActor* actor) {
    LowerLevel(*actor);
}

enum Misfortune { PowerLoss, LevelLoss, Tripping, Confusing, Slowing };

// Lists only what can still happen to the target, so the draw is not spent on a condition it
// already has. A player at level 1 with power 1 and no conditions gets Tripping, Confusing and
// Slowing.
std::vector<Misfortune> MisfortunesFor(const CActor& target) {
    std::vector<Misfortune> found;
    // MightyGuard keeps off the three conditions, but not the loss of power or level.
    const bool guarded = target.HasCondition(C::MightyGuard);
    if (CanLosePower(target)) {
        found.push_back(PowerLoss);
    }
    // Level 1 is the floor, so there is nothing to lose there.
    if (target.GetStatus().level > 1) {
        found.push_back(LevelLoss);
    }
    if (target.GetStatus().category == eActorCategory::Player && !guarded && !target.HasCondition(C::Trip)) {
        found.push_back(Tripping);
    }
    if (!guarded && !target.HasCondition(C::Confusion)) {
        found.push_back(Confusing);
    }
    if (!guarded && !target.HasCondition(C::Slow)) {
        found.push_back(Slowing);
    }
    return found;
}

}  // namespace

void CConditionDrug::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    if (effect_ != kNoEffect) {
        PushEffectOn(commands, target, effect_, -10, delay);
    }
    // The condition goes through ConditionHit, which also covers a target that nobody sees.
    ConditionHit(commands, source, target, condition_, delay);
}

StrongDrink::StrongDrink() : CConditionDrug(E::Kairiki, C::Strong) {}
MightyDrink::MightyDrink() : CConditionDrug(E::Muteki, C::Invincible) {}
SpeedUpDrink::SpeedUpDrink() : CConditionDrug(E::Kasoku, C::Quick) {}
BerserkDrink::BerserkDrink() : CConditionDrug(E::Kyoka, C::Berserk) {}
ConfusionDrink::ConfusionDrink() : CConditionDrug(E::Konran, C::Confusion) {}
SleepingDrink::SleepingDrink() : CConditionDrug(E::Sleeping_Drug, C::Sleep) {}
SlowmoDrink::SlowmoDrink() : CConditionDrug(E::Donsoku, C::Slow) {}
Sake::Sake() : CConditionDrug(E::osake, C::Drunk) {}
// Tea and RedPotion show the same sprite; only the condition tells them apart.
Tea::Tea() : CConditionDrug(E::akaiekitai_kocha, C::Good) {}
RedPotion::RedPotion() : CConditionDrug(E::akaiekitai_kocha, C::Bad) {}
WaftagePotion::WaftagePotion() : CConditionDrug(kNoEffect, C::Float) {}

void PoisonDrink::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    const bool shown = IsShown(source, target);
    // A susceptible poison creature gains a level instead, and the return spares it the sprite,
    // the power loss, the slowness and the hit.
    if (IsSusceptiblePoisonCreature(target)) {
        ApplyWhenShown(commands, shown, RunnableFunctoin<CActor*>::Create(&Raise, &target), delay);
        return;
    }
    PushEffectOn(commands, target, E::Dokuyaku, -10, delay);
    // Tested before the line is reported, so the message appears only when power will fall. The 1
    // in it matches the single point LosePower takes.
    if (CanLosePower(target)) {
        ReportWhenShown(commands, shown, Format(kPowerLostLine, NameOf(target), 1), delay);
        ApplyWhenShown(commands, shown, RunnableFunctoin<CActor*>::Create(&LosePower, &target), delay);
    }
    ConditionHit(commands, source, target, C::Slow, delay);
    StrikeHit(commands, source, target, 5, delay);
}

// The thrower is left unnamed and the hits below get a null source, so they are not put down to
// anyone.
void DangerousDrug::DrinkEffect(CCommandController& commands, CActor*, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    PushEffectOn(commands, target, E::Dokuyaku, -10, delay);
    const std::vector<Misfortune> found = MisfortunesFor(target);
    // The return also keeps the remainder below from dividing by zero, and no random number is
    // used up.
    if (found.empty()) {
        commands.Append(new CCmdLogMessage("しかし何も起きなかった", delay, false));
        return;
    }
    const std::uint32_t draw = GetActorWorld().GetRandom().Next();
    // The remainder gives the entries about equal chances: with Tripping, Confusing and Slowing
    // listed, a draw of 7 gives 7 % 3 = 1, so Confusing.
    switch (found[draw % found.size()]) {
        case PowerLoss:
            ApplyWhenShown(commands, true, RunnableFunctoin<CActor*>::Create(&LosePower, &target), delay);
            commands.Append(new CCmdLogMessage(Format(kPowerLostLine, NameOf(target), 1), delay, false));
            break;
        case LevelLoss:
            ApplyWhenShown(commands, true, RunnableFunctoin<CActor*>::Create(&Lower, &target), delay);
            break;
        case Tripping:
            ApplyDamageWithCommands(commands, nullptr, &target, eItemCategory::Drug, AttackId(), C::Trip, -1,
                                    delay, false, false);
            break;
        case Confusing:
            ApplyDamageWithCommands(commands, nullptr, &target, eItemCategory::Drug, AttackId(), C::Confusion,
                                    -1, delay, false, false);
            break;
        case Slowing:
            ApplyDamageWithCommands(commands, nullptr, &target, eItemCategory::Drug, AttackId(), C::Slow, -1,
                                    delay, false, false);
            break;
    }
    // Reached after whichever misfortune was drawn, since the empty list has already returned.
    commands.Append(new CCmdSystemVoice(&target, kHurtVoice, delay, false, false));
}
