/*
 * Makes a level 1 half-phantom rise where the owner fell, through a chain of queued steps. OnDying
 * queues a first action, whose command queues a second, whose command in turn queues the spawn
 * itself, so each step starts only when the one before it has been run. The cell is fixed in the
 * first step and handed on through phantomCell_.
 */
#include "rules/character/Kestra.h"

#include <memory>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "map/DungeonMap.h"
#include "rules/action/CmdAction.h"
#include "rules/action/place/SpawnAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/TwoSwords.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kPhantomLevel = 1;

}  // namespace

void Kestra::SetupAttackMethods() {
    ClearAttackMethods();
    AddMethod(std::make_unique<TwoSwords>());
}

bool Kestra::OnDying(const DeadInfo&) {
    if (!IsImpaired()) {
        QueueBehaviorAction(new CCmdAction<Kestra>(&owner_, *this, &Kestra::StartPhantomSpawn));
    }
    return true;
}

bool Kestra::StartPhantomSpawn(CCommandController& commands, IGameObj*) {
    const TaPoint at = owner_.GetCellPosition();
    if (map_ == nullptr || map_->GetCell(at.x, at.y) == nullptr) {
        return false;
    }
    commands.Append(new CCmdCallFunction(
        RunnableMethod<Kestra, TaPoint>::Create(this, &Kestra::QueuePhantomSpawn, at), 0));
    return true;
}

void Kestra::QueuePhantomSpawn(TaPoint cell) {
    // Kept in a field because an action's operation receives only the commands and an object, with
    // no room for a cell.
    phantomCell_ = cell;
    QueueBehaviorAction(new CCmdAction<Kestra>(&owner_, *this, &Kestra::SpawnHalfPhantom));
}

bool Kestra::SpawnHalfPhantom(CCommandController& commands, IGameObj*) {
    commands.Append(new CCmdCallFunction(
        RunnableMethod<Kestra, TaPoint>::Create(this, &Kestra::RaiseHalfPhantom, phantomCell_), 0));
    return true;
}

void Kestra::RaiseHalfPhantom(TaPoint cell) {
    const int category = owner_.GetStatus().category;
    // A fallen Player's phantom is a Friend, not a second Player; every category besides these two
    // gives an Enemy.
    const bool partySide = category == eActorCategory::Player || category == eActorCategory::Friend;
    QueueBehaviorAction(new CSpawnAction(eActorType::Half,
                                         partySide ? eActorCategory::Friend : eActorCategory::Enemy,
                                         kPhantomLevel, cell, true));
    PostMessage("霊体が発生した！", false);
}
