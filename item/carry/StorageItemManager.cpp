/*
 * Keeps the warehouse's items in two lists of plain pointers, the stacked entries and the
 * accessories set aside, while the item manager base owns the objects. An item comes in by leaving
 * its old place, passing from the dungeon item manager's ownership to the warehouse's and then
 * getting an entry; taking it out runs the same path backwards. An entry is one object with a
 * count, so taking from a stack makes a copy and only the last one gives up the object itself.
 * Each item's location and holder must agree with the list that names it, because storing, taking
 * out and loading choose their path by the location. Loading checks the section's size before it
 * clears anything, then places items from the entries first and the accessories second.
 */
#include "item/carry/StorageItemManager.h"

#include <algorithm>
#include <cstdio>

#include "item/carry/Inventory.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemOwner.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"

namespace {

// Amulets of a lower kind are not accessories: they can neither be set aside nor handed to a
// partner.
constexpr int kFirstAccessoryKind = 38;
constexpr std::uint16_t kUnknown = ItemFlag::Unidentified | ItemFlag::Unappraised;

// Two forms of one character share one accessory slot.
int AccessorySlotOf(int actorType) {
    // Type 11 becomes 19 and 19 stays 19, so both find the same pair. Pairs are stored and looked
    // up by this mapped value; a raw 11 in the list would never be found.
    return actorType == 11 ? 19 : actorType;
}

bool IsAccessory(const IItemImpl& item) {
    return item.Category() == eItemCategory::Amulet && item.Kind() >= kFirstAccessoryKind;
}

// The format must hold exactly one %s. A line longer than 255 bytes is cut to fit the buffer.
void LogLine(const char* format, const std::string& name) {
    const ItemServices& services = GetItemServices();
    if (services.log) {
        char line[256];
        std::snprintf(line, sizeof line, format, name.c_str());
        services.log(line);
    }
}

// Whether the section's counts fit the bytes left, so that a cut section is refused before the
// warehouse changes.
bool SectionFits(const Deserializer& in) {
    // A second reader walks the section, so the caller's position stays at its start for the real
    // read. The layout is a byte length with the item block, then two counts, each followed by 8
    // bytes per record.
    Deserializer probe(in.Data());
    probe.SetPosition(in.Position());
    const std::uint32_t block = probe.ReadU32();
    if (probe.Remaining() < std::size_t{block} + 4) {
        return false;
    }
    probe.SetPosition(probe.Position() + block);
    const std::uint32_t entries = probe.ReadU32();
    // Dividing first keeps the subtraction from going below zero. With 20 bytes left and 2
    // entries, 20 / 8 = 2 passes and 20 - 16 leaves the 4 bytes of the accessory count; 3 entries
    // are refused by the division.
    if (probe.Remaining() / 8 < entries || probe.Remaining() - std::size_t{entries} * 8 < 4) {
        return false;
    }
    probe.SetPosition(probe.Position() + entries * 8);
    const std::uint32_t accessories = probe.ReadU32();
    return probe.Remaining() / 8 >= accessories;
}

}  // namespace

StorageItemManager::~StorageItemManager() {
    Clear();
}

IItemImpl* StorageItemManager::AccessoryOf(int actorType) const {
    const int slot = AccessorySlotOf(actorType);
    for (const Accessory& pair : accessories_) {
        if (pair.actorType == slot) {
            return pair.item;
        }
    }
    return nullptr;
}

// Matches the very object, where FindEntry also accepts an equal one. Code that changes or removes
// an item's own entry needs this one.
StorageDatum* StorageItemManager::EntryOf(const IItemImpl& item) {
    for (StorageDatum& entry : entries_) {
        if (entry.item == &item) {
            return &entry;
        }
    }
    return nullptr;
}

StorageDatum* StorageItemManager::FindEntry(const IItemImpl& item) {
    for (StorageDatum& entry : entries_) {
        if (entry.item == &item || entry.item->Equals(item)) {
            return &entry;
        }
    }
    return nullptr;
}

