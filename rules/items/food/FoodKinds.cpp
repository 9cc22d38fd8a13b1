/*
 * Adds each special food's own effect after the shared eating step. The AfterEating methods append
 * text, sprites, heals and delegated calls to the list that Eat has just filled, at the same time
 * value, and compute new values from the actor's status while the list is being built. Effects on
 * partners mostly go through PartyNear, which leaves the eater out and asks for no seal;
 * BakedWaffle and one FruitWaffle bonus use the WideRange share instead. EchigoShortCake also
 * replaces the throw handling for one actor type, and its two throw methods must agree on that
 * type.
 */
#include "rules/items/food/FoodKinds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemUse.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "talos/System/Delegator.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;
using E = eEffectType;

constexpr int kFoodHit = eItemCategory::Food;
constexpr int kRecoverySound = 36;
constexpr int kHurtVoice = 1;
constexpr int kHungerStops = 0x40;
constexpr int kDoubleExperience = 0x80;
constexpr int kCakeLover = eActorType::Corlis;
// Indexed by barrage level; StarWaffle fills each level's stock no further than its entry.
constexpr std::array<int, 4> kBarrageCaps = {5, 15, 25, 50};
constexpr const char* kPowerRestoredLine = "%sはちからが回復した！";

void Line(CCommandController& commands, const std::string& text, float time) {
    commands.Append(new CCmdLogMessage(text, time, false));
}

void Later(CCommandController& commands, Delegator* call, float time) {
    commands.Append(new CCmdCallFunction(call, time));
}

// Setting and recalculating share one delegated call, so no other command can run between the two.
// The power passed in is the final value, not a difference.
void RefillPower(CActor* actor, int power) {
    actor->SetPower(power);
    actor->RecalcPower();
}

// Like RefillPower, this takes the finished base value and recalculates in the same call.
void RaiseMaximumHitpoints(CActor* actor, int base) {
    actor->SetBaseMaxHitpoint(base);
    actor->RecalcMaxHitpoint();
}

void CureAilmentsOf(CActor* actor) {
    actor->GetConditions().CureAilments();
}

void RaiseCorrection(IItemImpl* piece) {
    auto* equipment = dynamic_cast<CEquipmentImpl*>(piece);
    if (equipment != nullptr) {
        // The correction is read when the call runs, so the step of one builds on its value at
        // that moment.
        equipment->SetCorrection(equipment->Correction() + 1);
    }
}

bool BelowMaximum(const IItemImpl* piece) {
    // The cast gives null for an empty slot as well as for a piece of another class, and both
    // count as having nothing to raise.
    const auto* equipment = dynamic_cast<const CEquipmentImpl*>(piece);
    return equipment != nullptr && equipment->Correction() < equipment->GetMaxCorrection();
}

void PutCondition(CCommandController& commands, CActor* attacker, CActor& target, int attackId, int condition,
                  int parameter, float time) {
    ApplyDamageWithCommands(commands, attacker, &target, kFoodHit, attackId, condition, parameter, time,
                            false, false);
}

// Each partner in range of the eater recovers maxHitPoints × numerator / denominator.
void HealPartnersInRange(CCommandController& commands, CActor& eater, int attackId, int numerator,
                         int denominator, float time) {
    for (CActor* partner : PartyNear(eater)) {
        // The product is formed first and the division drops the remainder: 45 × 3 / 10 heals 13.
        ApplyFixedHealWithCommands(partner, commands, &eater, kFoodHit, attackId,
                                   partner->GetStatus().maxHitPoints * numerator / denominator, time, false);
        PushFoodRecoveryEffect(commands, *partner, time);
    }
}

enum Bonus { NoHunger, DoubleExperience, StrongerEquipment, Protection };

// Lists just the bonuses that would still change something, so the draw in FruitWaffle never lands
// on a floor flag that is already up. The order matters only for which index maps to which bonus.
std::vector<Bonus> BonusesFor(const CActor& eater) {
    std::vector<Bonus> found;
    const int flags = GetActorWorld().GetFloorFlags();
    if ((flags & kHungerStops) == 0) {
        found.push_back(NoHunger);
    }
    if ((flags & kDoubleExperience) == 0) {
        found.push_back(DoubleExperience);
    }
    // One piece below its maximum is enough to offer this bonus.
    if (BelowMaximum(eater.Weapon()) || BelowMaximum(eater.Shield())) {
        found.push_back(StrongerEquipment);
    }
    const ActorStatus& status = eater.GetStatus();
    // Lost hit points alone qualify the eater. At full health the bonus is offered only if the
    // eater lacks MightyGuard and the floor is not a boss floor.
    if (status.hitPoints < status.maxHitPoints ||
        (!eater.HasCondition(C::MightyGuard) && !GetActorWorld().IsBossFloor())) {
        found.push_back(Protection);
    }
    return found;
}

}  // namespace

void FruitWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    const std::vector<Bonus> found = BonusesFor(eater);
    // Also keeps the modulo below from dividing by zero.
    if (found.empty()) {
        Line(commands, "しかし何も起こらなかった", time);
        return;
    }
    // The bonuses left in the list are equally weighted. If the hunger flag is up and the eater,
    // at full health, already has MightyGuard, a weapon below its maximum leaves DoubleExperience
    // and StrongerEquipment, and an even draw picks the first.
    switch (found[GetActorWorld().GetRandom().Next() % found.size()]) {
        case NoHunger:
            Line(commands, "おなかが減らなくなった！", time);
            // The flag goes up while the list is being built; only the line waits for its time.
            GetActorWorld().RaiseFloorFlags(kHungerStops);
            break;
        case DoubleExperience:
            Line(commands, "取得経験値が増えた！", time);
            GetActorWorld().RaiseFloorFlags(kDoubleExperience);
            break;
        case StrongerEquipment:
            Line(commands, "装備品が少し強くなった！", time);
            // An empty slot is skipped rather than raised.
            for (IItemImpl* piece : {eater.Weapon(), eater.Shield()}) {
                if (piece != nullptr) {
                    Later(commands, RunnableFunctoin<IItemImpl*>::Create(&RaiseCorrection, piece), time);
                }
            }
            break;
        case Protection: {
            // The heal restores exactly what is missing and is left out at full health, while the
            // partners' share and the guard follow in both cases.
            const int lost = eater.GetStatus().maxHitPoints - eater.GetStatus().hitPoints;
            if (lost > 0) {
                ApplyFixedHealWithCommands(&eater, commands, nullptr, kFoodHit, AttackId(), lost, time,
                                           false);
            }
            // The −1 asks for each partner's own loss to be healed rather than a fixed amount.
            ApplyWideRangeRecovery(commands, eater, -1, time);
            PutCondition(commands, nullptr, eater, AttackId(), C::MightyGuard, -1, time);
            break;
        }
    }
}

void BakedWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    // The eater's 50 needs no seal; the second call offers the same 50 to partners if the eater
    // carries WideRange.
    ApplyFixedHealWithCommands(&eater, commands, nullptr, kFoodHit, AttackId(), 50, time, false);
    ApplyWideRangeRecovery(commands, eater, 50, time);
}

void EchigoShortCake::AfterEating(CCommandController& commands, CActor& eater, float time) {
    PutCondition(commands, nullptr, eater, AttackId(), C::Drunk, 11, time);
}

bool EchigoShortCake::ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const {
    const CActor* target = AsActor(formulas.Target());
    if (target == nullptr || target->GetStatus().type != kCakeLover) {
        return CFoodImpl::ResolveThrowHit(hit, formulas);
    }
    // The hit is made certain, yet false is returned to keep the ordinary hit from being applied;
    // OnThrownHit supplies the outcome. The base rules are not consulted for this target.
    hit.hitPercent = 100;
    return false;
}

void EchigoShortCake::OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit,
                                  float delay) {
    CActor* target = AsActor(hit);
    CCommandController* presentation = commands.Presentation();
    // Other targets go to the base, which still heals a Sweets partner. The type tested must match
    // the one in ResolveThrowHit, or a refused hit would be left without its consequence.
    if (target == nullptr || presentation == nullptr || target->GetStatus().type != kCakeLover) {
        CFoodImpl::OnThrownHit(commands, thrower, hit, delay);
        return;
    }
    presentation->Append(new CCmdDamageAnim(target, false, delay));
    presentation->Append(new CCmdSystemVoice(target, kHurtVoice, delay, false, false));
    // The target is reported as dead instead of being dealt damage. The killer stays null when the
    // thrower is not an actor.
    DeadInfo death;
    death.victim = target;
    death.killer = dynamic_cast<CActor*>(thrower);
    death.time = delay;
    death.visible = IsSeen(*target) ? 1 : 0;
    death.attackKind = kFoodHit;
    death.attackId = static_cast<std::int16_t>(AttackId());
    death.flags = 1;
    // Without a current turn order the animation and voice are still queued, but no death is
    // recorded.
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->AddDeadInfo(death);
    }
}

void Eclair::AfterEating(CCommandController& commands, CActor& eater, float time) {
    // Three tenths of each partner's own maximum, so 100 gives 30.
    HealPartnersInRange(commands, eater, AttackId(), 3, 10, time);
}

void CreamPuff::AfterEating(CCommandController& commands, CActor& eater, float time) {
    HealPartnersInRange(commands, eater, AttackId(), 1, 2, time);
}

void MiracleWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    const int base = eater.GetStatus().baseMaxPower;
    const int power = eater.GetStatus().basePower;
    // The maximum grows by one up to 15: 8 becomes 9, and 15 stays. A base above 15 makes raised
    // the smaller value, so the test below skips the increase instead of lowering it.
    const int raised = std::min(base + 1, 15);
    if (base < raised) {
        Line(commands,
             Format("%sはちからの最大値が<color = 136, 254, 219>%d</color>あがった！", NameOf(eater),
                    raised - base),
             time);
        Later(commands, RunnableMethod<CActor, int>::Create(&eater, &CActor::SetBasePower, raised), time);
    }
    // The recovery line appears only when the maximum did not rise, so the player never reads
    // both. With a base of 15 and a power of 12 it reports 3.
    if (power < raised && base >= raised) {
        Line(commands,
             Format("%sはちからが<color = 136, 254, 219>%d</color>回復した！", NameOf(eater), raised - power),
             time);
    }
    // The refill is queued even without a line, after the new maximum. Taking the larger value
    // keeps a power already above raised from being cut.
    Later(commands, RunnableFunctoin<CActor*, int>::Create(&RefillPower, &eater, std::max(power, raised)),
          time);
}

void HarvestMoonParfait::AfterEating(CCommandController& commands, CActor& eater, float time) {
    Line(commands, Format("%sはＨＰの最大値が<color = 136, 254, 219>%d</color>あがった！", NameOf(eater), 15),
         time);
    // The new base is worked out now and handed over whole: 100 becomes 115. Unlike MiracleWaffle,
    // no upper limit is applied here.
    Later(commands,
          RunnableFunctoin<CActor*, int>::Create(&RaiseMaximumHitpoints, &eater,
                                                 eater.GetStatus().baseMaxHitPoints + 15),
          time);
}

void HardWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    // The eater is the source of the condition but does not receive it, since PartyNear leaves it
    // out.
    for (CActor* partner : PartyNear(eater)) {
        PushEffectOn(commands, *partner, E::kusuri_rare, -10, time);
        PutCondition(commands, &eater, *partner, AttackId(), C::Hardening, -1, time);
    }
}

void StarWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    PushEffectOn(commands, eater, E::kusuri_rare, -10, time);
    // Each level gains 10 and stops at its cap: a stock of 12 at level 1 becomes 15, and 30 at
    // level 3 becomes 40. At level 0 the cap of 5 is below the gain, so even an empty stock is
    // filled completely.
    for (int level = 0; level < static_cast<int>(kBarrageCaps.size()); ++level) {
        const int cap = kBarrageCaps[static_cast<std::size_t>(level)];
        Later(commands,
              RunnableMethod<CActor, int, int>::Create(&eater, &CActor::SetBarrageStock, level,
                                                       std::min(eater.BarrageStock(level) + 10, cap)),
              time);
    }
    // The popup shows 10 whatever the caps left of the gain.
    Later(commands,
          RunnableMethod<CActor, int, int, float>::Create(&eater, &CActor::AddPopup, PopupPower, 10, 0.0f),
          time);
}

void DetoxWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    for (CActor* partner : PartyNear(eater)) {
        PushEffectOn(commands, *partner, E::Gedoku, 25, time);
        commands.Append(new CCmdPlaySE(kRecoverySound, time));
        const int full = partner->GetStatus().baseMaxPower;
        // Sprite and sound go to every partner near, but the line and the refill only to one below
        // its maximum, so a partner at full strength gets no false report.
        if (partner->GetStatus().basePower < full) {
            Line(commands, Format(kPowerRestoredLine, NameOf(*partner)), time);
            Later(commands, RunnableFunctoin<CActor*, int>::Create(&RefillPower, partner, full), time);
        }
    }
}

void NutritiousWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    for (CActor* partner : PartyNear(eater)) {
        PushEffectOn(commands, *partner, E::Gedoku, 25, time);
        commands.Append(new CCmdPlaySE(kRecoverySound, time));
        // The line is logged for each partner near without checking for an ailment first; the cure
        // itself waits for its time and acts on the conditions held then.
        Line(commands, Format("%sは状態異常が回復した！", NameOf(*partner)), time);
        Later(commands, RunnableFunctoin<CActor*>::Create(&CureAilmentsOf, partner), time);
    }
}

void FieryWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    for (CActor* partner : PartyNear(eater)) {
        PushEffectOn(commands, *partner, E::Kasoku, -10, time);
        // As with HardWaffle, the eater is passed as the source and only the partners near receive
        // the condition.
        PutCondition(commands, &eater, *partner, AttackId(), C::Quick, -1, time);
    }
}
