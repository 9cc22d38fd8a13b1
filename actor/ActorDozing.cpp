// Idle actors falling asleep at the end of a round.

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "rules/behavior/ActorImpl.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "script/enums/ActorEnums.h"

namespace {

// Whether the behaviour is busy: it chose a target or heads for a destination.
bool IsBusy(const IActorImpl* impl) {
    return impl != nullptr &&
           (impl->GetChosenCandidate() != nullptr || impl->GetDestinationCell() != nullptr);
}

}  // namespace

void CActor::DozeOff() {
    IActorWorld& world = GetActorWorld();
    const TaPoint cell = GetCellPosition();
    if (HasCondition(eConditionType::Dozing) || status_.dozingRate == 0 || cell.x < 0 ||
        !world.IsOnMap(cell) || world.RoomIndexAt(cell) < 0) {
        return;
    }
    const bool enemy = status_.category == eActorCategory::Enemy && !IsBusy(impl_.get());
    const bool neutral = status_.category == eActorCategory::NonPlayer && !world.IsBossFloor() &&
                         !world.IsStrongholdFloor() && (impl_ == nullptr || !impl_->IsUntargetable());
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
