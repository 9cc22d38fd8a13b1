/*
 * Keeps the owned items in a list and, beside it, a map from each item to its list node; every
 * change to one is matched in the other. Saving numbers the items by position and writes their
 * records as one sized block, and loading gives each record the number of its position again.
 * References between saved items are such numbers, so they can be resolved only after the whole
 * block is read. Purging has to wait until the loaded items have their places, since it deletes
 * those without one.
 */
#include "item/model/ItemManager.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "item/model/ByteSpan.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemFactory.h"
#include "item/model/ItemImpl.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"

namespace {

// Saves of version 2 and lower number the seals from 184 on five lower than now.
constexpr std::uint32_t kLastVersionWithOldSeals = 2;
constexpr std::uint16_t kFirstMovedSeal = 184;
constexpr std::uint16_t kSealShift = 5;

// Works on the raw bytes before they are parsed. An orb's kind is itself a seal number, so it
// moves like the attached seals: 183 stays, 184 becomes 189, 190 becomes 195. The fixed offsets
// are readable because ReadItemList refuses records below 36 bytes.
void MoveOldSealIds(std::vector<std::uint8_t>& record) {
    const auto bytes = std::span<std::uint8_t>(record);
    if (record[8] == eItemCategory::Orb && GetU16(bytes, 6) >= kFirstMovedSeal) {
        PutU16(bytes, 6, GetU16(bytes, 6) + kSealShift);
    }
    const std::size_t offset = GetU16(bytes, 10);
    if (offset == 0) {
        return;
    }
    // The loop also ends where the record does, whatever count byte 9 gives. Values from 0x8000 up
    // are negative as an item's signed 16-bit seals and stay as they are.
    for (std::size_t i = 0; i < record[9] && offset + 2 * i + 2 <= record.size(); ++i) {
        const std::uint16_t seal = GetU16(bytes, offset + 2 * i);
        if (seal >= kFirstMovedSeal && seal < 0x8000) {
            PutU16(bytes, offset + 2 * i, seal + kSealShift);
        }
    }
}

// The stored extra part, held inside the record.
std::span<const std::uint8_t> StoredExtra(std::span<const std::uint8_t> record) {
    const std::size_t offset = GetU16(record, 12);
    if (offset == 0 || offset >= record.size()) {
        return {};
    }
    // The stored length is cut at the record's end: offset 40 and length 20 in a record of 50
    // bytes give 10 bytes.
    return record.subspan(offset, std::min<std::size_t>(GetU16(record, 14), record.size() - offset));
}

// Relies on the order of ItemLocation: 1 to 6 count as placed, None and any number beyond Held do
// not.
bool IsPlaced(int location) {
    return location >= static_cast<int>(ItemLocation::Floor) &&
           location <= static_cast<int>(ItemLocation::Held);
}

}  // namespace

CItemManager::~CItemManager() = default;

IItemImpl* CItemManager::FindBySerial(std::int32_t serial) const {
    if (serial < 0) {
        return nullptr;
    }
    for (const auto& item : items_) {
        if (item->SerialId() == serial) {
            return item.get();
        }
    }
    return nullptr;
}

// The position in the result is the serial number, so serials 0 and 3 give four entries with null
// at 1 and 2. Of two items with one number the first listed wins, as in FindBySerial. The pointers
// own nothing and do not outlive a deletion of their items.
std::vector<IItemImpl*> CItemManager::IndexBySerial() const {
    std::vector<IItemImpl*> index;
    for (const auto& item : items_) {
        const std::int32_t serial = item->SerialId();
        if (serial < 0) {
            continue;
        }
        if (static_cast<std::size_t>(serial) >= index.size()) {
            index.resize(static_cast<std::size_t>(serial) + 1, nullptr);
        }
        if (index[serial] == nullptr) {
            index[serial] = item.get();
        }
    }
    return index;
}

// The item of the serial number in an index; null for a number outside it.
IItemImpl* Lookup(const std::vector<IItemImpl*>& index, std::int32_t serial) {
    return serial >= 0 && static_cast<std::size_t>(serial) < index.size() ? index[serial] : nullptr;
}

// The map can keep the list iterator because std::list iterators stay valid while other nodes come
// and go.
IItemImpl* CItemManager::Adopt(std::unique_ptr<IItemImpl> item) {
    if (item == nullptr) {
        return nullptr;
    }
    items_.push_back(std::move(item));
    places_.emplace(items_.back().get(), std::prev(items_.end()));
    return items_.back().get();
}

std::unique_ptr<IItemImpl> CItemManager::Release(const IItemImpl& item) {
    const auto found = places_.find(&item);
    if (found == places_.end()) {
        return nullptr;
    }
    // Ownership moves out before the node is erased, so the erase destroys only an empty pointer.
    // The item's location and owner stay as they were.
    std::unique_ptr<IItemImpl> released = std::move(*found->second);
    items_.erase(found->second);
    places_.erase(found);
    return released;
}

// The factory takes the category first, SetKind the kind first. A refused item dies with its
// unique_ptr and never enters the list.
IItemImpl* CItemManager::TryCreateItem(int kind, int category) {
    std::unique_ptr<IItemImpl> item = CreateItemImpl(category, kind);
    if (item == nullptr || category < 0 || !item->SetKind(kind, category)) {
        return nullptr;
    }
    return Adopt(std::move(item));
}

void CItemManager::DeleteAll() {
    // All places are cleared before the first item is destroyed, because an item's owner may be
    // the contents of another item that goes earlier.
    for (auto& item : items_) {
        item->SetPlace(ItemLocation::None, nullptr);
    }
    items_.clear();
    places_.clear();
}

