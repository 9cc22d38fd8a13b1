/*
 * Keeps one process-wide set of callbacks and forwards the requests of the item actions to it.
 * Each forwarder tests its callback first, because calling an empty std::function throws.
 */
#include "rules/action/item/ItemActionServices.h"

#include <utility>

#include "rules/action/Action.h"

ItemActionServices& GetItemActionServices() {
    static ItemActionServices queue;
    return queue;
}

bool PushItemActionParallel(CAction* action) {
    const ItemActionServices& queue = GetItemActionServices();
    if (action == nullptr) {
        return false;
    }
    if (!queue.pushParallel) {
        // Nobody else will free the action in this case, so the caller's pointer is dead after
        // this return.
        delete action;
        return false;
    }
    return queue.pushParallel(action);
}

bool PushItemObjectEvent(CActor& actor, const EventRecord& event) {
    const ItemActionServices& services = GetItemActionServices();
    return services.pushObjectEvent && services.pushObjectEvent(actor, event);
}

bool IsFloorHeavy() {
    const ItemActionServices& services = GetItemActionServices();
    return services.isHeavy && services.isHeavy();
}

// The old set is moved out before the new one is moved in. Nested scopes must end in reverse
// order, or a set that is already out of use comes back.
ScopedItemActionServices::ScopedItemActionServices(ItemActionServices services)
    : previous_(std::move(GetItemActionServices())) {
    GetItemActionServices() = std::move(services);
}

ScopedItemActionServices::~ScopedItemActionServices() {
    GetItemActionServices() = std::move(previous_);
}
