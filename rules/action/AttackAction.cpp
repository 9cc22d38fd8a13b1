/*
 * Drives an attack method through Setup, Prepare and Execute during the push, with the action's
 * own command list as the place for its presentation.
 */
#include "rules/action/AttackAction.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "map/DungeonMap.h"
#include "world/DelayedMessageQueue.h"
#include "world/InstantMessage.h"

CAttackAction::CAttackAction(CActor* actor, IGameObj* target, CAttackMethod* method)
    : CPresentedAction(actor), actor_(actor), target_(target), method_(method) {}

bool CAttackAction::Execute() {
    if (method_ == nullptr || actor_ == nullptr) {
        return false;
    }
    ClearCommands();
    method_->Setup(actor_, target_, &Commands());
    method_->counter = counter_;
    if (!method_->Prepare()) {
        return false;
    }
    const bool shown = method_->IsShown();
    SetVisible(shown);
    // Stored before Execute, which either builds the presentation or applies the results at once.
    method_->shown = shown ? 1 : 0;
    method_->Execute();
    // An unseen attack has already taken effect; false only lets the queue drop the action.
    if (!shown) {
        return false;
    }
    const CDungeonMap* map = method_->GetMap();
    SendMessageNow(map != nullptr ? map->GetPlayer() : nullptr, MessageSpeedChanged);
    return true;
}
