/*
 * Compares only the sides of the two actors; distance, visibility and hit points play no part
 * here.
 */
#include "rules/character/ThiefTargets.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"

bool IsThiefTarget(const CActor* user, const IGameObj* target) {
    const CActor* other = AsActor(target);
    if (user == nullptr || other == nullptr) {
        return false;
    }
    return user->IsHostile() ? other->IsPlayerSide() : other->IsHostile();
}
