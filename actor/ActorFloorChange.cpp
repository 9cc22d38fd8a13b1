// What an actor that stays with the party does when the floor changes.

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"

void CActor::OnFloorChange(int, int, int) {
    voice_.Attach(this);
    status_.room = -1;
    SetActionPoints(0);
    status_.facing = eDirectionType::South;
    // The facing doubles as the number of its loop clip, so it is set first. A sleeping actor gets
    // the sleep clip instead.
    ChangeMotion(status_.facing);
    if (controller_ != nullptr) {
        controller_->OnFloorChange();
    }
    if (behavior_ != nullptr) {
        behavior_->ResetDecision();
    }
    conditions_.OnFloorChange();
    RecalcStats();
    bag_.ProcessContents();
    // An actor without hit points stops here, so FullCare cannot bring it back.
    if (status_.hitPoints == 0) {
        return;
    }
    if (HasOrb(SlotAll, eOrbType::Autopurification)) {
        // The lower limit wins: a maxPower of 12 over a baseMaxPower of 10 gives 10.
        SetPower(std::min(status_.maxPower, status_.baseMaxPower));
        RecalcPower();
    }
    if (HasOrb(SlotAll, eOrbType::FullCare)) {
        SetHitpoint(status_.maxHitPoints);
    }
}
