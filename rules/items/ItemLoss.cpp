/*
 * Works out what a taker may carry off: the unworn items of a bag, or one seal of an amulet turned
 * into an orb.
 */
#include "rules/items/ItemLoss.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"

std::vector<IItemImpl*> LooseBagItems(const CActor& actor) {
    std::vector<IItemImpl*> items;
    for (IItemImpl* item : actor.Inventory().Items()) {
        if (!item->HasFlag(ItemFlag::Equipped)) {
            items.push_back(item);
        }
    }
    return items;
}

IItemImpl* TakeSealAsOrb(CActor& partner) {
    IItemImpl* amulet = partner.Amulet();
    CDungeonItemManager* manager = GetDungeonItemManager();
    if (amulet == nullptr || amulet->Seals().empty() || manager == nullptr) {
        return nullptr;
    }
    // The size is not zero here, and the remainder keeps the position in range: with three seals a
    // draw of 7 gives position 1.
    const auto position = static_cast<int>(GetActorWorld().GetRandom().Next() % amulet->Seals().size());
    // A seal's number is also the kind of its orb.
    IItemImpl* orb =
        manager->CreateItem(eItemCategory::Orb, amulet->Seals()[static_cast<std::size_t>(position)]);
    if (orb != nullptr) {
        amulet->RemoveSealAt(position);
    }
    return orb;
}
