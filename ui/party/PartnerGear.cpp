/*
 * Moves accessories between a partner, the player's bag, the floor and other partners, and turns
 * skill orbs into seals. ChangeAccessory decides between taking off, trading and plain equipping;
 * in the last two cases the item is first brought to the partner and only then worn. Checks that
 * can refuse come before the moves they guard, so that a refusal leaves the gear as it was.
 */
#include "ui/party/PartnerGear.h"

#include "actor/Actor.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"

namespace partner_gear {
namespace {

// The partner of the floor that wears the accessory; null when none does.
CActor* WearerOf(const IItemImpl& accessory, std::span<CActor* const> party) {
    for (CActor* member : party) {
        if (member->GetEquipment(SlotAmulet) == &accessory) {
            return member;
        }
    }
    return nullptr;
}

// The amulet slot set to the item (the old one comes off) and the status recomputed.
void Wear(CActor& actor, IItemImpl* item) {
    actor.UnequipAmulet(false);
    actor.EquipAmulet(item, true);
}

Change TakeOff(CActor& player, CActor& partner, IItemImpl& worn) {
    // Checked before the accessory leaves its slot, because afterwards it would have nowhere to
    // go.
    if (player.Inventory().IsFull()) {
        return Change::PlayerBagFull;
    }
    partner.UnequipAmulet(false);
    player.Inventory().AddItem(&worn);
    // The status is recomputed last, when the slot is already empty.
    partner.RecalcStats();
    return Change::TakenOff;
}

// The chosen accessory trades places with the worn one; false for a place it cannot come from.
bool TradeWith(CActor& player, CActor& partner, IItemImpl& chosen, IItemImpl& worn,
               std::span<CActor* const> party) {
    // The bag case is a pure exchange, so it works with a full bag as well.
    if (chosen.Location() == ItemLocation::Bag && chosen.OwnerActor() == &player) {
        worn.SwapPlaces(chosen);
        return true;
    }
    if (chosen.Location() == ItemLocation::Floor) {
        // With a full bag the old accessory takes the chosen one's place on the floor; otherwise
        // it goes into the player's bag.
        if (player.Inventory().IsFull()) {
            worn.SwapPlaces(chosen);
        } else {
            player.Inventory().AddItem(&worn);
            partner.Inventory().AddItem(&chosen);
        }
        return true;
    }
    CActor* other = WearerOf(chosen, party);
    if (other == nullptr || other == &partner) {
        return false;
    }
    // Both slots are emptied before the items change places. The other partner puts on the old
    // accessory here, while the chosen one is put on by ChangeAccessory after the return.
    other->UnequipAmulet(false);
    partner.UnequipAmulet(false);
    worn.SwapPlaces(chosen);
    Wear(*other, &worn);
    return true;
}

}  // namespace

bool IsAccessory(const IItemImpl* item) {
    return item != nullptr && item->Category() == eItemCategory::Amulet &&
           item->Kind() >= kFirstAccessoryKind;
}

bool IsSkillOrb(const IItemImpl* item) {
    return item != nullptr && item->Category() == eItemCategory::Orb && item->Kind() >= kFirstSkillOrbKind;
}

bool IsOffered(const IItemImpl& item) {
    return !item.HasFlag(ItemFlag::Cursed) && !item.HasFlag(ItemFlag::Frozen);
}

Change ChangeAccessory(CActor& player, CActor& partner, IItemImpl& chosen, std::span<CActor* const> party) {
    // Items still in the warehouse are refused here, whether loose or inside a stored container.
    if (!IsAccessory(&chosen) || chosen.Location() == ItemLocation::Storage ||
        chosen.Location() == ItemLocation::StoredContainer) {
        return Change::Refused;
    }
    IItemImpl* worn = partner.GetEquipment(SlotAmulet);
    // Choosing the accessory already worn means taking it off, so callers need no separate
    // request.
    if (worn == &chosen) {
        return TakeOff(player, partner, chosen);
    }
    if (worn != nullptr) {
        if (!TradeWith(player, partner, chosen, *worn, party)) {
            return Change::Refused;
        }
    } else if (partner.Inventory().AddItem(&chosen) == nullptr) {
        return Change::Refused;
    }
    Wear(partner, &chosen);
    return Change::Equipped;
}

bool AttachSkill(CActor& partner, IItemImpl& orb) {
    IItemImpl* accessory = partner.GetEquipment(SlotAmulet);
    // AddSeal stands last because it is the test that changes something: it is reached only with a
    // real skill orb and a worn accessory.
    if (!IsSkillOrb(&orb) || accessory == nullptr || !accessory->AddSeal(orb.Kind())) {
        return false;
    }
    if (CDungeonItemManager* items = GetDungeonItemManager()) {
        items->RemoveItem(&orb, false);
    }
    partner.RecalcStats();
    return true;
}

int NextSealSlot(const IItemImpl* accessory, bool effectiveView) {
    if (accessory == nullptr || effectiveView) {
        return kNoSealSlot;
    }
    const int count = static_cast<int>(accessory->Seals().size());
    // With 2 seals and room for 3 the next slot is 2; with 3 of 3 there is none.
    return count < accessory->SealCapacity() ? count : kNoSealSlot;
}

}  // namespace partner_gear
