/*
 * Settles what is owed and removed when an item leaves play or leaves a container.
 */
#include "rules/action/item/ItemUpkeep.h"

#include "actor/ActorWorld.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/items/sukima/SukimaImpl.h"

void ChargeUnpaidWare(const IItemImpl& item) {
    // The sale mark stays on, unlike in ChargeWareOutsideShop, so calling this twice for one ware
    // charges it twice.
    if (item.IsForSale()) {
        ChargeShop(item.GetBuyPrice());
    }
}

void SpendContainerPlace(IItemImpl* container) {
    // The cast gives null for a null pointer too, so callers may pass an absent container.
    auto* box = dynamic_cast<CSukimaImpl*>(container);
    if (box == nullptr) {
        return;
    }
    box->ShrinkCapacity();
    if (box->IsForSale()) {
        ChargeShop(box->GetUseFee());
    }
}

IGameObj* FloorObjectOf(const IItemImpl& item) {
    return item.Location() == ItemLocation::Floor ? dynamic_cast<CItem*>(item.Owner()) : nullptr;
}

void RemoveFloorObject(IGameObj* object) {
    CDungeonMap* map = GetActorWorld().GetMap();
    // Without a map nothing is removed, not even from the object lists, which are reached through
    // the map.
    if (object == nullptr || map == nullptr) {
        return;
    }
    map->InactivateObject(*object);
    if (CGameObjManager* objects = map->GetServices().objects) {
        objects->RemoveObject(object);
    }
}

void RemoveItemFromPlay(IItemImpl& item) {
    // The floor object has to be found first, because the item must not be read once the manager
    // has removed it.
    IGameObj* object = FloorObjectOf(item);
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(&item, false);
    }
    RemoveFloorObject(object);
}
