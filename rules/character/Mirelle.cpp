/*
 * Lets its character sling the item she stands on, and walks her to one when there is none.
 * ReadyToSling gates both the decision and the attack step; ChooseSlingTarget then picks the
 * victim by the sling's own rules. Each override falls back on the base behaviour when it finds
 * nothing to do, apart from DecideAttack, which answers −1.
 */
#include "rules/character/Mirelle.h"

#include <climits>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "item/model/FloorItem.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SlingItem.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kThrowRate = 15;

// Relies on the sling being added second in SetupAttackMethods. The cast is unchecked, so another
// method at index 1 would be misread; a list that is too short makes at() throw.
CSlingItem& SlingOf(const IActorImpl& impl) {
    return static_cast<CSlingItem&>(*impl.GetMethods().at(1));
}

}  // namespace

void Mirelle::SetupAttackMethods() {
    owner_.SetClip(CSlingItem::kThrowClip, SouthPoseClip(kThrowRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<CSlingItem>(owner_));
}

bool Mirelle::ReadyToSling() const {
    return methods_.size() > 1 && !IsImpaired() &&
           CSlingItem::CanSling(CSlingItem::ItemUnder(owner_), owner_);
}

int Mirelle::DecideAttack() {
    return ReadyToSling() ? 1 : -1;
}

CActor* Mirelle::ChooseSlingTarget() const {
    const CSlingItem& sling = SlingOf(*this);
    const TaPoint at = owner_.GetCellPosition();
    CActor* nearest = nullptr;
    int nearestDistance = INT_MAX;
    bool scapegoatsOnly = false;
    for (CActor* other : GetActorWorld().GetActors()) {
        if (other == &owner_ || other->GetStatus().hitPoints <= 0 ||
            other->HasCondition(eConditionType::Sheltered) || !sling.CanTarget(&owner_, other) ||
            !sling.IsInRange(other, &owner_)) {
            continue;
        }
        const bool scapegoat = other->HasCondition(eConditionType::Scapegoat);
        // The first Scapegoat found near her discards the best candidate so far, and from then on
        // other actors are skipped. A plain actor met earlier at distance 1 therefore loses to it.
        if (scapegoat && map_ != nullptr && map_->IsNear(at, other->GetCellPosition(), 1) &&
            !scapegoatsOnly) {
            // A Scapegoat beside her draws the sling from now on.
            scapegoatsOnly = true;
            nearest = nullptr;
            nearestDistance = INT_MAX;
        }
        if (scapegoatsOnly && !scapegoat) {
            continue;
        }
        const int distance = GetDistance(at, other->GetCellPosition());
        // Strictly less, so of two equally near actors the one earlier in the world's list wins.
        if (distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool Mirelle::AttackStep() {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    // The readiness test comes first because it also proves that index 1 exists, which SlingOf
    // needs.
    if (ReadyToSling() && actions != nullptr) {
        if (CActor* target = ChooseSlingTarget()) {
            return actions->PushAttack(owner_, target, SlingOf(*this));
        }
    }
    return IActorImpl::AttackStep();
}

std::optional<TaPoint> Mirelle::GetDestination() {
    const CGameObjManager* objects = map_ != nullptr ? map_->GetServices().objects : nullptr;
    if (IsImpaired() || objects == nullptr) {
        return IActorImpl::GetDestination();
    }
    const TaPoint at = owner_.GetCellPosition();
    std::optional<TaPoint> best;
    int bestCost = INT_MAX;
    for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
        const auto* floorItem = dynamic_cast<const CItem*>(object);
        const TaPoint cell = object->GetCellPosition();
        if (floorItem == nullptr || !CSlingItem::CanSling(floorItem->Content(), owner_) ||
            !map_->IsNear(at, cell, 1)) {
            continue;
        }
        // A cell she cannot enter costs one more, so at distance 1 a free item (cost 1) beats a
        // blocked one (cost 2). Her own cell is exempt, since her standing there must not count
        // against it.
        const bool blocked = !CCell::CanEnter(map_->GetCell(cell.x, cell.y), owner_, *map_, false) &&
                             !(cell.x == at.x && cell.y == at.y);
        const int cost = GetDistance(at, cell) + (blocked ? 1 : 0);
        if (cost < bestCost) {
            best = cell;
            bestCost = cost;
        }
    }
    return best.has_value() ? best : IActorImpl::GetDestination();
}
