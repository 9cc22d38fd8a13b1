/*
 * Decides whether a character uses a skill by itself, and on whom. UseUpkeepSkill passes its gates
 * in order: category and conditions, the rate roll, then the target search; the first to fail
 * returns false. ChooseUpkeepTarget makes a single pass over the actors and keeps the nearest
 * acceptable one.
 */
#include "rules/character/UpkeepSkill.h"

#include <algorithm>
#include <cstdlib>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "map/DungeonMap.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kDisablingConditions[] = {
    eConditionType::Confusion,   eConditionType::Sleep,   eConditionType::Freeze,   eConditionType::Mochel,
    eConditionType::Scapegoat,   eConditionType::Berserk, eConditionType::Dozing,   eConditionType::Slumber,
    eConditionType::Hibernation, eConditionType::Silence, eConditionType::Sheltered};

bool IsHeld(const CActor& actor) {
    return std::any_of(std::begin(kDisablingConditions), std::end(kDisablingConditions),
                       [&actor](int condition) { return actor.HasCondition(condition); });
}

// A diagonal step counts as one: from (2, 5) to (4, 1) the offsets are 2 and 4, so the distance is
// 4.
int Distance(const CActor& a, const CActor& b) {
    const TaPoint p = a.GetCellPosition();
    const TaPoint q = b.GetCellPosition();
    return std::max(std::abs(p.x - q.x), std::abs(p.y - q.y));
}

bool IsNearScapegoat(const CActor& user, const CActor& other) {
    const CDungeonMap* map = GetActorWorld().GetMap();
    return other.HasCondition(eConditionType::Scapegoat) && map != nullptr &&
           map->IsNear(user.GetCellPosition(), other.GetCellPosition(), 1);
}

}  // namespace

CActor* ChooseUpkeepTarget(const CActor& user, const CAttackMethod& method) {
    CActor* best = nullptr;
    bool scapegoatOnly = false;
    for (CActor* other : GetActorWorld().GetActors()) {
        if (other == &user || other->GetStatus().hitPoints <= 0 ||
            other->HasCondition(eConditionType::Sheltered)) {
            continue;
        }
        if (user.IsPlayerSide()) {
            if (!other->IsHostile()) {
                continue;
            }
        } else if (!scapegoatOnly && IsNearScapegoat(user, *other)) {
            // The first near Scapegoat changes the rule for the rest of the pass, so a best found
            // earlier is dropped. This actor skips the side test, yet must still be in the
            // method's range.
            scapegoatOnly = true;
            best = nullptr;
        } else if (scapegoatOnly ? !other->HasCondition(eConditionType::Scapegoat) : !other->IsPlayerSide()) {
            continue;
        }
        if (!method.IsInRange(other, &user)) {
            continue;
        }
        // The strict comparison keeps the earlier actor on a tie: distances 3, 2, 2 choose the
        // second.
        if (best == nullptr || Distance(user, *other) < Distance(user, *best)) {
            best = other;
        }
    }
    return best;
}

bool UseUpkeepSkill(CActor& user, CAttackMethod& method) {
    if (user.GetStatus().category == eActorCategory::NonPlayer || IsHeld(user)) {
        return false;
    }
    // An Unhinged user skips the draw as well as the test, so no random number is spent. Otherwise
    // a rate of 15 passes on 0 to 14.
    if (!user.HasCondition(eConditionType::Unhinged) &&
        static_cast<int>(GetActorWorld().GetRandom().Next() % 100) >= method.useRate) {
        return false;
    }
    CActor* target = ChooseUpkeepTarget(user, method);
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return target != nullptr && actions != nullptr && actions->PushAttack(user, target, method);
}
