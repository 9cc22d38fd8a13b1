/*
 * Turns eating into timed commands instead of changing the eater directly. Use runs Eat and then
 * the kind's AfterEating; Eat reads fullness and maximum once, lets DecideChange work out the
 * numbers, and queues text and setters for the same time. Neighbouring partners' nibbles close the
 * meal, while the WideRange share is left for the kinds to call. A thrown food takes another path:
 * ResolveThrowHit refuses the hit on a Sweets partner, and OnThrownHit then heals that partner.
 */
#include "rules/items/food/FoodImpl.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/SoundCommands.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemUse.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "rules/items/food/FoodFullnessTable.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kFoodHit = eItemCategory::Food;
constexpr int kRecoverySound = 36;
constexpr int kMaxFullnessCap = 200;

// The kinds that are already baked or spoiled and refuse curses, baking or rotting.
struct FoodState {
    int kind;
    bool cursable;
    bool bakes;
    bool rots;
};
// A kind without a row can be cursed and baked, and rots unless protected. JunkWaffle is the one
// row that still takes a curse, BurntWaffle the one that cannot be baked.
constexpr FoodState kFixedStates[] = {
    {eFoodType::BakedWaffle, false, true, false}, {eFoodType::BurntWaffle, false, false, false},
    {eFoodType::JunkWaffle, true, true, false},   {eFoodType::BakedBambooShoot, false, true, false},
    {eFoodType::WonderCandy, false, true, false}, {eFoodType::LargeWonderCandy, false, true, false},
};

const FoodState* FixedStateOf(int kind) {
    for (const FoodState& state : kFixedStates) {
        if (state.kind == kind) {
            return &state;
        }
    }
    return nullptr;
}

struct FullnessChange {
    int gain;
    int increase;
    // False only when the raw gain came out negative; a gain of exactly 0 still writes the
    // fullness.
    bool touchesFullness;
};

// What a food of recovery r and increase m does to fullness f of maximum mx. A maximum above the
// cap (from a save) gives no increase rather than a negative one.
FullnessChange DecideChange(int r, int m, int f, int mx) {
    int gain = 0;
    int increase = 0;
    // The maximum grows only for a food with an increase, and then only if its recovery is not
    // positive or the eater is already full. With {50, 2}, an eater at 30 of 100 gains 50 and
    // keeps the maximum, while one at 100 of 100 gets a maximum of 102 and a gain of 2.
    if (m < 1 || (r > 0 && f < mx)) {
        gain = r < 0 ? mx - f : f >= mx ? 0 : r;
    } else {
        // The cap trims the increase: {-1, 5} at 150 of 198 raises the maximum by 2, to 200, and
        // the gain is 50.
        increase = std::max(0, std::min(m, kMaxFullnessCap - mx));
        gain = r > 0 ? increase : r < 0 ? mx + increase - f : 0;
    }
    // A fullness above its maximum (from a save) is left alone rather than lowered.
    return {std::max(gain, 0), increase, gain >= 0};
}

void Line(CCommandController& commands, const std::string& text, float time) {
    ReportWhenShown(commands, true, text, time);
}

}  // namespace

void PushFoodRecoveryEffect(CCommandController& commands, const CActor& actor, float time) {
    PushEffectOn(commands, actor, eEffectType::ryoyaku_ryokucha_on_the_rock, -10, time);
    commands.Append(new CCmdPlaySE(kRecoverySound, time));
}

bool CFoodImpl::CanBeCursed() const {
    const FoodState* state = FixedStateOf(Kind());
    return state == nullptr || state->cursable;
}

bool CFoodImpl::CanBake() const {
    const FoodState* state = FixedStateOf(Kind());
    return state == nullptr || state->bakes;
}

bool CFoodImpl::CanRot() const {
    const FoodState* state = FixedStateOf(Kind());
    return !HasFlag(ItemFlag::Protected) && (state == nullptr || state->rots);
}

void CFoodImpl::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float delay) {
    CActor* eater = dynamic_cast<CActor*>(user);
    CCommandController* presentation = commands.Presentation();
    if (eater == nullptr || presentation == nullptr) {
        return;
    }
    // The result of Eat is not consulted, so the kind's own effect follows even when the stomach
    // did not change.
    Eat(*presentation, *eater, delay);
    AfterEating(*presentation, *eater, delay);
}

