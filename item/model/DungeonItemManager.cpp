/*
 * Creates, tracks and deletes the items of play, and keeps their display names in step with the
 * identification table. New items are built by the factory, given their kind and only then adopted
 * into the live list; removal empties containers first and may divert a sealed item to storage.
 * Items set aside stay in the live list, while a pending entry serves as their holder until their
 * floor comes. Code that removes items while walking the live list therefore collects pointers
 * first.
 */
#include "item/model/DungeonItemManager.h"

#include <algorithm>

#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/equipment/OtherItems.h"
#include "item/equipment/PowerAndStair.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemFactory.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

// Relies on the order of ItemLocation: each value from Bag to Held counts as kept. Held is
// included, so items set aside survive the end of a floor.
bool IsKept(int location) {
    return location >= static_cast<int>(ItemLocation::Bag) &&
           location <= static_cast<int>(ItemLocation::Held);
}

bool ShouldGoToStorage(const IItemImpl& item, bool keepRestoration) {
    return keepRestoration && !item.IsForSale() && item.HasSeal(eOrbType::Restoration);
}

}  // namespace

CDungeonItemManager::CDungeonItemManager(Talos::Random::ITalosRandomGenerator& random)
    : random_(random), identification_(random) {
    BuildNameDictionary(names_);
}

// Members are destroyed before the base class, so items still pointing at pending entries must be
// released here, while those entries exist.
CDungeonItemManager::~CDungeonItemManager() {
    Clear();
}

IItemImpl* CDungeonItemManager::CreateItem(int category, int kind) {
    std::unique_ptr<IItemImpl> item = CreateItemImpl(category, kind);
    if (item == nullptr) {
        item = CreateItemImpl(eItemCategory::Other, eOtherType::Junk);
    }
    if (item == nullptr) {
        return nullptr;
    }
    // A negative category, or a kind the object refuses, discards the object and starts again with
    // Junk. Nothing has been adopted yet, so the rejected one is freed by its unique_ptr.
    if (category < 0 || !item->SetKind(kind, category)) {
        item = CreateItemImpl(eItemCategory::Other, eOtherType::Junk);
        if (item == nullptr || !item->SetKind(eOtherType::Junk, eItemCategory::Other)) {
            return nullptr;
        }
    }
    IItemImpl* created = Adopt(std::move(item));
    const ItemServices& services = GetItemServices();
    const std::uint32_t mask = services.unidentifiedCategories ? services.unidentifiedCategories() : 0;
    // Bit n of the mask stands for category n, so a mask of 4 marks category 2. Categories from 32
    // up are excluded because shifting a 32-bit value that far is undefined.
    if (created->Category() < 32 && (mask & (1u << created->Category())) != 0) {
        created->MarkUnidentified();
    }
    return created;
}

IItemImpl* CDungeonItemManager::CreateItemFromRecord(const ItemSpawnRow& record) {
    IItemImpl* item = CreateItem(record.category, record.kind);
    if (item == nullptr) {
        return nullptr;
    }
    const auto draw = [this, &record] { return random_.NextInt(record.low, record.high); };
    // Switches on the category of the item actually made, since CreateItem may have returned Junk
    // instead of the row's kind. The value is drawn only inside the cases that use it, so other
    // categories consume no random number.
    switch (item->Category()) {
        case eItemCategory::Weapon:
        case eItemCategory::Shield:
            if (auto* equipment = dynamic_cast<CEquipmentImpl*>(item)) {
                equipment->SetCorrection(draw());
            }
            break;
        case eItemCategory::Tag:
            item->AddCharges(draw());
            break;
        case eItemCategory::Sukima:
            if (ItemContents* contents = item->Contents()) {
                contents->SetCapacity(draw());
            }
            break;
        case eItemCategory::Other:
            if (auto* money = dynamic_cast<Money*>(item);
                money != nullptr && item->Kind() == eOtherType::Money) {
                money->SetAmount(draw());
                money->RefreshDisplayName();
            }
            break;
        case eItemCategory::Power:
            if (auto* power = dynamic_cast<CPowerImpl*>(item)) {
                power->SetAmount(draw());
            }
            break;
        default:
            break;
    }
    return item;
}

