#pragma once
// What the item actions need of the dungeon run: where they push the actions they start
// themselves (a power item that flies to the player runs beside the drop that found it) and the
// run's heavy state, in which nothing lying on the floor can be picked up. The dungeon run
// installs its own; without one a started action is deleted unrun and the floor is not heavy.

#include <functional>

class CAction;
class CActor;
struct EventRecord;

struct ItemActionServices {
    // Takes ownership of the action and runs it in parallel; false when it was not taken.
    std::function<bool(CAction*)> pushParallel;
    // The run's state flag 0x20: items cannot be picked up.
    std::function<bool()> isHeavy;
    // Pushes the event action of the actor's object event (using or equipping an item, set by the
    // floor's scripts); false when none was pushed.
    std::function<bool(CActor&, const EventRecord&)> pushObjectEvent;
};

bool IsFloorHeavy();

// The services installed now; an empty set until one is installed.
ItemActionServices& GetItemActionServices();
// Pushes the action in parallel, or deletes it when no queue is installed or it is refused.
bool PushItemActionParallel(CAction* action);
// Pushes the actor's object event through the installed services; false without them.
bool PushItemObjectEvent(CActor& actor, const EventRecord& event);

// Installs a set for its lifetime and puts the previous one back at its end.
class ScopedItemActionServices {
public:
    explicit ScopedItemActionServices(ItemActionServices services);
    ScopedItemActionServices(const ScopedItemActionServices&) = delete;
    ScopedItemActionServices& operator=(const ScopedItemActionServices&) = delete;
    ~ScopedItemActionServices();

private:
    ItemActionServices previous_;
};
