/*
 * Keeps the carried items as an ordered list of plain pointers, while the dungeon item manager
 * creates the items, finds them by serial number and deletes them. A carried item is recorded
 * twice, as a pointer in the list and as a place in the item that points back to the bag, so code
 * that changes one side has to see to the other. Questions about kinds, orbs and unpaid goods also
 * go down through containers to any depth. Loading needs the manager to hold its items already,
 * because a saved bag is a list of serial numbers.
 */
#include "item/carry/Inventory.h"

#include <algorithm>

#include "item/carry/ItemOrder.h"
#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

// Reads the saved list of serial numbers; false for a list cut short or longer than a bag holds.
bool ReadSerials(Deserializer& in, std::vector<std::uint32_t>& serials) {
    if (in.Remaining() < 4) {
        return false;
    }
    const std::uint32_t count = in.ReadU32();
    // The count is checked against the capacity before it is used for a size, so a damaged count
    // cannot cause a huge resize. A count of 3 needs 12 more bytes.
    if (count > CInventory::kCapacity || in.Remaining() < 4 * std::size_t{count}) {
        return false;
    }
    serials.resize(count);
    for (std::uint32_t& serial : serials) {
        serial = in.ReadU32();
    }
    return true;
}

// Takes a copy, because sorting the caller's list would lose the saved bag order.
bool HasRepeats(std::vector<std::uint32_t> serials) {
    std::sort(serials.begin(), serials.end());
    return std::adjacent_find(serials.begin(), serials.end()) != serials.end();
}

// A negative kind accepts every kind of the category; the category itself must be equal.
bool Matches(const IItemImpl& item, int category, int kind) {
    return item.Category() == category && (kind < 0 || item.Kind() == kind);
}

// Leaves out the item itself, which callers test separately. A container with one match and an
// inner container with two more gives 3.
int CountInside(const IItemImpl& item, int category, int kind) {
    const ItemContents* contents = item.Contents();
    if (contents == nullptr) {
        return 0;
    }
    int count = 0;
    for (const IItemImpl* inside : contents->Items()) {
        count += (Matches(*inside, category, kind) ? 1 : 0) + CountInside(*inside, category, kind);
    }
    return count;
}

// The orb itself, a seal of it on the item, or either inside the item at any depth.
bool ItemCarriesOrb(const IItemImpl& item, int orb) {
    // One number serves both as the seal index and as the kind within the orb category.
    if (item.HasSeal(orb) || item.HasEffectiveSeal(orb) || IsItemOf(item, eItemCategory::Orb, orb)) {
        return true;
    }
    const ItemContents* contents = item.Contents();
    return contents != nullptr &&
           std::any_of(contents->Items().begin(), contents->Items().end(),
                       [orb](const IItemImpl* inside) { return ItemCarriesOrb(*inside, orb); });
}

// The kinds in bag order, each container followed by the matching items inside it.
void CollectOfKind(const IItemImpl& item, int category, int kind, std::vector<IItemImpl*>& out) {
    if (const ItemContents* contents = item.Contents()) {
        for (IItemImpl* inside : contents->Items()) {
            if (IsItemOf(*inside, category, kind)) {
                out.push_back(inside);
            }
            CollectOfKind(*inside, category, kind, out);
        }
    }
}

void CollectUnpaidInside(IItemImpl& item, std::vector<IItemImpl*>& out) {
    if (ItemContents* contents = item.Contents()) {
        for (IItemImpl* inside : contents->Items()) {
            if (inside->IsForSale()) {
                out.push_back(inside);
            }
            CollectUnpaidInside(*inside, out);
        }
    }
}

// Does nothing without a manager, so the item then stays in existence.
void Delete(IItemImpl* item, bool keepRestoration) {
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(item, keepRestoration);
    }
}

void ChargeToShop(const IItemImpl& item) {
    const ItemServices& services = GetItemServices();
    const int price = item.GetBuyPrice();
    if (item.IsForSale() && services.addShopDebt && price != 0) {
        services.addShopDebt(price);
    }
}

}  // namespace