// Expects an item that already has an owner and lies in no other place. The returned pointer stays
// valid while other entries come, go or are sorted, because a list does not move its elements.
StorageDatum* StorageItemManager::NewEntry(IItemImpl& item, std::uint32_t count) {
    item.SetPlace(ItemLocation::Storage, this);
    entries_.push_back({&item, count});
    return &entries_.back();
}

// Ownership passes straight from one manager to the other, and an item already owned here is left
// alone. Only this one object moves; a container's contents need AdoptContents as well.
void StorageItemManager::TakeOver(IItemImpl& item) {
    CDungeonItemManager* dungeon = GetDungeonItemManager();
    if (dungeon != nullptr && !Owns(item)) {
        Adopt(dungeon->Release(item));
    }
}

// The caller must have taken the item out of its entry, container or accessory pair first. Unlike
// TakeOver, this brings the contents along.
void StorageItemManager::HandBack(IItemImpl& item) {
    CDungeonItemManager* dungeon = GetDungeonItemManager();
    if (dungeon != nullptr && Owns(item)) {
        dungeon->Adopt(Release(item));
    }
    ReleaseContents(item);
}

// Walks containers inside containers to any depth. The items stay in their container's list; only
// their owner, location and flags change, so that a later TakeOut finds them as stored contents.
void StorageItemManager::AdoptContents(IItemImpl& container) {
    ItemContents* contents = container.Contents();
    if (contents == nullptr) {
        return;
    }
    for (IItemImpl* inside : contents->Items()) {
        TakeOver(*inside);
        inside->SetPlace(ItemLocation::StoredContainer, contents);
        inside->ClearFlags(kUnknown | ItemFlag::Frozen);
        inside->RefreshDisplayName();
        AdoptContents(*inside);
    }
}

void StorageItemManager::ReleaseContents(IItemImpl& container) {
    ItemContents* contents = container.Contents();
    CDungeonItemManager* dungeon = GetDungeonItemManager();
    if (contents == nullptr || dungeon == nullptr) {
        return;
    }
    for (IItemImpl* inside : contents->Items()) {
        if (Owns(*inside)) {
            dungeon->Adopt(Release(*inside));
        }
        // The location goes back to the ordinary container even for an item that was not owned
        // here, otherwise it would still count as lying in the warehouse.
        inside->SetPlace(ItemLocation::Container, contents);
        ReleaseContents(*inside);
    }
}

StorageDatum* StorageItemManager::AddItem(IItemImpl* item) {
    if (item == nullptr) {
        return nullptr;
    }
    if (item->Location() == ItemLocation::Storage) {
        return EntryOf(*item);
    }
    // An item inside a stored container is already in the warehouse. Nothing moves, and the caller
    // gets the entry of the outermost container.
    if (item->Location() == ItemLocation::StoredContainer) {
        IItemImpl& outer = OutermostHolder(*item);
        return outer.Location() == ItemLocation::Storage ? EntryOf(outer) : nullptr;
    }
    // A set-aside accessory is refused without being deleted, so null does not always mean that
    // the item is gone. ReturnToEntries is the way back into the entries.
    if (item->Location() == ItemLocation::Held && item->Owner() == this) {
        return nullptr;
    }
    // The call may give back another object, so everything below must use the returned pointer and
    // not the one passed in.
    item = MimicItem::Wrap(item);
    item->Unequip();
    item->ClearFlags(ItemFlag::Frozen);
    for (StorageDatum& entry : entries_) {
        if (entry.item == item) {
            return &entry;
        }
        // Joining a stack deletes the incoming object and raises the count: an entry of 998
        // becomes 999, and the next equal item passes it by. After this the caller's pointer is
        // dead and only the returned entry may be used.
        if (entry.count < kMaxCount && entry.item->Equals(*item)) {
            DeleteOwned(*item);
            ++entry.count;
            return &entry;
        }
    }
    // An item equal to an entry that holds 999 gets an entry of its own.
    if (entries_.size() >= kMaxEntries) {
        // The name is read before the delete, since the item does not exist afterwards.
        LogLine("倉庫がいっぱいなので%sは失われた", item->BuildDisplayName());
        DeleteOwned(*item);
        return nullptr;
    }
    // The item leaves its old holder before the owner changes and the new place is set; otherwise
    // the bag or container would go on listing an item that lies in storage.
    item->Detach();
    TakeOver(*item);
    StorageDatum* entry = NewEntry(*item, 1);
    item->ClearFlags(kUnknown);
    item->RefreshDisplayName();
    AdoptContents(*item);
    return entry;
}

