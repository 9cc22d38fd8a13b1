/*
 * Keeps the current set of floor services, falling back to a static default while none is
 * installed.
 */
#include "rules/items/card/CardWorld.h"

#include "rules/action/Action.h"

namespace {

ICardWorld& DefaultWorld() {
    static ICardWorld world;
    return world;
}

ICardWorld* installed = nullptr;

}  // namespace

void ICardWorld::Push(CAction* action) {
    // Push owns the action, so dropping it means deleting it.
    delete action;
}

ICardWorld& GetCardWorld() {
    return installed != nullptr ? *installed : DefaultWorld();
}

void SetCardWorld(ICardWorld* world) {
    installed = world;
}