void CDungeonItemManager::Delete(IItemImpl& item, bool keepRestoration) {
    if (ItemContents* contents = item.Contents()) {
        // Empties from the back, with the count fixed beforehand, so the loop ends even if
        // RemoveItem ignores an item that is not in the live list. Each inner item is judged for
        // storage on its own seal.
        for (std::size_t n = contents->Items().size(); n > 0 && contents->Back() != nullptr; --n) {
            RemoveItem(contents->Back(), keepRestoration);
        }
    }
    item.Detach();
    StorageItemManager* storage = GetStorageItemManager();
    if (ShouldGoToStorage(item, keepRestoration) && storage != nullptr) {
        // The rescue costs one Restoration seal, taken off before the item is stored.
        item.RemoveSeal(eOrbType::Restoration);
        storage->AddItem(&item);
        return;
    }
    Release(item);
}

void CDungeonItemManager::RemoveItem(IItemImpl* item, bool keepRestoration) {
    // Null and items this manager does not own are ignored, so callers need no check of their own.
    if (item == nullptr || !Owns(*item)) {
        return;
    }
    Delete(*item, keepRestoration);
}

void CDungeonItemManager::CopyContents(IItemImpl& copy, const IItemImpl& source) {
    ItemContents* into = copy.Contents();
    const ItemContents* from = source.Contents();
    if (into == nullptr || from == nullptr) {
        return;
    }
    for (const IItemImpl* original : from->Items()) {
        IItemImpl* made = CreateItem(original->Category(), original->Kind());
        if (made == nullptr) {
            continue;
        }
        // A copy smaller than its source keeps no item outside its contents.
        if (!into->Insert(*made)) {
            // Passes false so that a Restoration seal cannot send a surplus copy to storage.
            RemoveItem(made, false);
            continue;
        }
        made->CopyFrom(*original);
        made->SetPlace(ItemLocation::Container, into);
        copy.RefreshDisplayName();
        // Recurses for containers inside containers; an item without contents returns at once.
        CopyContents(*made, *original);
    }
}

void CDungeonItemManager::Clear() {
    // Each pending item's place points at its list entry, so it is reset before the entries are
    // destroyed.
    for (PendingEntry& entry : pending_) {
        entry.item->SetPlace(ItemLocation::None, nullptr);
    }
    pending_.clear();
    for (const auto& item : Items()) {
        item->Detach();
    }
    DeleteAll();
}

void CDungeonItemManager::EndFloor() {
    for (const auto& item : Items()) {
        FreeFromLooseContainer(*item, IsKept);
    }
    // Removal changes the live list, so the items to delete are gathered first and removed after
    // the walk.
    std::vector<IItemImpl*> loose;
    for (const auto& item : Items()) {
        if (IsKept(static_cast<int>(item->Location()))) {
            item->ClearForSale();
            item->ClearFlags(ItemFlag::Frozen);
        } else {
            loose.push_back(item.get());
        }
    }
    for (IItemImpl* item : loose) {
        RemoveItem(item, true);
    }
    identification_.ForgetNames();
    // Runs after the names are forgotten, so the surviving items get display names that match the
    // changed table.
    for (const auto& item : Items()) {
        item->ClearUnappraised();
        item->RefreshDisplayName();
    }
}

void CDungeonItemManager::WrapMimics() {
    std::vector<IItemImpl*> disguises;
    for (const auto& item : Items()) {
        // Items that already are Mimics are skipped, otherwise they would be wrapped again.
        if (item->HasHiddenEnemy() && !IsItemOf(*item, eItemCategory::Other, eOtherType::Mimic)) {
            disguises.push_back(item.get());
        }
    }
    for (IItemImpl* disguise : disguises) {
        MimicItem::Wrap(disguise);
    }
}

void CDungeonItemManager::SetAside(IItemImpl& item, int floor) {
    if (!Owns(item)) {
        return;
    }
    item.Detach();
    // The address of this entry becomes the item's holder. A std::list keeps it valid while other
    // entries come and go; a vector could move it.
    PendingEntry& entry = pending_.emplace_back();
    entry.item = &item;
    entry.floor = floor;
    item.SetPlace(ItemLocation::Held, &entry);
}

void CDungeonItemManager::TakePending(std::vector<IItemImpl*>& out, int floor) {
    out.clear();
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Entries for later floors stay. With entries for floors 3, 5 and 7, asking for floor 5
        // takes the first two in their stored order and leaves 7.
        if (it->floor > floor) {
            ++it;
            continue;
        }
        it->item->SetPlace(ItemLocation::None, nullptr);
        out.push_back(it->item);
        it = pending_.erase(it);
    }
}

void CDungeonItemManager::DropPending() {
    // Items leave the pending list before removal, so none is deleted while an entry still refers
    // to it. Sealed items can still reach storage.
    std::vector<IItemImpl*> items;
    for (PendingEntry& entry : pending_) {
        entry.item->SetPlace(ItemLocation::None, nullptr);
        items.push_back(entry.item);
    }
    pending_.clear();
    for (IItemImpl* item : items) {
        RemoveItem(item, true);
    }
}