bool CFoodImpl::Eat(CCommandController& commands, CActor& eater, float time) {
    // The kind indexes the fullness table below, so values outside it must stop here.
    if (eater.GetStatus().category != eActorCategory::Player || Kind() < 0 ||
        Kind() >= static_cast<int>(FoodFullnessTable.size())) {
        return false;
    }
    int r = FoodFullnessTable[static_cast<std::size_t>(Kind())].recovery;
    const int m = FoodFullnessTable[static_cast<std::size_t>(Kind())].maximumIncrease;
    const int f = eater.GetStatus().fullness;
    const int mx = eater.GetStatus().maxFullness;
    // Only a positive recovery gets the bonus. Adding 10 to −1 would turn "fill up" into a
    // recovery of 9, and a food that restores nothing stays at 0.
    if (r > 0 && CarriesSeal(eater, eOrbType::Edacity)) {
        r += 10;
    }
    const FullnessChange change = DecideChange(r, m, f, mx);
    // One line at most: a raised maximum is announced in preference to the fullness gained with
    // it.
    if (change.increase > 0) {
        Line(commands,
             Format("%sはまんぷくの最大値が<color = 136, 254, 219>%d</color>あがった！", NameOf(eater),
                    change.increase),
             time);
    } else if (change.gain > 0) {
        Line(commands,
             Format("%sはまんぷくが<color = 136, 254, 219>%d</color>回復した！", NameOf(eater), change.gain),
             time);
    }
    // An eater who was already full gets neither remark. The sum is measured against the old
    // maximum: 30 + 50 of 100 still leaves the eater wanting more.
    if (change.gain > 0 && f < mx) {
        Line(commands, f + change.gain < mx ? "すこしものたりなかった……" : "おなかがいっぱいになった！",
             time);
    }
    // Queued ahead of the fullness, which may pass the old maximum: {100, 4} at 100 of 100 sets
    // both to 104. The numbers are fixed now, not when the calls run.
    if (change.increase > 0) {
        commands.Append(new CCmdCallFunction(
            RunnableMethod<CActor, int>::Create(&eater, &CActor::SetMaxFullness, mx + change.increase),
            time));
    }
    if (change.touchesFullness) {
        commands.Append(new CCmdCallFunction(
            RunnableMethod<CActor, int>::Create(&eater, &CActor::SetFullness, f + change.gain), time));
    }
    // Partners nibble whether or not the eater gained anything.
    PushNibbles(commands, eater, time);
    return change.gain > 0 || change.increase > 0;
}

void CFoodImpl::PushNibbles(CCommandController& commands, CActor& eater, float time) {
    for (CActor* partner : PartnersAround(eater)) {
        const IItemImpl* amulet = partner->Amulet();
        // Attached and built-in seals add up, but only those on the amulet; a suppressed partner
        // counts as having none.
        const int seals = amulet != nullptr && !partner->SealsSuppressed()
                              ? amulet->CountSeal(eOrbType::CherryPicking) +
                                    amulet->CountEffectiveSeal(eOrbType::CherryPicking)
                              : 0;
        if (seals < 1) {
            continue;
        }
        Line(commands, Format("%sを%sにつまみ食いされた！", BuildDisplayName().c_str(), NameOf(*partner)),
             time);
        // One seal heals half the maximum and each further one a quarter more: 80 × 3 × 25 / 100 =
        // 60 with two. Multiplying first keeps the integer division from losing the fraction
        // early.
        const int amount = partner->GetStatus().maxHitPoints * (seals + 1) * 25 / 100;
        ApplyFixedHealWithCommands(partner, commands, &eater, kFoodHit, AttackId(), amount, time, false);
        PushFoodRecoveryEffect(commands, *partner, time);
    }
}

void CFoodImpl::ApplyWideRangeRecovery(CCommandController& commands, CActor& eater, int amount, float time) {
    if (eater.GetStatus().category != eActorCategory::Player) {
        return;
    }
    const int seals = CountCarriedSeal(eater, eOrbType::WideRange);
    if (seals < 1) {
        return;
    }
    // The line is logged once the seal is there, even if no partner is in reach.
    Line(commands, "広域印の効果が発動した！", time);
    for (CActor* partner : WideRangeReach(eater, seals)) {
        const int lost = partner->GetStatus().maxHitPoints - partner->GetStatus().hitPoints;
        ApplyFixedHealWithCommands(partner, commands, &eater, kFoodHit, AttackId(),
                                   amount < 1 ? lost : amount, time, false);
        PushFoodRecoveryEffect(commands, *partner, time);
    }
}

bool IsSweetsPartner(const CActor* actor) {
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Friend &&
           AmuletCarriesSeal(*actor, eOrbType::Sweets);
}

bool CFoodImpl::ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const {
    // The base runs first, so its work on the hit is done in either case; the Sweets test can only
    // turn a hit into a catch.
    return CConsumableImpl::ResolveThrowHit(hit, formulas) && !IsSweetsPartner(AsActor(formulas.Target()));
}

void CFoodImpl::OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) {
    CActor* target = AsActor(hit);
    CCommandController* presentation = commands.Presentation();
    // Uses the same test as ResolveThrowHit, so the heal goes to those whose hit was refused
    // there.
    if (presentation == nullptr || !IsSweetsPartner(target)) {
        return;
    }
    CActor* source = dynamic_cast<CActor*>(thrower);
    const int lost = target->GetStatus().maxHitPoints - target->GetStatus().hitPoints;
    // A seen partner is healed through the command list in time with the throw; an unseen one is
    // healed and logged at once, without sprite or sound.
    if (IsSeen(*target)) {
        ApplyFixedHealWithCommands(target, *presentation, source, kFoodHit, AttackId(), lost, delay, false);
        PushFoodRecoveryEffect(*presentation, *target, delay);
    } else {
        ApplyFixedHealAndLog(target, source, kFoodHit, AttackId(), lost);
    }
}
