/*
 * Implements the drinks that change strength, level, sight or fullness, and the one that explodes.
 * The effects are worked out from the target's status and handed on as callbacks with the drink's
 * delay. The small functions at the top are the targets of those callbacks; they take plain values
 * and the actor, not the drug, so they do not depend on its lifetime. The level drinks decide
 * nothing themselves: RaiseLevel and LowerLevel read the level when the callback runs.
 */
#include "rules/items/drug/StrengthDrugs.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/drug/Detonation.h"
#include "rules/items/drug/LevelChange.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

using C = eConditionType;
using E = eEffectType;

constexpr int kMaxPower = 15;

// A maximum of 0 means that the maximum stays as it is. Power is recalculated last, once both
// values are in place.
void SetStrength(CActor* actor, int maximum, int power) {
    if (maximum > 0) {
        actor->SetBasePower(maximum);
    }
    actor->SetPower(power);
    actor->RecalcPower();
}

void Raise(CActor* actor) {
    RaiseLevel(*actor);
}

void Lower(CActor* actor) {
    LowerLevel(*actor);
}

void Reveal(CActor* actor) {
    CDrugImpl::RevealTraps(*actor);
}

// The blast's strength and cause travel by value: the powder itself is gone when it goes off.
void Explode(CActor* actor, int x, int y, int attackId) {
    PushDetonation(*actor, {x, y}, 1, attackId);
}

bool IsLastLevel(const CActor& actor) {
    return actor.GetStatus().level == 1 || (actor.GetStatus().level == 0 && actor.GetStatus().rank == 0);
}

}  // namespace

void MuscleDrink::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    PushEffectOn(commands, target, E::Chikara, -10, delay);
    const int power = target.GetStatus().basePower;
    const int maximum = target.GetStatus().baseMaxPower;
    if (power >= kMaxPower) {
        return;
    }
    const int newPower = std::min(power + 1, kMaxPower);
    // Power and maximum rise together up to 15: 5 of 8 becomes 6 of 9 and reports the maximum,
    // while 12 of 15 becomes 13 of 15 and reports the recovery. A maximum already above 15 is not
    // cut down, because the smaller result counts as no raise and 0 is passed on below.
    const int newMaximum = std::min(maximum + 1, kMaxPower);
    const bool shown = IsShown(source, target);
    if (newMaximum > maximum) {
        ReportWhenShown(commands, shown,
                        Format("%sはちからの最大値が<color = 136, 254, 219>%d</color>あがった！",
                               NameOf(target), newMaximum - maximum),
                        delay);
    } else if (newPower > power) {
        ReportWhenShown(commands, shown,
                        Format("%sはちからが<color = 136, 254, 219>%d</color>回復した！", NameOf(target),
                               newPower - power),
                        delay);
    }
    ApplyWhenShown(commands, shown,
                   RunnableFunctoin<CActor*, int, int>::Create(
                       &SetStrength, &target, newMaximum > maximum ? newMaximum : 0, newPower),
                   delay);
}

void LSD::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    PushEffectOn(commands, target, E::Happy, -10, delay);
    ApplyWhenShown(commands, IsShown(source, target), RunnableFunctoin<CActor*>::Create(&Raise, &target),
                   delay);
}

void EnervationDrink::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    PushEffectOn(commands, target, E::Gyakko, -10, delay);
    ApplyWhenShown(commands, IsShown(source, target), RunnableFunctoin<CActor*>::Create(&Lower, &target),
                   delay);
}