template <typename Filter>
void CDungeonItemManager::RefreshNames(Filter accept) {
    for (const auto& item : Items()) {
        if (accept(*item)) {
            item->RefreshDisplayName();
        }
    }
}

bool CDungeonItemManager::IdentifyKind(int category, int kind) {
    // When the table reports false, no display name is touched.
    if (!identification_.Identify(category, kind)) {
        return false;
    }
    RefreshNames([category, kind](const IItemImpl& item) { return IsItemOf(item, category, kind); });
    return true;
}

bool CDungeonItemManager::IdentifyCategory(int category) {
    if (!identification_.IdentifyCategory(category)) {
        return false;
    }
    RefreshNames([category](const IItemImpl& item) { return item.Category() == category; });
    return true;
}

// Frees the table and clears both item flags, whereas ForgetKinds resets the table and marks each
// live item unidentified, and ForgetAllItems marks them unappraised.
void CDungeonItemManager::ResetIdentification() {
    identification_.FreeTable();
    for (const auto& item : Items()) {
        item->ClearFlags(ItemFlag::Unidentified | ItemFlag::Unappraised);
        item->RefreshDisplayName();
    }
}

void CDungeonItemManager::ForgetKinds() {
    identification_.Reset();
    for (const auto& item : Items()) {
        item->MarkUnidentified();
        item->RefreshDisplayName();
    }
}

void CDungeonItemManager::ForgetAllItems() {
    identification_.ForgetAll();
    for (const auto& item : Items()) {
        item->MarkUnappraised();
        item->RefreshDisplayName();
    }
}

void CDungeonItemManager::SetKindName(const char* text, int category, int kind) {
    identification_.SetPlayerName(category, kind, text);
    RefreshNames([category, kind](const IItemImpl& item) { return IsItemOf(item, category, kind); });
}

// The order must match Deserialize: item list, pending entries, identification data. Pending
// entries refer to items by serial number; two of them take 4 + 2 × 8 = 20 bytes. The
// identification size is written even when it is 0, because the reader expects it.
void CDungeonItemManager::Serialize(Serializer& out) const {
    WriteItemList(out);
    out.WriteU32(static_cast<std::uint32_t>(pending_.size()));
    for (const PendingEntry& entry : pending_) {
        out.WriteU32(static_cast<std::uint32_t>(entry.item->SerialId()));
        out.WriteU32(static_cast<std::uint32_t>(entry.floor));
    }
    const std::size_t size = identification_.GetSaveSize();
    out.WriteU32(static_cast<std::uint32_t>(size));
    if (size > 0) {
        std::vector<std::uint8_t>& data = out.Data();
        data.resize(data.size() + size);
        // The span is built after the resize, which may have moved the buffer.
        identification_.Save(std::span<std::uint8_t>(data.data() + data.size() - size, size));
    }
}

bool CDungeonItemManager::ReadPending(Deserializer& in) {
    if (in.Remaining() < 4) {
        return false;
    }
    // The 8 is the size of one entry, two 32-bit values.
    const std::uint32_t count = in.ReadCount(8);
    const std::vector<IItemImpl*> bySerial = IndexBySerial();
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto serial = static_cast<std::int32_t>(in.ReadU32());
        const auto floor = static_cast<int>(in.ReadU32());
        IItemImpl* item = Lookup(bySerial, serial);
        // An entry whose item is gone, or an item listed twice, is dropped.
        if (item != nullptr && item->Location() != ItemLocation::Held) {
            SetAside(*item, floor);
        }
    }
    return true;
}

bool CDungeonItemManager::Deserialize(Deserializer& in) {
    // The old items go first, so even a failed read leaves none of them behind.
    Clear();
    if (in.Remaining() < 4) {
        return false;
    }
    ReadItemList(in);
    if (!ReadPending(in) || in.Remaining() < 4) {
        Clear();
        return false;
    }
    const std::size_t size = std::min<std::size_t>(in.ReadU32(), in.Remaining());
    identification_.Load(std::span<const std::uint8_t>(in.Data().data() + in.Position(), size));
    // Load sees only a span and cannot advance the stream, so the position is moved by hand.
    in.SetPosition(in.Position() + static_cast<std::uint32_t>(size));
    // Relinking waits until the whole section is read, when all its items exist and the
    // identification table is loaded.
    for (const auto& item : Items()) {
        item->Relink(false);
        item->RefreshDisplayName();
    }
    return true;
}