// Each manager can delete only what it owns, so the owner decides which one is asked. Without a
// dungeon item manager an item from outside stays as it is.
void StorageItemManager::DeleteOwned(IItemImpl& item) {
    if (Owns(item)) {
        RemoveItem(&item);
    } else if (CDungeonItemManager* dungeon = GetDungeonItemManager()) {
        dungeon->RemoveItem(&item, false);
    }
}

StorageDatum* StorageItemManager::AddNewItem(int category, int kind, std::size_t keepFree) {
    switch (category) {
        case eItemCategory::Weapon:
        case eItemCategory::Shield:
        case eItemCategory::Amulet:
        case eItemCategory::Tag:
        case eItemCategory::Sukima:
            return nullptr;
        case eItemCategory::Other:
            if (kind == eOtherType::Money || kind == eOtherType::EndowedMoney || kind == eOtherType::Mimic) {
                return nullptr;
            }
            break;
        default:
            break;
    }
    constexpr std::uint16_t kNoStack = ItemFlag::Cursed | ItemFlag::Protected | ItemFlag::Frozen;
    for (StorageDatum& entry : entries_) {
        // The new item takes on whatever the entry's object is. Joining a cursed or frozen stack
        // would make it cursed or frozen too, so such entries are passed over.
        if (IsItemOf(*entry.item, category, kind) && entry.count < kMaxCount &&
            !entry.item->HasFlag(kNoStack) && !entry.item->HasHiddenEnemy()) {
            ++entry.count;
            return &entry;
        }
    }
    // With 2558 entries and a keepFree of 2 the sum is 2560 and no new entry is made; with a
    // keepFree of 1 it is. Joining an existing stack above needs no free entry and ignores
    // keepFree.
    if (entries_.size() + keepFree >= kMaxEntries) {
        return nullptr;
    }
    // The kind comes before the category here, the reverse of the dungeon item manager's
    // CreateItem used in TakeOut.
    IItemImpl* item = TryCreateItem(kind, category);
    return item == nullptr ? nullptr : NewEntry(*item, 1);
}

bool StorageItemManager::CanStore(const IItemImpl& item) const {
    if (entries_.size() < kMaxEntries) {
        return true;
    }
    if (item.HasHiddenEnemy()) {
        return false;
    }
    return std::any_of(entries_.begin(), entries_.end(), [&item](const StorageDatum& entry) {
        return entry.count < kMaxCount && entry.item->Equals(item);
    });
}

