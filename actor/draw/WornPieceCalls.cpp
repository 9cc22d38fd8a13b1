/*
 * Wraps one overlay switch of the actor as a deferred command, run at time 0 to hide and at `time`
 * to show.
 */
#include "actor/draw/WornPieceCalls.h"

#include "actor/Actor.h"
#include "command/CallCommand.h"

ICommand* HideWornPieces(CActor& actor) {
    return new CCmdCallFunction(
        RunnableMethod<CActor, bool>::Create(&actor, &CActor::SetEquipmentOverlay, false), 0);
}

ICommand* ShowWornPiecesAt(CActor& actor, float time) {
    return new CCmdCallFunction(
        RunnableMethod<CActor, bool>::Create(&actor, &CActor::SetEquipmentOverlay, true), time);
}
