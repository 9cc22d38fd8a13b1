/*
 * Holds replaced actor parts in three lists, one for each kind, until they can be deleted
 * together. Retiring moves ownership into a list and ignores null, so callers may pass an empty
 * part.
 */
#include "actor/ActorParts.h"

#include <vector>

#include "actor/battle/AttackMethod.h"

namespace {

std::vector<std::unique_ptr<IActorController>> retiredControllers;
std::vector<std::unique_ptr<IActorBehavior>> retiredBehaviors;
std::vector<std::unique_ptr<CAttackMethod>> retiredMethods;

}  // namespace

void RetireActorPart(std::unique_ptr<IActorController> controller) {
    if (controller != nullptr) {
        retiredControllers.push_back(std::move(controller));
    }
}

void RetireActorPart(std::unique_ptr<IActorBehavior> behavior) {
    if (behavior != nullptr) {
        retiredBehaviors.push_back(std::move(behavior));
    }
}

void RetireActorPart(std::unique_ptr<CAttackMethod> method) {
    if (method != nullptr) {
        retiredMethods.push_back(std::move(method));
    }
}

// Destroys the parts at once, so no queued action may still hold a pointer to one when this is
// called.
void FreeRetiredActorParts() {
    retiredControllers.clear();
    retiredBehaviors.clear();
    retiredMethods.clear();
}

int CountRetiredActorParts() {
    return static_cast<int>(retiredControllers.size() + retiredBehaviors.size() + retiredMethods.size());
}