// The items outlive the bag: they are only unlinked, so that none keeps a pointer to a destroyed
// holder.
CInventory::~CInventory() {
    for (IItemImpl* item : items_) {
        item->SetPlace(ItemLocation::None, nullptr);
    }
}

// Sets both sides of the link, but neither checks for room nor takes the item out of an earlier
// place.
void CInventory::Append(IItemImpl& item) {
    items_.push_back(&item);
    item.SetPlace(ItemLocation::Bag, this);
}

IItemImpl* CInventory::AddNewItem(int kind, int category) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    IItemImpl* item = manager == nullptr ? nullptr : manager->CreateItem(category, kind);
    if (item == nullptr) {
        return nullptr;
    }
    // The item already exists at this point, so a full bag has to have it removed again.
    if (IsFull()) {
        manager->RemoveItem(item, false);
        return nullptr;
    }
    item->Detach();
    Append(*item);
    return item;
}

// Returns null when the item is refused, and then leaves it untouched in its old place.
IItemImpl* CInventory::AddItem(IItemImpl* item) {
    if (item == nullptr || IsFull()) {
        return nullptr;
    }
    item->Detach();
    Append(*item);
    return item;
}

// Hands the item back even when it was not in this bag, so the result does not tell whether
// anything was removed. The item is not deleted.
IItemImpl* CInventory::Remove(IItemImpl* item) {
    if (item == nullptr || IndexOf(*item) < 0) {
        return item;
    }
    item->Unequip();
    item->SetPlace(ItemLocation::None, nullptr);
    GiveUp(*item);
    return item;
}

void CInventory::DeleteAt(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    IItemImpl* item = items_[index];
    // Taken out first, so that the list holds no pointer to a deleted item.
    Remove(item);
    Delete(item, true);
}

void CInventory::Clear() {
    std::vector<IItemImpl*> items;
    // The bag is emptied before the first deletion, so a GiveUp call made during one finds nothing
    // to erase and cannot disturb this loop.
    items.swap(items_);
    for (IItemImpl* item : items) {
        item->SetPlace(ItemLocation::None, nullptr);
        Delete(item, true);
    }
}

void CInventory::Save(Serializer& out) const {
    out.WriteU32(static_cast<std::uint32_t>(items_.size()));
    for (const IItemImpl* item : items_) {
        out.WriteU32(static_cast<std::uint32_t>(item->SerialId()));
    }
}

// The old items are unlinked, not deleted, and the bag is emptied before anything is read, so a
// failed load leaves it empty.
bool CInventory::Load(Deserializer& in) {
    for (IItemImpl* item : items_) {
        item->SetPlace(ItemLocation::None, nullptr);
    }
    items_.clear();
    std::vector<std::uint32_t> serials;
    if (!ReadSerials(in, serials) || HasRepeats(serials)) {
        return false;
    }
    const CDungeonItemManager* manager = GetDungeonItemManager();
    for (const std::uint32_t serial : serials) {
        // A serial with the top bit set would turn negative in the signed lookup, so it counts as
        // not found.
        IItemImpl* item = (serial & 0x80000000u) != 0 || manager == nullptr
                              ? nullptr
                              : manager->FindBySerial(static_cast<std::int32_t>(serial));
        // Unknown serials and items that already have a place are passed over without failing the
        // load, so an item cannot end up in two places.
        if (item != nullptr && item->Location() == ItemLocation::None) {
            Append(*item);
        }
    }
    return true;
}

bool CInventory::HasItem(int category, int kind, bool searchContainers, int rank) const {
    // A negative category asks whether the bag holds anything at all; the other arguments are then
    // ignored.
    if (category < 0) {
        return !items_.empty();
    }
    return std::any_of(items_.begin(), items_.end(), [=](const IItemImpl* item) {
        if (Matches(*item, category, kind)) {
            const auto* equipment = dynamic_cast<const CEquipmentImpl*>(item);
            // With a rank given, only equipment of exactly that rank matches.
            if (rank < 0 || (equipment != nullptr && equipment->Rank() == rank)) {
                return true;
            }
        }
        // Items inside containers are matched by category and kind alone, whatever the rank asked
        // for.
        return searchContainers && CountInside(*item, category, kind) > 0;
    });
}

