/*
 * Applies facing and location to a target.
 */
#include "command/PlacementCommands.h"

#include "command/CommandServices.h"

void CCmdSetDirection::Apply(IGameObj& target) {
    if (ICommandActors* actors = ActorsFor(&target)) {
        actors->SetFacing(target, direction_);
    }
}

void CCmdSetLocation::Apply(IGameObj& target) {
    float x = x_;
    float y = y_;
    // The anchor is read at apply time, so it must still exist then, and its movement up to that
    // moment counts.
    if (anchor_ != nullptr) {
        x += anchor_->GetPixelPosition()[0];
        y += anchor_->GetPixelPosition()[1];
    }
    target.SetPixelPosition(x, y);
}
