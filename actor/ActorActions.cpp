/*
 * Keeps a borrowed pointer that is never null, so callers can use it unchecked.
 */
#include "actor/ActorActions.h"

namespace {

IActorActions noActions;
IActorActions* installed = &noActions;

}  // namespace

IActorActions& GetActorActions() {
    return *installed;
}

void SetActorActions(IActorActions* actions) {
    installed = actions != nullptr ? actions : &noActions;
}