int CInventory::CountItems(int category, int kind) const {
    int count = 0;
    for (const IItemImpl* item : items_) {
        count += (Matches(*item, category, kind) ? 1 : 0) + CountInside(*item, category, kind);
    }
    return count;
}

void CInventory::DeleteItemsOfKind(int category, int kind, int count) {
    std::vector<IItemImpl*> found;
    for (IItemImpl* item : items_) {
        if (IsItemOf(*item, category, kind)) {
            found.push_back(item);
        }
        CollectOfKind(*item, category, kind, found);
    }
    // Keeps the first finds in bag order: with 5 found and a count of 2, two are deleted; a
    // negative count deletes none.
    found.resize(std::min<std::size_t>(found.size(), static_cast<std::size_t>(std::max(count, 0))));
    for (IItemImpl* item : found) {
        Delete(item, false);
    }
}

bool CInventory::CarriesOrb(int orb) const {
    return std::any_of(items_.begin(), items_.end(),
                       [orb](const IItemImpl* item) { return ItemCarriesOrb(*item, orb); });
}

void CInventory::DiscardUnpaid() {
    // Collected first and deleted afterwards, so no list is changed while it is being walked. An
    // unpaid bag item goes as a whole, without its contents being listed.
    std::vector<IItemImpl*> unpaid;
    for (IItemImpl* item : items_) {
        if (item->IsForSale()) {
            unpaid.push_back(item);
        } else {
            CollectUnpaidInside(*item, unpaid);
        }
    }
    for (IItemImpl* item : unpaid) {
        item->Detach();
        Delete(item, false);
    }
}

IItemImpl* CInventory::ReplaceWith(IItemImpl& old, int category, int kind) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    const int position = IndexOf(old);
    // The new item is made before the old one is touched, so a failure leaves the bag as it was.
    // No room is needed, since the new item takes over the same slot.
    IItemImpl* made = manager == nullptr || position < 0 ? nullptr : manager->CreateItem(category, kind);
    if (made == nullptr) {
        return nullptr;
    }
    ChargeToShop(old);
    old.Unequip();
    old.SetPlace(ItemLocation::None, nullptr);
    items_[position] = made;
    made->SetPlace(ItemLocation::Bag, this);
    // The old item must not be used after this; callers read its kind beforehand.
    manager->RemoveItem(&old, false);
    return made;
}

bool CInventory::SoakInWater(IItemImpl& item) {
    return ReplaceWith(item, eItemCategory::Drug, eDrugType::NaturalWater) != nullptr;
}

bool CInventory::BakeItem(IItemImpl* item) {
    if (item == nullptr || !item->CanBake() || IndexOf(*item) < 0) {
        return false;
    }
    if (item->Category() == eItemCategory::Food) {
        const int kind = item->Kind();
        // Food already baked once, or junk, burns; other food becomes a baked waffle. A bamboo
        // shoot thus turns into a baked one and, if it can be baked again, into a burnt waffle.
        const bool burns = kind == eFoodType::BakedWaffle || kind == eFoodType::JunkWaffle ||
                           kind == eFoodType::BakedBambooShoot;
        return ReplaceWith(*item, eItemCategory::Food,
                           burns ? eFoodType::BurntWaffle : eFoodType::BakedWaffle) != nullptr;
    }
    if (IsItemOf(*item, eItemCategory::Other, eOtherType::BambooShoot)) {
        return ReplaceWith(*item, eItemCategory::Food, eFoodType::BakedBambooShoot) != nullptr;
    }
    return false;
}

