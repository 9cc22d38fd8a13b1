/*
 * Wraps a push function in a reaction queue: every queued reaction becomes one newly allocated
 * action handed straight to it.
 */
#include "rules/landforms/LandformActions.h"

#include <utility>

#include "rules/action/CmdAction.h"

LandformReactionQueue QueueReactionsAsActions(std::function<void(CAction*)> push) {
    return [push = std::move(push)](IGameObj* who, ILandformImpl& behaviour, LandformReaction reaction) {
        push(new CCmdAction<ILandformImpl>(who, behaviour, reaction));
    };
}
