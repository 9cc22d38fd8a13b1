/*
 * Hands out the installed tag world, or a shared default one while none is installed.
 */
#include "item/kinds/tag/TagWorld.h"

#include "action/Action.h"
#include "action/item/DropItemAction.h"
#include "action/item/ItemActionServices.h"

namespace {

ITagWorld& PlainWorld() {
    static ITagWorld plain;
    return plain;
}

ITagWorld* installed = nullptr;

}  // namespace

// The default runs nothing but still takes ownership, so the caller must not use the action
// afterwards.
void ITagWorld::Push(CAction* action) {
    delete action;
}

void ITagWorld::Drop(TaPoint cell, IItemImpl& item) {
    PushItemActionParallel(new CDropItemAction(cell, &item, 0));
}

ITagWorld& GetTagWorld() {
    return installed != nullptr ? *installed : PlainWorld();
}

void SetTagWorld(ITagWorld* world) {
    installed = world;
}