IItemImpl* StorageItemManager::TakeOut(IItemImpl* item) {
    CDungeonItemManager* dungeon = GetDungeonItemManager();
    if (item == nullptr || dungeon == nullptr) {
        return item;
    }
    if (item->Location() == ItemLocation::Storage) {
        StorageDatum* entry = EntryOf(*item);
        if (entry == nullptr) {
            return nullptr;
        }
        // From a count of 3 the entry keeps 2 and the caller gets a copy with copied contents.
        // From a count of 1 the entry goes and the stored object itself is handed over, so the
        // result may or may not be the pointer passed in.
        if (--entry->count > 0) {
            IItemImpl* copy = dungeon->CreateItem(item->Category(), item->Kind());
            if (copy != nullptr) {
                copy->CopyFrom(*item);
                dungeon->CopyContents(*copy, *item);
                copy->RefreshDisplayName();
            }
            return copy;
        }
        entries_.remove_if([item](const StorageDatum& datum) { return datum.item == item; });
        item->Detach();
        HandBack(*item);
        return item;
    }
    // An item in a stored container has no entry or count of its own, so it always leaves as the
    // object itself.
    if (item->Location() == ItemLocation::StoredContainer) {
        item->Detach();
        HandBack(*item);
        return item;
    }
    if (item->Location() == ItemLocation::Held && item->Owner() == this) {
        return nullptr;
    }
    return item;
}

// Takes one off a stack, or deletes the object when it was the last. The entry and accessory pair
// go before the object does, so that neither list keeps a pointer to a deleted item.
void StorageItemManager::RemoveItem(IItemImpl* item) {
    if (item == nullptr) {
        return;
    }
    if (StorageDatum* entry = EntryOf(*item); entry != nullptr && entry->count > 1) {
        --entry->count;
        return;
    }
    entries_.remove_if([item](const StorageDatum& datum) { return datum.item == item; });
    DropAccessoryPair(*item);
    if (!Owns(*item)) {
        return;
    }
    if (ItemContents* contents = item->Contents()) {
        while (IItemImpl* inside = contents->Back()) {
            const std::size_t before = contents->Items().size();
            RemoveItem(inside);
            // RemoveItem leaves an item that the warehouse does not own in its container. Taking
            // it out by hand makes the list shorter on each pass, without which the loop would
            // never end.
            if (contents->Items().size() == before) {
                contents->TakeAt(static_cast<int>(before) - 1);
            }
        }
    }
    item->Detach();
    // The released ownership is not kept, which deletes the object. Nothing may touch the item
    // after this line.
    Release(*item);
}

// Looks through every owned item and not just the entries. A set-aside accessory therefore counts
// too, even when contents are left out.
bool StorageItemManager::HasItem(int category, int kind, bool includeContents) const {
    return std::any_of(Items().begin(), Items().end(), [=](const auto& item) {
        return IsItemOf(*item, category, kind) &&
               (includeContents || item->Location() != ItemLocation::StoredContainer);
    });
}

void StorageItemManager::DropAccessoryPair(const IItemImpl& item) {
    accessories_.remove_if([&item](const Accessory& pair) { return pair.item == &item; });
}

// The caller must empty the slot first: the pair is added without a check, and AccessoryOf finds
// only the first pair of a slot.
void StorageItemManager::SetAsideFor(int actorType, IItemImpl& item) {
    accessories_.push_back({AccessorySlotOf(actorType), &item});
    item.SetPlace(ItemLocation::Held, this);
    item.ClearFlags(kUnknown | ItemFlag::Frozen);
    if (CDungeonItemManager* dungeon = GetDungeonItemManager()) {
        dungeon->IdentifyKind(item.Category(), item.Kind());
    }
    item.RefreshDisplayName();
}

void StorageItemManager::ReturnToEntries(IItemImpl& accessory) {
    DropAccessoryPair(accessory);
    accessory.SetPlace(ItemLocation::None, nullptr);
    for (StorageDatum& entry : entries_) {
        if (entry.count < kMaxCount && entry.item->Equals(accessory)) {
            ++entry.count;
            // The stack's count now stands for the accessory, so its object is deleted, and so it
            // is below when all entries are taken. Callers must not use the accessory after this
            // method.
            Release(accessory);
            return;
        }
    }
    if (entries_.size() < kMaxEntries) {
        NewEntry(accessory, 1);
        return;
    }
    Release(accessory);
}

