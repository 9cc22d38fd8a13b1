/*
 * Decides the turns of neutral characters by testing confusion first, then Berserk, then the guard
 * class, and last the ordinary routine. ThinkAttack, ThinkMove and ChooseAction have to keep to
 * the same order, or an attack answered by one would not be carried out by another. Entering a
 * room sets a wander destination for StepToDestination, and leaving it clears the cell.
 */
#include "rules/behavior/NpcController.h"

#include "actor/Actor.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/ControllerRules.h"
#include "script/enums/ActorEnums.h"

namespace {

using C = eConditionType;

constexpr int kStrongholdFloor = 2;

bool IsConfused(const CActor& actor) {
    return actor.HasCondition(C::Confusion) || actor.HasCondition(C::Scapegoat);
}

}  // namespace

bool CNpcController::IsGuard() const {
    const int type = actor_.GetStatus().type;
    return type == eActorType::Guard || type == eActorType::Halvard;
}

int CNpcController::ThinkAttack() {
    IActorImpl& impl = *ActorImplOf(actor_);
    if (IsConfused(actor_)) {
        return *ConfusedAttackAnswer(actor_, impl.WillAttack());
    }
    if (actor_.HasCondition(C::Berserk)) {
        return impl.WillAttack();
    }
    if (IsGuard()) {
        return impl.DecideAttack();
    }
    const CDungeonMap* map = impl.GetMap();
    if (map == nullptr) {
        return 0;
    }
    if (map->GetFloorType() == kStrongholdFloor) {
        return RollPercent(90) ? 1 : 0;
    }
    const TaPoint at = actor_.GetCellPosition();
    const CCell* cell = map->GetCell(at.x, at.y);
    // The roll is made only on Floor cells; on an entrance, for example, the answer is 0, so the
    // character does not stop there.
    return cell != nullptr && cell->GetKind() == eCellType::Floor && RollPercent(70) ? 1 : 0;
}

bool CNpcController::ThinkMove() {
    if (IsConfused(actor_)) {
        return PushStep(actor_, ConfusedStep(actor_));
    }
    // Berserk overrides the class here, so a berserk guard walks like the ordinary characters.
    if (!actor_.HasCondition(C::Berserk) && IsGuard()) {
        return ActorImplOf(actor_)->MoveStep();
    }
    return PushStep(actor_, StepToDestination(actor_));
}

bool CNpcController::ChooseAction() {
    if (IsConfused(actor_) || actor_.HasCondition(C::Berserk)) {
        return ChooseAndPushAttack(*ActorImplOf(actor_));
    }
    return IsGuard() && ActorImplOf(actor_)->AttackStep();
}

void CNpcController::OnEnterRoom(int) {
    ActorImplOf(actor_)->PickWanderDestination();
}

void CNpcController::OnLeaveRoom(int) {
    ActorImplOf(actor_)->SetWanderCell(nullptr);
}
