// Where an item is: taking it out of its place, exchanging two items' places and equipping.

#include "item/carry/Inventory.h"
#include "item/model/ItemHolder.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemOwner.h"
#include "script/enums/ItemEnums.h"

// Changes only the item's side; the holder's own list is not touched, so the caller must keep the
// two in step.
void IItemImpl::SetPlace(ItemLocation location, ItemHolder* owner) {
    location_ = location;
    owner_ = owner;
}

IItemOwner* IItemImpl::OwnerActor() const {
    if (location_ != ItemLocation::Bag) {
        return nullptr;
    }
    const auto* bag = dynamic_cast<const CInventory*>(owner_);
    return bag == nullptr ? nullptr : &bag->Actor();
}

// Unequip runs first because it needs the Bag location and the owner to reach the actor. For
// Storage and Held the holder is not told; only the item's fields are cleared.
void IItemImpl::Detach() {
    switch (location_) {
        case ItemLocation::Bag:
            Unequip();
            [[fallthrough]];
        case ItemLocation::Floor:
        case ItemLocation::Container:
        case ItemLocation::StoredContainer:
            if (owner_ != nullptr) {
                owner_->GiveUp(*this);
            }
            break;
        default:
            break;
    }
    SetPlace(ItemLocation::None, nullptr);
}

int IItemImpl::PlaceIndex() const {
    return owner_ == nullptr ? -1 : owner_->IndexOf(*this);
}

// Without an owner or a valid position the item stays without a place, as when its partner in a
// swap lay nowhere.
void IItemImpl::TakePlaceOf(ItemLocation location, ItemHolder* owner, int position) {
    if (owner == nullptr || position < 0) {
        return;
    }
    switch (location) {
        case ItemLocation::Floor:
        case ItemLocation::Bag:
        case ItemLocation::Container:
            owner->PutAt(position, *this);
            break;
        default:
            break;
    }
}

void IItemImpl::SwapPlaces(IItemImpl& other) {
    // The comparison relies on the enum order: Storage, StoredContainer and Held are refused,
    // while None to Container may swap.
    if (location_ >= ItemLocation::Storage || other.location_ >= ItemLocation::Storage) {
        return;
    }
    Unequip();
    other.Unequip();
    // The positions are taken before either item moves, so that two items of one holder exchange
    // places whichever of them starts the swap.
    const ItemLocation myLocation = location_;
    ItemHolder* const myOwner = owner_;
    const int myPosition = PlaceIndex();
    const ItemLocation otherLocation = other.location_;
    ItemHolder* const otherOwner = other.owner_;
    const int otherPosition = other.PlaceIndex();
    // Both items are without a place before either is put down. With this item at bag index 2 and
    // the other at floor index 0, the other goes to index 2 and this one to the floor.
    SetPlace(ItemLocation::None, nullptr);
    other.SetPlace(ItemLocation::None, nullptr);
    other.TakePlaceOf(myLocation, myOwner, myPosition);
    TakePlaceOf(otherLocation, otherOwner, otherPosition);
}

// The flag is raised before the actor is called, so the actor's repeated Equip returns at the
// first test instead of recursing. An orb has no actor slot and gets only the flag.
void IItemImpl::Equip() {
    IItemOwner* actor = OwnerActor();
    if (actor == nullptr || HasFlag(ItemFlag::Equipped)) {
        return;
    }
    switch (category_) {
        case eItemCategory::Weapon:
            flags_ |= ItemFlag::Equipped;
            actor->EquipWeapon(*this);
            break;
        case eItemCategory::Shield:
            flags_ |= ItemFlag::Equipped;
            actor->EquipShield(*this);
            break;
        case eItemCategory::Amulet:
            flags_ |= ItemFlag::Equipped;
            actor->EquipAmulet(*this);
            break;
        case eItemCategory::Orb:
            flags_ |= ItemFlag::Equipped;
            break;
        default:
            break;
    }
}

void IItemImpl::Unequip() {
    if (location_ != ItemLocation::Bag || !HasFlag(ItemFlag::Equipped)) {
        return;
    }
    // Cleared before the actor is called, so that a nested Unequip of this item ends at once.
    flags_ &= ~ItemFlag::Equipped;
    IItemOwner* actor = OwnerActor();
    if (actor == nullptr) {
        return;
    }
    switch (category_) {
        case eItemCategory::Weapon:
            actor->UnequipWeapon();
            break;
        case eItemCategory::Shield:
            actor->UnequipShield();
            break;
        case eItemCategory::Amulet:
            // The piece in the slot may be another amulet, whose flag must then fall too; its own
            // Unequip finds the slot already empty and stops. TakeAmulet does not recompute the
            // status, so RecalcStats follows here.
            if (IItemImpl* worn = actor->TakeAmulet()) {
                worn->Unequip();
                actor->RecalcStats();
            }
            break;
        default:
            break;
    }
}
