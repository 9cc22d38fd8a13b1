#pragma once
// Where the item actions push the actions they start themselves (a power item that flies to the
// player runs beside the drop that found it). The dungeon run installs its action queue; without
// one such an action is deleted unrun.

#include <functional>

class CAction;

struct ItemActionQueue {
    // Takes ownership of the action and runs it in parallel; false when it was not taken.
    std::function<bool(CAction*)> pushParallel;
};

// The queue installed now; an empty one until one is installed.
ItemActionQueue& GetItemActionQueue();
// Pushes the action in parallel, or deletes it when no queue is installed or it is refused.
bool PushItemActionParallel(CAction* action);

// Installs a queue for its lifetime and puts the previous one back at its end.
class ScopedItemActionQueue {
public:
    explicit ScopedItemActionQueue(ItemActionQueue queue);
    ScopedItemActionQueue(const ScopedItemActionQueue&) = delete;
    ScopedItemActionQueue& operator=(const ScopedItemActionQueue&) = delete;
    ~ScopedItemActionQueue();

private:
    ItemActionQueue previous_;
};
