/*
 * Turns a request for one level up or down into a signed number and passes it to the installed
 * receiver. Bosses drop out first; then the player's side is reckoned in experience, an actor with
 * a level in levels, and an actor at level 0 in ranks. Without a receiver the change is dropped
 * silently, so one has to be installed beforehand.
 */
#include "rules/items/drug/LevelChange.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ExperienceTable.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

namespace {

ILevelChanges* installed = nullptr;

bool IsPlayerSide(const CActor& actor) {
    return actor.IsPlayerSide();
}

bool ShieldGuardsLevel(const CActor& actor) {
    const IItemImpl* shield = actor.Shield();
    return !actor.SealsSuppressed() && shield != nullptr &&
           (shield->HasSeal(eOrbType::AntiLeveldown) || shield->HasEffectiveSeal(eOrbType::AntiLeveldown));
}

void EndTurn(CActor& actor) {
    actor.SetActionPoints(0);
}

}  // namespace

void InstallLevelChanges(ILevelChanges* changes) {
    installed = changes;
}

void PushLevelChange(CActor& actor, std::int64_t change) {
    if (installed != nullptr && change != 0) {
        installed->Push(actor, change);
    }
}

// If the level starts at 100 experience and the actor has 130, the change is 100 - 130 - 1 = -31,
// which leaves 99. The cast keeps the subtraction signed and wide.
std::int64_t ExperienceChangeBelow(const CActor& actor, int level) {
    return ExperienceOfLevel(level) - static_cast<std::int64_t>(actor.GetStatus().experience) - 1;
}

void RaiseLevel(CActor& actor) {
    const ActorStatus& status = actor.GetStatus();
    if (status.category == eActorCategory::Boss) {
        return;
    }
    if (IsPlayerSide(actor)) {
        if (status.level < kMaxActorLevel) {
            PushLevelChange(actor,
                            ExperienceOfLevel(status.level + 1) - static_cast<std::int64_t>(status.experience));
        }
        return;
    }
    if (status.level != 0) {
        if (status.level < kMaxActorLevel) {
            PushLevelChange(actor, 20);
            EndTurn(actor);
        }
        return;
    }
    if (status.rank + 1 < actor.GetRankCount()) {
        PushLevelChange(actor, 1);
    } else {
        // The last rank is behind the actor, so it switches from ranks to levels: level 1 is set
        // directly and the 19 pushed next bring it to 20.
        actor.GetStatus().level = 1;
        PushLevelChange(actor, 19);
    }
    EndTurn(actor);
}

void LowerLevel(CActor& actor) {
    const ActorStatus& status = actor.GetStatus();
    if (status.category == eActorCategory::Boss) {
        return;
    }
    if (IsPlayerSide(actor)) {
        if (status.level > 1 && !ShieldGuardsLevel(actor)) {
            PushLevelChange(actor, ExperienceChangeBelow(actor, status.level));
        }
        return;
    }
    if (status.level != 0) {
        if (status.level > 1) {
            PushLevelChange(actor, -20);
            EndTurn(actor);
        }
        return;
    }
    if (status.rank > 0) {
        PushLevelChange(actor, -1);
        EndTurn(actor);
    }
}
