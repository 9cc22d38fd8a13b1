/*
 * Lets conditions rule an enemy's attack and move before its behaviour object is asked. The
 * condition helpers return an empty optional when nothing rules, which is different from a ruling
 * of 0 or of a null cell. The friend controller builds on the same helpers. The behaviour object
 * is used without a null test, so the actor needs one before these methods run.
 */
#include "rules/behavior/EnemyController.h"

#include <algorithm>

#include "actor/Actor.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/ControllerRules.h"
#include "rules/behavior/Movement.h"
#include "script/enums/ActorEnums.h"

namespace {

using C = eConditionType;

// An actor at 0 hit points stays there, so a change of level does not revive it.
void FillHitPoints(CActor& actor) {
    if (actor.GetStatus().hitPoints > 0) {
        actor.SetHitpoint(actor.GetStatus().maxHitPoints);
    }
}

}  // namespace

std::optional<int> CEnemyController::ConditionAttack(int willAttack) const {
    // Confusion is asked first, so its roll applies even to an actor that is also berserk or
    // silenced.
    if (const std::optional<int> confused = ConfusedAttackAnswer(actor_, willAttack)) {
        return confused;
    }
    if (actor_.HasCondition(C::Berserk) || actor_.HasCondition(C::Silence)) {
        return willAttack;
    }
    return std::nullopt;
}

std::optional<CCell*> CEnemyController::ConditionStep(bool silenceRules) const {
    // Blindness outranks the rest: a blind and berserk actor still steps at random.
    if (actor_.HasCondition(C::Blind)) {
        return StepRandom(actor_);
    }
    if (actor_.HasCondition(C::Confusion) || actor_.HasCondition(C::Scapegoat)) {
        return ConfusedStep(actor_);
    }
    if (actor_.HasCondition(C::Berserk) || (silenceRules && actor_.HasCondition(C::Silence))) {
        return StepToDestination(actor_);
    }
    return std::nullopt;
}

int CEnemyController::ThinkAttack() {
    IActorImpl& impl = *ActorImplOf(actor_);
    const int willAttack = impl.WillAttack();
    if (const std::optional<int> ruled = ConditionAttack(willAttack)) {
        return *ruled;
    }
    const int own = impl.DecideAttack();
    // A negative decision means the behaviour object has no answer of its own; 0 is a real refusal
    // and is kept.
    return own >= 0 ? own : willAttack;
}

bool CEnemyController::ThinkMove() {
    IActorImpl& impl = *ActorImplOf(actor_);
    const std::optional<CCell*> step = ConditionStep(true);
    // A ruling condition that found no cell falls through to the behaviour object's own move, just
    // as no ruling does.
    return step && *step != nullptr ? PushStep(actor_, *step) : impl.MoveStep();
}

bool CEnemyController::ChooseAction() {
    return ChooseAndPushAttack(*ActorImplOf(actor_));
}

void CEnemyController::OnEnterRoom(int) {
    ActorImplOf(actor_)->PickWanderDestination();
}

void CEnemyController::OnLeaveRoom(int) {
    ActorImplOf(actor_)->SetWanderCell(nullptr);
}

void CEnemyController::SetLevel(int level) {
    actor_.GetStatus().level = static_cast<std::uint8_t>(std::clamp(level, 0, 99));
    actor_.GetStatus().ApplyRecord(actor_);
    actor_.RecalcStats();
    // Filled last, because it copies the maximum that the recalculation has just settled.
    FillHitPoints(actor_);
}

void CEnemyController::ResetStatus(int rank) {
    ActorStatus& status = actor_.GetStatus();
    status.rank = static_cast<std::uint8_t>(rank > 0 ? rank : 0);
    status.level = 0;
    actor_.GetConditions().ClearAll();
    status.ApplyRecord(actor_);
    actor_.RecalcStats();
    FillHitPoints(actor_);
    IActorImpl& impl = *ActorImplOf(actor_);
    // Clearing first keeps the set-up from adding to the old methods.
    impl.ClearAttackMethods();
    impl.SetupAttackMethods();
}
