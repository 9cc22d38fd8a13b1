/*
 * Begin arms the action's command list, and Update plays it until the list reports itself
 * finished.
 */
#include "rules/action/Action.h"

CAction::CAction(IGameObj* actor) : actorId_(actor != nullptr ? actor->GetId() : -1), actor_(actor) {}

void CPresentedAction::Begin() {
    CAction::Begin();
    commands_.Arm();
}

bool CPresentedAction::Update(float dt) {
    commands_.Update(dt);
    return commands_.IsFinished();
}