bool NaturalWater::Reacts(CCommandController& commands, CActor* source, CActor& target, float delay) {
    const ActorStatus& status = target.GetStatus();
    // Bosses and silenced actors do not react as Mewla or Gelda. Ismorra skips this test and
    // counts as reacting in either case.
    const bool free = status.category != eActorCategory::Boss && !target.HasCondition(C::Silence);
    switch (status.type) {
        case eActorType::Mewla:
            if (!free) {
                return false;
            }
            if (IsLastLevel(target)) {
                Destroy(commands, source, target, "%sは式がはがれた！", delay);
            } else {
                Weaken(commands, source, target, "%sはちからが弱まった！", delay);
            }
            return true;
        case eActorType::Gelda:
            // A Gelda that is the player is treated like any drinker without a reaction. A friend
            // gains two conditions on top of the level; others get the level alone.
            if (!free || status.category == eActorCategory::Player) {
                return false;
            }
            ApplyWhenShown(commands, IsShown(source, target),
                           RunnableFunctoin<CActor*>::Create(&Raise, &target), delay);
            if (status.category == eActorCategory::Friend) {
                ConditionHit(commands, source, target, C::Good, delay);
                ConditionHit(commands, source, target, C::Strong, delay);
            }
            return true;
        case eActorType::Ismorra:
            ConditionHit(commands, source, target, C::Silence, delay);
            return true;
        default:
            return false;
    }
}

void NaturalWater::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    // The reaction comes first because it replaces the ordinary effect. If a source is given, a
    // target that does not react gets no more than the fullness gain; the picture and the thirst
    // line are for a drink without a source.
    if (Reacts(commands, source, target, delay) || source != nullptr) {
        return;
    }
    PushEffectOn(commands, target, E::Mizu, -10, delay);
    ReportWhenShown(commands, IsSeen(target), "すこしのどがうるおった", delay);
}

void EyeDrops::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    PushEffectOn(commands, target, E::Megusuri, -10, delay);
    // The picture effect plays for any target, but traps are revealed just for the player.
    if (target.GetStatus().category == eActorCategory::Player) {
        ApplyWhenShown(commands, IsShown(source, target), RunnableFunctoin<CActor*>::Create(&Reveal, &target),
                       delay);
    }
}

void DetonatingPowder::DrinkEffect(CCommandController& commands, CActor*, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    const CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint cell = target.GetCellPosition();
    // Without a map, or with the target off its cells, there is no place for a blast, and the
    // fullness gain is all that happens.
    if (map == nullptr || map->GetCell(cell.x, cell.y) == nullptr) {
        return;
    }
    // The cell is fixed now, so the blast goes off where the target stood when it drank, even if
    // it has moved by the end of the delay.
    commands.Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, int, int, int>::Create(&Explode, &target, cell.x, cell.y, AttackId()),
        delay));
}

void Konowata::DrinkEffect(CCommandController& commands, CActor*, CActor& target, float delay) {
    PushEffectOn(commands, target, E::Dokudami, -10, delay);
    const ActorStatus& status = target.GetStatus();
    // A stomach filled beyond its maximum gains nothing, but one exactly at the maximum still
    // does. This drink has no general fullness gain; the amount below is its whole effect.
    if (status.category != eActorCategory::Player || status.fullness > status.maxFullness) {
        return;
    }
    const int gain = CarriesSeal(target, eOrbType::Edacity) ? 25 : 15;
    // The callback sets a finished total, not an increase: 60 with a gain of 15 is stored as 75.
    commands.Append(new CCmdCallFunction(
        RunnableMethod<CActor, int>::Create(&target, &CActor::SetFullness, status.fullness + gain), delay));
    commands.Append(new CCmdLogMessage(
        Format("%sはまんぷくが<color = 136, 254, 219>%d</color>回復した！", NameOf(target), gain), delay,
        false));
    // The closing remark is for a stomach that had room before the drink. With a maximum of 100
    // and a gain of 15, 90 reaches 105 and reports a full stomach, while 60 reaches 75 and leaves
    // the drinker wanting more.
    if (status.fullness < status.maxFullness) {
        commands.Append(new CCmdLogMessage(status.fullness + gain >= status.maxFullness
                                               ? "おなかがいっぱいになった！"
                                               : "すこしものたりなかった……",
                                           delay, false));
    }
}