// Moves the amulet that the actor wears into the actor type's slot; the one set aside before goes
// back to the entries. False, with nothing changed, when no accessory is worn or the actor does
// not own it.
bool StorageItemManager::ReturnAccessory(IItemOwner& actor) {
    IItemImpl* worn = actor.Amulet();
    if (worn == nullptr || !IsAccessory(*worn) || worn->OwnerActor() != &actor) {
        return false;
    }
    if (IItemImpl* previous = AccessoryOf(actor.ActorType())) {
        ReturnToEntries(*previous);
    }
    actor.TakeAmulet();
    worn->Unequip();
    actor.RecalcStats();
    worn->Detach();
    TakeOver(*worn);
    SetAsideFor(actor.ActorType(), *worn);
    return true;
}

bool StorageItemManager::GiveAccessory(IItemOwner& actor) {
    IItemImpl* accessory = AccessoryOf(actor.ActorType());
    // With a full bag the accessory stays set aside.
    if (accessory == nullptr || actor.Inventory().IsFull()) {
        return false;
    }
    // The pair and place are cleared before the hand-over, so the accessory is never in the bag
    // and set aside at once. The full bag was ruled out above, because from here on there is no
    // way back.
    DropAccessoryPair(*accessory);
    accessory->SetPlace(ItemLocation::None, nullptr);
    HandBack(*accessory);
    actor.Inventory().AddItem(accessory);
    if (actor.Amulet() != accessory) {
        // The amulet worn until now is only unequipped and keeps its place; it must come off
        // before the accessory goes on.
        if (IItemImpl* current = actor.Amulet()) {
            current->Unequip();
        }
        accessory->Equip();
        actor.RecalcStats();
    }
    return true;
}

// Sets an item aside without an actor at hand. A null item just empties the slot, and an item that
// is already there is returned unchanged. The result may be a copy, so callers must go on with the
// returned pointer.
IItemImpl* StorageItemManager::KeepAccessory(int actorType, IItemImpl* item) {
    if (item != nullptr && !IsAccessory(*item)) {
        return nullptr;
    }
    IItemImpl* previous = AccessoryOf(actorType);
    if (previous != nullptr && previous == item) {
        return item;
    }
    if (previous != nullptr) {
        ReturnToEntries(*previous);
    }
    if (item == nullptr) {
        return nullptr;
    }
    if (item->Location() == ItemLocation::Storage) {
        StorageDatum* entry = EntryOf(*item);
        if (entry != nullptr && entry->count > 1) {
            --entry->count;
            IItemImpl* copy = TryCreateItem(item->Kind(), item->Category());
            if (copy == nullptr) {
                // Without a copy the stack gets its count back, so a failed creation loses no
                // item.
                ++entry->count;
                return nullptr;
            }
            copy->CopyFrom(*item);
            item = copy;
        } else {
            entries_.remove_if([item](const StorageDatum& datum) { return datum.item == item; });
        }
    } else {
        const bool stored = item->Location() == ItemLocation::StoredContainer;
        item->Detach();
        if (!stored) {
            TakeOver(*item);
        }
    }
    SetAsideFor(actorType, *item);
    return item;
}

bool StorageItemManager::CompareEntries(const StorageDatum& a, const StorageDatum& b) {
    const bool aNegative = a.item->Category() < 0;
    const bool bNegative = b.item->Category() < 0;
    if (aNegative != bNegative) {
        // If only a is negative this gives false and a goes last; if only b is, a goes first. Two
        // negative categories are still ordered by number below, -3 before -1.
        return bNegative;
    }
    if (a.item->Category() != b.item->Category()) {
        return a.item->Category() < b.item->Category();
    }
    if (a.item->Kind() != b.item->Kind()) {
        return a.item->Kind() < b.item->Kind();
    }
    // std::string compares its bytes as unsigned characters.
    return a.item->GetDisplayName() < b.item->GetDisplayName();
}

