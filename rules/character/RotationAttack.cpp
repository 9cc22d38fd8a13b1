/*
 * Sets up the spinning strike and gathers whom it hits. Setup keeps the basic strike's preparation
 * and then swaps in its own impact effect and sound. For a friend, CollectTargets fills the shared
 * Affected() list with living foes from the neighbouring cells in an arc, whose reach ArcHalfWidth
 * takes from the rank. Other users, or a missing map, fall back to the basic strike's choice.
 */
#include "rules/character/RotationAttack.h"

#include <algorithm>

#include "actor/Actor.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"

namespace {

// The spin's sound (bank number 46).
constexpr int kSpinSound = 46;

bool IsLivingFoe(const IGameObj* object) {
    const CActor* actor = AsActor(object);
    if (actor == nullptr || actor->GetStatus().hitPoints <= 0) {
        return false;
    }
    const int category = actor->GetStatus().category;
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

}  // namespace

void RotationAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    normalImpact.effect = eEffectType::hit_rotationA;
    normalImpact.sound = kSpinSound;
}

// With Rank01 as 0, Rank03 (2) gives 1, an arc of three directions, and Rank06 (5) gives 4, the
// whole circle. Higher ranks are held at 4.
int RotationAttack::ArcHalfWidth(int rank) {
    return rank <= eActorRank::Rank02 ? 0 : std::min<int>(rank, eActorRank::Rank06) - 1;
}

int RotationAttack::CollectTargets(CActor* user, IGameObj* target) {
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr || user->GetStatus().category != eActorCategory::Friend) {
        return CStrikeAttack::CollectTargets(user, target);
    }
    Affected().clear();
    const TaPoint origin = user->GetCellPosition();
    int centre = user->GetStatus().facing & 7;
    if (target != nullptr) {
        const TaPoint to = target->GetCellPosition();
        centre = VectorToDirection(static_cast<float>(to.x - origin.x), static_cast<float>(to.y - origin.y));
    }
    const int halfWidth = ArcHalfWidth(user->GetStatus().rank);
    const CCell* from = map->GetCell(origin.x, origin.y);
    // Clockwise from the left end of the arc; the widest arc meets itself behind and stops there.
    for (int k = -halfWidth; k <= halfWidth && k - (-halfWidth) < eDirectionType::MaxDirection; ++k) {
        // Wraps in both directions: centre 1 with k = -3 gives -2, which becomes 6 rather than a
        // negative index.
        const int direction = ((centre + k) % 8 + 8) % 8;
        const CCell* cell =
            from != nullptr ? from->GetNeighbour(static_cast<eDirectionType::Value>(direction)) : nullptr;
        // Closed corners between the two cells shield whoever stands there. A missing origin cell
        // also ends here, since it leaves cell null.
        if (cell == nullptr || !CCell::IsNeighbourBothCornersOpen(cell, from, *map)) {
            continue;
        }
        IGameObj* standing = cell->GetOccupant(eGameObjType::Actor);
        if (IsLivingFoe(standing)) {
            Affected().push_back(standing);
        }
    }
    return static_cast<int>(Affected().size());
}
