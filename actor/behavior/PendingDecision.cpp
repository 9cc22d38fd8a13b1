/*
 * Gives IActorImpl an AttackStep that does nothing and answers false.
 */
#include "actor/behavior/ActorImpl.h"

bool IActorImpl::AttackStep() {
    return false;
}
