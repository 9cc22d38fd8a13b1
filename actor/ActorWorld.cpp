/*
 * Keeps the one world that actors consult and the default behaviour of a plain floor. The pointer
 * starts at the plain floor and returns to it on null, so GetActorWorld can hand out a reference
 * at any time.
 */
#include "actor/ActorWorld.h"

#include "actor/Actor.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"

namespace {

IActorWorld plainFloor;
IActorWorld* installed = &plainFloor;

}  // namespace

bool IActorWorld::AnyPlayerSideActor(const std::function<bool(const CActor&)>& test) const {
    return AnyActor([&test](const CActor& actor) { return actor.IsPlayerSide() && test(actor); });
}

// The plain floor has nowhere to lay an item, so it is removed.
void IActorWorld::DropItem(IItemImpl& item, TaPoint) {
    if (CDungeonItemManager* items = GetDungeonItemManager()) {
        items->RemoveItem(&item, false);
    }
}

void IActorWorld::PlaceActor(CActor& actor, TaPoint cell) {
    actor.MoveTo(cell);
}

IActorWorld& GetActorWorld() {
    return *installed;
}

void SetActorWorld(IActorWorld* world) {
    installed = world != nullptr ? world : &plainFloor;
}
