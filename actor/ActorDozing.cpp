// Idle actors falling asleep at the end of a round.

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "script/enums/ActorEnums.h"

void CActor::DozeOff() {
    IActorWorld& world = GetActorWorld();
    const TaPoint cell = GetCellPosition();
    if (HasCondition(eConditionType::Dozing) || status_.dozingRate == 0 || cell.x < 0 ||
        !world.IsOnMap(cell) || world.RoomIndexAt(cell) < 0) {
        return;
    }
    const bool enemy =
        status_.category == eActorCategory::Enemy && (behavior_ == nullptr || !behavior_->IsBusy());
    const bool neutral = status_.category == eActorCategory::NonPlayer && !world.IsBossFloor() &&
                         !world.IsStrongholdFloor() && (behavior_ == nullptr || !behavior_->IsUntargetable());
    if (!enemy && !neutral) {
        return;
    }
    if (static_cast<int>(world.GetRandom().Next() % 100) >= status_.dozingRate / 10) {
        return;
    }
    // Nobody dozes off with the party at its side or in its room.
    if (enemy && IsPartyNear(*this)) {
        return;
    }
    conditions_.SetCondition(eConditionType::Dozing, -1);
}
