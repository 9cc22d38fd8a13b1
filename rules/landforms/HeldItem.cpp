/*
 * Owns at most one item for a landform and saves it by serial id, not by content. Hold and Release
 * change the item's place together with the pointer, so the item and its holder agree on who owns
 * it.
 */
#include "rules/landforms/HeldItem.h"

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "persist/Serializer.h"

LandformHeldItem::~LandformHeldItem() {
    // Released first, so the item no longer points at this holder while the manager removes it.
    if (IItemImpl* item = Release()) {
        if (CDungeonItemManager* items = GetDungeonItemManager()) {
            items->RemoveItem(item, false);
        }
    }
}

void LandformHeldItem::Hold(IItemImpl* item) {
    if (item == nullptr) {
        return;
    }
    item->SetPlace(ItemLocation::Held, this);
    item_ = item;
}

IItemImpl* LandformHeldItem::Release() {
    IItemImpl* item = item_;
    item_ = nullptr;
    if (item != nullptr) {
        item->SetPlace(ItemLocation::None, nullptr);
    }
    return item;
}

void LandformHeldItem::Serialize(Serializer& out) const {
    out.WriteU32(static_cast<std::uint32_t>(item_ == nullptr ? -1 : item_->SerialId()));
}

bool LandformHeldItem::Deserialize(Deserializer& in) {
    if (in.Remaining() < 4) {
        return false;
    }
    const auto serial = static_cast<std::int32_t>(in.ReadU32());
    const CDungeonItemManager* items = GetDungeonItemManager();
    IItemImpl* item = serial < 0 || items == nullptr ? nullptr : items->FindBySerial(serial);
    if (item != nullptr && item->Owner() == nullptr) {
        Hold(item);
    }
    // An id that finds nothing still counts as read, so loading goes on with an empty holder.
    return true;
}
