/*
 * Keeps the one current set of service pointers, read through a getter and swapped by scope
 * objects. Each scope saves the set it replaces and puts it back at its end, so nested scopes have
 * to end in reverse order.
 */
#include "rules/behavior/BehaviorServices.h"

#include "rules/action/Action.h"

namespace {

BehaviorServices installed;

}  // namespace

const BehaviorServices& GetBehaviorServices() {
    return installed;
}

bool QueueBehaviorAction(CAction* action) {
    if (installed.actions == nullptr) {
        // The delete needs the complete class, which is why Action.h is included here.
        delete action;
        return false;
    }
    return installed.actions->PushAction(action);
}

ScopedBehaviorServices::ScopedBehaviorServices(const BehaviorServices& services) : previous_(installed) {
    installed = services;
}

ScopedBehaviorServices::~ScopedBehaviorServices() {
    installed = previous_;
}
