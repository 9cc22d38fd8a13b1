/*
 * Turns what tags and gap containers ask for into actions on the dungeon's queue, and answers
 * their questions from the dungeon's record, its resources and the attached population. Blow-outs,
 * warps, detonations and throws are each built here and go through Push, so the action manager
 * decides when they run.
 */
#include "dungeon/adapters/ConsumableWorld.h"

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/population/FloorPopulation.h"
#include "rules/action/ActionManager.h"
#include "rules/action/fire/DetonateAction.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "rules/action/place/WarpAction.h"
#include "rules/character/Guard.h"

void VisitConsumableWorld::Push(CAction* action) {
    dungeon_.GetActions().Push(action);
}

void VisitConsumableWorld::BlowOut(CActor* user, CActor& target, int direction, int distance, int power) {
    auto* blow = new CBlowOutAction(user, &target, direction, false);
    // Reach and power are set before the push, so the queue never holds the blow with its
    // constructor's values.
    blow->reach = distance;
    blow->power = power;
    Push(blow);
}

void VisitConsumableWorld::Warp(CActor& actor) {
    Push(new CWarpAction(&actor));
}

void VisitConsumableWorld::Detonate(CActor* user, TaPoint cell, int radius, int attackId, IItemImpl& item) {
    CCell* centre = dungeon_.GetMap()->GetCell(cell.x, cell.y);
    if (centre != nullptr) {
        Push(new CDetonateAction(user, centre, radius, static_cast<short>(attackId), &item, nullptr));
    }
}

void VisitConsumableWorld::Throw(CActor& actor, IItemImpl& item, int direction) {
    Push(new CThrowAction(&actor, &item, actor.GetCellPosition(), direction, CThrowAction::kDefaultRange));
}

void VisitConsumableWorld::RemoveShopKeeper(const IGameObj& keeper) {
    if (population_ != nullptr) {
        population_->GetShop().RemoveKeeper(keeper);
    }
}

std::vector<FloorEnemyRow> VisitConsumableWorld::FloorEnemies() const {
    std::vector<FloorEnemyRow> rows;
    // Needs the dungeon's resources to exist. The rows keep the package's order, and a floor
    // without enemies gives an empty list.
    for (const EnemyRow& enemy : dungeon_.GetResources()->GetPackage().GetFloorDesc().enemies) {
        rows.push_back({enemy.type, enemy.rank, enemy.level, enemy.weight});
    }
    return rows;
}

int VisitConsumableWorld::BarredEnemyType() const {
    return dungeon_.GetRecord().eradicated_type;
}

bool VisitConsumableWorld::IsOnGuardDuty(const CActor& actor) const {
    // The leading :: picks the free function; without it this member would call itself without
    // end.
    return ::IsOnGuardDuty(actor);
}