bool CInventory::RotFood(IItemImpl* item) {
    if (item == nullptr || item->Category() != eItemCategory::Food || !item->CanRot() || IndexOf(*item) < 0) {
        return false;
    }
    // Food rots in two steps: a baked waffle becomes a mock waffle, and that a junk waffle.
    const int kind = item->Kind() == eFoodType::MockWaffle ? eFoodType::JunkWaffle : eFoodType::MockWaffle;
    return ReplaceWith(*item, eItemCategory::Food, kind) != nullptr;
}

bool CInventory::ThawAll() {
    bool thawed = false;
    for (IItemImpl* item : items_) {
        // Thaw stands before the "or", so that it still runs for the items after the first one
        // thawed.
        thawed = item->Thaw() || thawed;
    }
    return thawed;
}

void CInventory::ReturnAll() {
    StorageItemManager* storage = GetStorageItemManager();
    // Works from the back and looks at the list afresh each round; unpaid items, or all of them
    // when there is no storage, are deleted.
    while (!items_.empty()) {
        IItemImpl* item = items_.back();
        item->Unequip();
        items_.pop_back();
        item->SetPlace(ItemLocation::None, nullptr);
        if (item->IsForSale() || storage == nullptr) {
            Delete(item, false);
        } else {
            storage->AddItem(item);
        }
    }
}

void CInventory::StoreAllThatFit() {
    StorageItemManager* storage = GetStorageItemManager();
    if (storage == nullptr) {
        return;
    }
    // Walks a copy, because storing or deleting may take items out of the bag. Paid items the
    // storage cannot take stay carried.
    const std::vector<IItemImpl*> carried = items_;
    for (IItemImpl* item : carried) {
        if (item->IsForSale()) {
            item->Unequip();
            Delete(item, false);
        } else if (storage->CanStore(*item)) {
            storage->AddItem(item);
        }
    }
}

void CInventory::TakeAllOut(std::vector<IItemImpl*>& out) {
    for (IItemImpl* item : items_) {
        item->Unequip();
        // The items leave the list but still name this bag as their holder, until AddAll or
        // another move gives them a new place.
        item->SetPlace(ItemLocation::Held, this);
        out.push_back(item);
    }
    items_.clear();
}

// Appends in list order without checking for room, so the list must fit.
void CInventory::AddAll(std::vector<IItemImpl*>& list) {
    for (IItemImpl* item : list) {
        Append(*item);
    }
    list.clear();
}

bool CInventory::CompareForSort(const IItemImpl* a, const IItemImpl* b) {
    return CompareItemsByName(a, b);
}

void CInventory::SortByName() {
    // Stable, so items that compare equal keep their order.
    std::stable_sort(items_.begin(), items_.end(), CompareItemsByName);
}

// Changes the list only, not the item's place or equipped state. An item not in the list is
// ignored.
void CInventory::GiveUp(IItemImpl& item) {
    const auto found = std::find(items_.begin(), items_.end(), &item);
    if (found != items_.end()) {
        items_.erase(found);
    }
}

// Compares addresses, so another item of the same kind is not a match.
int CInventory::IndexOf(const IItemImpl& item) const {
    const auto found = std::find(items_.begin(), items_.end(), &item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

// Overwrites an existing slot and never lengthens the list. The displaced item is only unequipped:
// the caller must still hold it and settle its place.
void CInventory::PutAt(int position, IItemImpl& item) {
    if (position < 0 || position >= static_cast<int>(items_.size())) {
        return;
    }
    items_[position]->Unequip();
    items_[position] = &item;
    item.SetPlace(ItemLocation::Bag, this);
}

void CInventory::ProcessContents() {
    // A container may delete what it holds, never a bag item itself: the list stays valid.
    for (IItemImpl* item : items_) {
        item->ProcessContents();
    }
}

// The same test as HasItem for a loose list, without ranks; a negative category has no special
// meaning here.
bool ListHoldsItem(const std::vector<IItemImpl*>& items, int category, int kind, bool searchContainers) {
    return std::any_of(items.begin(), items.end(), [=](const IItemImpl* item) {
        return Matches(*item, category, kind) || (searchContainers && CountInside(*item, category, kind) > 0);
    });
}
