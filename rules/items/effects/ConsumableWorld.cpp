/*
 * Holds the one world object that item effects send their floor actions to, with a plain fallback.
 */
#include "rules/items/effects/ConsumableWorld.h"

#include "rules/action/Action.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"

namespace {

IConsumableWorld& PlainWorld() {
    static IConsumableWorld plain;
    return plain;
}

IConsumableWorld* installed = nullptr;

}  // namespace

void IConsumableWorld::Push(CAction* action) {
    // Ownership came with the call, so an action that will not run is deleted here.
    delete action;
}

void IConsumableWorld::Drop(TaPoint cell, IItemImpl& item) {
    PushItemActionParallel(new CDropItemAction(cell, &item, 0));
}

IConsumableWorld& GetConsumableWorld() {
    return installed != nullptr ? *installed : PlainWorld();
}

// The pointer is borrowed and must outlive its installation.
void SetConsumableWorld(IConsumableWorld* world) {
    installed = world;
}