void CItemManager::WriteItemList(Serializer& out) const {
    std::size_t total = 0;
    std::int32_t serial = 0;
    // Every item is numbered before any record is written, so that a container's extra part can
    // name items that come later in the list.
    for (const auto& item : items_) {
        item->SetSerialId(serial++);
        total += item->RecordSize();
    }
    out.WriteU32(static_cast<std::uint32_t>(total));
    std::vector<std::uint8_t>& data = out.Data();
    std::size_t at = data.size();
    data.resize(at + total);
    for (const auto& item : items_) {
        const std::span<std::uint8_t> record(data.data() + at, item->RecordSize());
        item->WriteRecord(record);
        const std::size_t extra = item->GetExtraSize();
        if (extra != 0) {
            // The extra part fills the tail of the record: with 3 seals and 10 extra bytes the
            // record has 52 bytes and the extra part starts at 42.
            item->WriteExtra(record.subspan(record.size() - extra));
        }
        at += record.size();
    }
}

void CItemManager::ReadItemList(Deserializer& in) {
    const std::size_t length = std::min<std::size_t>(in.ReadU32(), in.Remaining());
    const std::uint8_t* block = in.Data().data() + in.Position();
    // The reader moves past the block before parsing, so a list that ends early still leaves it at
    // the data that follows.
    in.SetPosition(in.Position() + static_cast<std::uint32_t>(length));
    std::size_t at = 0;
    for (std::int32_t serial = 0; length - at >= 4; ++serial) {
        const std::size_t size = GetU32(std::span<const std::uint8_t>(block + at, 4), 0);
        // The size counts the whole record, its own four bytes included. The lower bound makes
        // each round advance, and the upper one keeps `length - at` from wrapping below zero.
        if (size < kItemRecordHeadSize || size > length - at) {
            return;
        }
        ReadRecord(std::span<const std::uint8_t>(block + at, size), serial, in.Version());
        at += size;
    }
}

void CItemManager::ReadRecord(std::span<const std::uint8_t> stored, std::int32_t serial,
                              std::uint32_t version) {
    std::vector<std::uint8_t> copy(stored.begin(), stored.end());
    if (version <= kLastVersionWithOldSeals) {
        MoveOldSealIds(copy);
    }
    const std::span<const std::uint8_t> record(copy);
    const int category = record[8];
    const int kind = GetU16(record, 6);
    // Leaving here uses up the serial number without an item; references to it then resolve to
    // null.
    if (category >= eItemCategory::MaxItem || kind >= GetItemKindCount(category)) {
        return;
    }
    std::unique_ptr<IItemImpl> item = CreateItemImpl(category, kind);
    if (item == nullptr) {
        return;
    }
    item->SetKind(kind, category);
    item->ReadRecord(record);
    if (GetU16(record, 12) != 0) {
        const std::span<const std::uint8_t> extra = StoredExtra(record);
        // An extra part shorter than the category expects is filled up with zeros: 6 stored bytes
        // where 10 are needed gain 4. A longer one is passed on whole.
        std::vector<std::uint8_t> padded(std::max(extra.size(), item->GetExtraSize()), 0);
        std::copy(extra.begin(), extra.end(), padded.begin());
        if (!item->ReadExtra(padded)) {
            return;
        }
    }
    item->RefreshSealCapacity();
    // An item that fails validation is replaced by a fresh Junk item, which takes over nothing
    // from the record but the serial number. A failed ReadExtra above drops the item altogether.
    if (!item->Validate()) {
        item = CreateItemImpl(eItemCategory::Other, eOtherType::Junk);
        if (item == nullptr || !item->SetKind(eOtherType::Junk, eItemCategory::Other)) {
            return;
        }
    }
    item->SetSerialId(serial);
    Adopt(std::move(item));
}

// Climbs from owner to owner while the location says the item is in a container, and stops after
// 64 steps even if the chain goes on.
IItemImpl& OutermostHolder(IItemImpl& item) {
    IItemImpl* outer = &item;
    // Bounded by the list's depth: a container cannot hold itself through a valid chain.
    for (int depth = 0; depth < 64; ++depth) {
        const auto* contents = dynamic_cast<const ItemContents*>(outer->Owner());
        if (contents == nullptr || (outer->Location() != ItemLocation::Container &&
                                    outer->Location() != ItemLocation::StoredContainer)) {
            break;
        }
        outer = &contents->Container();
    }
    return *outer;
}

// Only an item directly inside the outermost container can be taken out; one nested deeper is not
// found there and must wait until its own container has become loose.
bool FreeFromLooseContainer(IItemImpl& item, bool (*kept)(int location)) {
    if (item.Location() != ItemLocation::Container) {
        return false;
    }
    IItemImpl& outer = OutermostHolder(item);
    ItemContents* contents = outer.Contents();
    if (kept(static_cast<int>(outer.Location())) || contents == nullptr) {
        return false;
    }
    const int position = contents->IndexOf(item);
    return position >= 0 && contents->TakeAt(position) != nullptr;
}

void CItemManager::PurgeOrphans() {
    // Repeated until nothing moves, so that the contents of a loose container nested in another
    // loose one are freed too and no item is left inside a container that is deleted.
    for (std::size_t pass = 0; pass <= items_.size(); ++pass) {
        bool moved = false;
        for (auto& item : items_) {
            // The call stands before `|| moved`, since the other order would skip it for all items
            // after the first one freed.
            moved = FreeFromLooseContainer(*item, IsPlaced) || moved;
        }
        if (!moved) {
            break;
        }
    }
    // Items in a container count as placed even if that container is loose, which is why the loop
    // above frees them first. The map entry goes before the item it points to is destroyed.
    std::erase_if(items_, [this](const auto& item) {
        const bool orphan = !IsPlaced(static_cast<int>(item->Location()));
        if (orphan) {
            places_.erase(item.get());
        }
        return orphan;
    });
}
