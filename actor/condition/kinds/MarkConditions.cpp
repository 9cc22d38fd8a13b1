// The conditions that change how an actor looks or what it holds: Trip, Berserk, Float, the
// counter holders, Debility and Melancholic.

#include <cmath>
#include <numbers>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageRecords.h"
#include "actor/condition/ConditionController.h"
#include "actor/condition/CounterHolders.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "map/GameObj.h"
#include "script/enums/ActorEnums.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;

constexpr int kWaterClass = 5;
constexpr std::uint32_t kDiagonalBit = 0x80000000U;
constexpr float kBaseLift = 20;
constexpr float kLiftSwing = 11;
constexpr int kDebilityCause = 14;
constexpr int kMelancholySkipPercent = 25;
constexpr int kMoodHitKind = 4;
constexpr int kMoodTurns = 5;

}  // namespace

void TripCondition::OnTakeHold(bool fresh) {
    // A renewal marks nobody, so only actors present when the condition starts get the flag.
    if (!fresh) {
        return;
    }
    // The tripping player sees everyone else in the Mochel form.
    for (CActor* other : GetActorWorld().GetActors()) {
        if (other != &owner_) {
            other->GetStatus().stateFlags |= ActorMochelForm;
        }
    }
}

void TripCondition::OnRemove() {
    PatternCondition::OnRemove();
    for (CActor* actor : GetActorWorld().GetActors()) {
        // The Mochel condition shows the same state flag, so an actor that has it keeps its form.
        if (!actor->HasCondition(C::Mochel)) {
            actor->GetStatus().stateFlags &= static_cast<std::uint16_t>(~ActorMochelForm);
            actor->SetMotion(actor->GetMotion());
        }
    }
}

bool BerserkCondition::OnApply(int parameter) {
    // This removal depends on the owner's side, which a drivesOut entry of the rule table cannot
    // express, so it is done here before the common rule runs.
    if (!IsPlayerSide()) {
        controller_.RemoveCondition(C::Unhinged);
    }
    return PatternCondition::OnApply(parameter);
}

bool FloatCondition::OnApply(int) {
    // The caller's parameter is dropped: with −1 the Indefinite rule sets the indefinite bit and a
    // duration of 1.
    PatternCondition::OnApply(-1);
    SetWaterMovement(1);
    return true;
}

void FloatCondition::OnRemove() {
    PatternCondition::OnRemove();
    SetWaterMovement(0);
}

void FloatCondition::SetWaterMovement(std::uint32_t value) {
    // The whole attribute word is rewritten below, so the top bit is put back when the flag is
    // set; writing a bare 1 or 0 would drop it.
    const std::uint32_t diagonal = owner_.IGameObj::HasAttributeFlag(kWaterClass) ? kDiagonalBit : 0;
    owner_.SetAttributeWord(kWaterClass, diagonal | value);
}

void FloatCondition::UpdateIcon(float dt) {
    Condition::UpdateIcon(dt);
    const float speed = GetActorWorld().GetGameSpeed();
    // A dt of 0.04 at speed 2 advances the phase by 0.02; a speed of zero or less uses dt
    // unchanged, which avoids dividing by zero. The floor step then wraps 1.25 to 0.25.
    phase_ += speed > 0 ? dt / speed : dt;
    phase_ -= std::floor(phase_);
}

float FloatCondition::GetLift() const {
    constexpr float kPi = std::numbers::pi_v<float>;
    // The swing starts at its lowest point: phase 0 gives 20 − 11 = 9, phase 0.25 gives 20 and
    // phase 0.5 gives 31.
    return kBaseLift + kLiftSwing * std::sin(2 * kPi * phase_ + 1.5f * kPi);
}

// Covers a condition destroyed without OnRemove, which would otherwise leave the holder pointing
// at its actor.
CounterHolderCondition::~CounterHolderCondition() {
    Release();
}

CActor* CounterHolderCondition::Holder() const {
    return GetType() == C::CounterCurse ? GetCounterCurseHolder() : GetCounterGrudgeHolder();
}

void CounterHolderCondition::SetHolder(CActor* actor) const {
    if (GetType() == C::CounterCurse) {
        SetCounterCurseHolder(actor);
    } else {
        SetCounterGrudgeHolder(actor);
    }
}

// Clears the holder only while it is still this owner, so a late removal cannot wipe an actor that
// has taken the talisman since.
void CounterHolderCondition::Release() const {
    if (Holder() == &owner_) {
        SetHolder(nullptr);
    }
}

void CounterHolderCondition::OnTakeHold(bool fresh) {
    if (!fresh) {
        return;
    }
    // One holder at a time: the talisman moves to the new owner.
    CActor* previous = Holder();
    if (previous != nullptr && previous != &owner_) {
        previous->GetConditions().RemoveCondition(GetType());
    }
    SetHolder(&owner_);
}

// The holder pointer lives outside the condition's slot, so a loaded condition has to register its
// actor again.
void CounterHolderCondition::OnLoaded() {
    SetHolder(&owner_);
}

void CounterHolderCondition::OnRemove() {
    PatternCondition::OnRemove();
    Release();
}

bool DebilityCondition::OnActorTurnEnd() {
    IActorWorld& world = GetActorWorld();
    const ActorStatus& status = owner_.GetStatus();
    if (world.IsStrongholdFloor() || status.hitPoints == 0) {
        return false;
    }
    if (status.category == eActorCategory::Player) {
        // A player with no fullness left is spared the hit point loss too, because the method
        // returns before it.
        if (status.fullness == 0) {
            return false;
        }
        owner_.SetFullness(status.fullness - 1);
    }
    owner_.SetHitpoint(status.hitPoints - 1);
    ITurnOrder* turns = CurrentTurnOrder();
    // The status reference shows the value just set: an actor that had 1 hit point now reads 0,
    // and its death is recorded.
    if (status.hitPoints == 0 && turns != nullptr) {
        DeadInfo death;
        death.victim = &owner_;
        death.attackKind = kDebilityCause;
        death.attackId = -1;
        death.visible = world.IsInSight(owner_.GetCellPosition()) ? 1 : 0;
        turns->AddDeadInfo(death);
    }
    return false;
}

bool MelancholicCondition::OnRoundStart() {
    IActorWorld& world = GetActorWorld();
    // The roll is 1..100, so 1 to 25 go on to the lost round and the spreading.
    const int roll = static_cast<int>(world.GetRandom().Next() % 100) + 1;
    if (roll > kMelancholySkipPercent) {
        return false;
    }
    controller_.turnFlags |= ConditionController::CannotAct;
    if (owner_.GetStatus().category == eActorCategory::Player) {
        world.WriteLog("やる気が起きない");
    }
    Spread();
    return false;
}

void MelancholicCondition::Spread() {
    const TaPoint at = owner_.GetCellPosition();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            CActor* neighbour = GetActorWorld().ActorAt({at.x + dx, at.y + dy});
            // The owner's own cell, empty cells and actors already melancholic are passed over;
            // sides are not compared, so friend and foe alike can be hit.
            if ((dx == 0 && dy == 0) || neighbour == nullptr || neighbour->HasCondition(C::Melancholic)) {
                continue;
            }
            AttackInfo mood;
            mood.attacker = &owner_;
            mood.target = neighbour;
            mood.hitKind = kMoodHitKind;
            mood.damageKind = DamageEffectOnly;
            mood.effectKind = EffectCondition;
            mood.condition = C::Melancholic;
            mood.conditionParameter = kMoodTurns;
            DamageResult result;
            result.landed = 1;
            neighbour->ResolveAttack(mood, result);
            neighbour->ApplyResult(result);
        }
    }
}