void StorageItemManager::Clear() {
    // Both lists hold plain pointers to the owned items, so they are emptied before DeleteAll
    // makes those pointers dangle.
    entries_.clear();
    accessories_.clear();
    DeleteAll();
}

// The order of item list, entries and accessories is the one that SectionFits and Deserialize
// expect. Entries and pairs name their items by serial number, so the item list has to come first.
void StorageItemManager::Serialize(Serializer& out) const {
    WriteItemList(out);
    out.WriteU32(static_cast<std::uint32_t>(entries_.size()));
    for (const StorageDatum& entry : entries_) {
        out.WriteU32(static_cast<std::uint32_t>(entry.item->SerialId()));
        out.WriteU32(entry.count);
    }
    out.WriteU32(static_cast<std::uint32_t>(accessories_.size()));
    for (const Accessory& pair : accessories_) {
        out.WriteU32(static_cast<std::uint32_t>(pair.actorType));
        out.WriteU32(static_cast<std::uint32_t>(pair.item->SerialId()));
    }
}

bool StorageItemManager::Deserialize(Deserializer& in) {
    if (in.AtEnd()) {
        // A progress save of an earlier build ends before the warehouse: it is empty.
        Clear();
        return true;
    }
    // A section that does not fit returns false while the present items are still untouched; from
    // Clear on the old contents are gone.
    if (!SectionFits(in)) {
        return false;
    }
    Clear();
    ReadItemList(in);
    CDungeonItemManager* dungeon = GetDungeonItemManager();
    for (const auto& item : Items()) {
        item->Relink(true);
        item->ClearFlags(kUnknown);
        if (dungeon != nullptr && item->Location() != ItemLocation::Storage &&
            item->Location() != ItemLocation::StoredContainer) {
            dungeon->IdentifyKind(item->Category(), item->Kind());
        }
        item->RefreshDisplayName();
    }
    const std::vector<IItemImpl*> bySerial = IndexBySerial();
    // Entries are read first, so an item named in both lists ends up as an entry. The purge has to
    // wait for both, since until then an accessory still lies nowhere.
    ReadEntries(in, bySerial);
    ReadAccessories(in, bySerial);
    PurgeOrphans();
    return true;
}

void StorageItemManager::ReadEntries(Deserializer& in, const std::vector<IItemImpl*>& bySerial) {
    const std::uint32_t count = in.ReadCount(8);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto serial = static_cast<std::int32_t>(in.ReadU32());
        const std::uint32_t stored = in.ReadU32();
        IItemImpl* item = Lookup(bySerial, serial);
        // An unknown item, an empty entry or an item placed twice is skipped.
        if (item == nullptr || stored == 0 || item->Location() != ItemLocation::None) {
            continue;
        }
        const std::uint32_t capped = std::min(stored, kMaxCount);
        // The reset can make the item equal to an entry read earlier, and then the counts join:
        // 990 and 20 give 999. The merged object gets no place and is left to the purge.
        if (item->HasHiddenEnemy() && !IsItemOf(*item, eItemCategory::Other, eOtherType::Mimic)) {
            item->ResetExtra();
            if (StorageDatum* equal = FindEntry(*item)) {
                equal->count = std::min(equal->count + capped, kMaxCount);
                continue;
            }
        }
        NewEntry(*item, capped);
    }
}

void StorageItemManager::ReadAccessories(Deserializer& in, const std::vector<IItemImpl*>& bySerial) {
    const std::uint32_t count = in.ReadCount(8);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto actorType = static_cast<int>(in.ReadU32());
        IItemImpl* item = Lookup(bySerial, static_cast<std::int32_t>(in.ReadU32()));
        // An item that an entry or an earlier pair has already placed is skipped, so no object
        // lies in two places.
        if (item != nullptr && item->Location() == ItemLocation::None) {
            accessories_.push_back({AccessorySlotOf(actorType), item});
            item->SetPlace(ItemLocation::Held, this);
        }
    }
}
