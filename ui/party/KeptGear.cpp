/*
 * Swaps the accessory the warehouse keeps for a character and seals skills into it. Both calls
 * check the item first, so one refused there leaves the stacks as they were.
 */
#include "ui/party/KeptGear.h"

#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "ui/party/PartnerGear.h"

namespace kept_gear {

bool ChangeKeptAccessory(StorageItemManager& storage, int type, IItemImpl& chosen) {
    if (!partner_gear::IsAccessory(&chosen)) {
        return false;
    }
    // Compared by address: another accessory of the same kind still counts as a change.
    if (storage.AccessoryOf(type) == &chosen) {
        storage.KeepAccessory(type, nullptr);
        return true;
    }
    return storage.KeepAccessory(type, &chosen) != nullptr;
}

bool AttachKeptSkill(StorageItemManager& storage, int type, IItemImpl& orb) {
    IItemImpl* accessory = storage.AccessoryOf(type);
    // CanAddSeal is asked before TakeOut, since a piece must not leave its stack for an accessory
    // that refuses it.
    if (!partner_gear::IsSkillOrb(&orb) || accessory == nullptr || !accessory->CanAddSeal(orb.Kind())) {
        return false;
    }
    // A warehouse stack gives one piece, a copy while more remain: that piece is the one used up.
    const bool stored =
        orb.Location() == ItemLocation::Storage || orb.Location() == ItemLocation::StoredContainer;
    IItemImpl* piece = stored ? storage.TakeOut(&orb) : &orb;
    if (piece == nullptr || !accessory->AddSeal(piece->Kind())) {
        return false;
    }
    // The seal took only the orb's kind, so the piece itself can go.
    if (CDungeonItemManager* items = GetDungeonItemManager()) {
        items->RemoveItem(piece, false);
    }
    return true;
}

}  // namespace kept_gear
