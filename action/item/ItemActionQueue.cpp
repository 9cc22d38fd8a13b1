/*
 * Keeps one process-wide queue, empty until a scope installs another, through which item effects
 * start parallel actions.
 */
#include "action/item/ItemActionQueue.h"

#include <utility>

#include "action/Action.h"

ItemActionQueue& GetItemActionQueue() {
    static ItemActionQueue queue;
    return queue;
}

bool PushItemActionParallel(CAction* action) {
    const ItemActionQueue& queue = GetItemActionQueue();
    if (action == nullptr) {
        return false;
    }
    if (!queue.pushParallel) {
        delete action;
        return false;
    }
    return queue.pushParallel(action);
}

// The old queue is saved before the new one replaces it, so nested scopes must end in reverse
// order.
ScopedItemActionQueue::ScopedItemActionQueue(ItemActionQueue queue)
    : previous_(std::move(GetItemActionQueue())) {
    GetItemActionQueue() = std::move(queue);
}

ScopedItemActionQueue::~ScopedItemActionQueue() {
    GetItemActionQueue() = std::move(previous_);
}
