/*
 * Keeps a list of items together with a capacity, an optional player name and a cached shown name
 * that is rebuilt when the number of free slots or the name changes. Saving writes only the serial
 * numbers of the contents; loading takes two steps, ReadExtra to keep the numbers and Relink to
 * turn them into items, once the manager can find them. The container's location decides whether
 * the dungeon or the warehouse manager looks after its contents. Sale state and prices combine the
 * container's own flag with those of its contents, and nested containers are reached by recursion.
 */
#include "rules/items/sukima/SukimaImpl.h"

#include <algorithm>
#include <cstdio>

#include "item/carry/StorageItemManager.h"
#include "item/model/ByteSpan.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemManagers.h"
#include "item/model/PlainItem.h"
#include "rules/items/KindTexts.h"
#include "script/enums/ItemEnums.h"
#include "talos/Utility/ShiftJis.h"

namespace {

// Bytes before the serial list: capacity, count, name length, a zero, then two 16-bit offsets, to
// the list and to the name.
constexpr std::size_t kExtraHead = 8;

bool IsStoredLocation(ItemLocation location) {
    return location == ItemLocation::Storage || location == ItemLocation::StoredContainer;
}

CItemManager* ManagerOf(bool stored) {
    if (stored) {
        return GetStorageItemManager();
    }
    return GetDungeonItemManager();
}

}  // namespace

bool CSukimaImpl::IsStored() const {
    return IsStoredLocation(Location());
}

// Second step of loading; the items have to be registered with the manager by now. Numbers that
// are negative or unknown are skipped.
void CSukimaImpl::Relink(bool fromStorage) {
    const CItemManager* manager = ManagerOf(fromStorage);
    std::vector<std::int32_t> serials;
    // The saved numbers are used up here, even if there is no manager, so a second call adds
    // nothing.
    serials.swap(savedSerials_);
    if (manager == nullptr) {
        return;
    }
    for (const std::int32_t serial : serials) {
        IItemImpl* item = serial < 0 ? nullptr : manager->FindBySerial(serial);
        // Only an item that no other place took: a number listed twice, or an item that already
        // lies elsewhere, is dropped rather than moved. Insert refuses the container itself and any
        // item that holds it.
        if (item == nullptr || item->Location() != ItemLocation::None || !contents_.Insert(*item)) {
            continue;
        }
        // Contents of a warehouse container get their own location, which IsStored recognises; a
        // nested container thus also turns to the warehouse manager for its contents.
        item->SetPlace(fromStorage ? ItemLocation::StoredContainer : ItemLocation::Container, &contents_);
    }
    RefreshDisplayName();
}

// Has to agree with what WriteExtra fills: 3 items and a name of 5 bytes give 8 + 12 + 5 = 25.
std::size_t CSukimaImpl::GetExtraSize() const {
    return kExtraHead + 4 * contents_.Items().size() + playerName_.size();
}

// Expects at least GetExtraSize() bytes. Capacity and name length fit into one byte each because
// they are held to 10 and 255.
void CSukimaImpl::WriteExtra(std::span<std::uint8_t> destination) const {
    const auto count = static_cast<std::uint8_t>(contents_.Items().size());
    const std::size_t nameAt = kExtraHead + 4 * count;
    destination[0] = static_cast<std::uint8_t>(Capacity());
    destination[1] = count;
    destination[2] = static_cast<std::uint8_t>(playerName_.size());
    destination[3] = 0;
    PutU16(destination, 4, static_cast<std::uint16_t>(kExtraHead));
    // Offset 0 marks a container without a name. With 3 items the name starts at 8 + 12 = 20.
    PutU16(destination, 6, playerName_.empty() ? 0 : static_cast<std::uint16_t>(nameAt));
    for (std::size_t i = 0; i < count; ++i) {
        PutU32(destination, kExtraHead + 4 * i, static_cast<std::uint32_t>(contents_.Items()[i]->SerialId()));
    }
    std::copy(playerName_.begin(), playerName_.end(),
              destination.begin() + static_cast<std::ptrdiff_t>(nameAt));
}

// Old contents are deleted and the name cleared before anything is checked, so a rejected record
// leaves the container empty and nameless with its former capacity.
bool CSukimaImpl::ReadExtra(std::span<const std::uint8_t> source) {
    DisposeContents();
    savedSerials_.clear();
    playerName_.clear();
    if (source.size() < kExtraHead) {
        return false;
    }
    const int capacity = source[0];
    const std::size_t count = source[1];
    const std::size_t nameLength = source[2];
    const std::size_t listAt = GetU16(source, 4);
    const std::size_t nameAt = GetU16(source, 6);
    // Checked before any number is read: 3 items listed from offset 8 need at least 20 bytes. The
    // list offset does not matter for an empty container.
    if (capacity > kMaxCapacity || static_cast<int>(count) > capacity ||
        (count != 0 && (listAt < kExtraHead || listAt + 4 * count > source.size()))) {
        return false;
    }
    const bool hasName = nameAt != 0 && nameLength != 0;
    if (hasName && (nameAt < kExtraHead || nameAt + nameLength > source.size())) {
        return false;
    }
    // The capacity has to be in place before Relink inserts the items, as a full container refuses
    // them.
    contents_.SetCapacity(capacity);
    for (std::size_t i = 0; i < count; ++i) {
        savedSerials_.push_back(static_cast<std::int32_t>(GetU32(source, listAt + 4 * i)));
    }
    if (hasName) {
        playerName_.assign(source.begin() + static_cast<std::ptrdiff_t>(nameAt),
                           source.begin() + static_cast<std::ptrdiff_t>(nameAt + nameLength));
    }
    RefreshDisplayName();
    return true;
}

bool CSukimaImpl::Validate() {
    return IItemImpl::Validate() && Capacity() <= kMaxCapacity && Count() <= Capacity();
}

// Copies the container but not its contents: whatever the target held is deleted and it ends up
// empty. Another type of item, or a failed base copy, returns before the contents are touched.
bool CSukimaImpl::CopyFrom(const IItemImpl& other) {
    const auto* container = dynamic_cast<const CSukimaImpl*>(&other);
    if (container == nullptr || !IItemImpl::CopyFrom(other)) {
        return false;
    }
    DisposeContents();
    contents_.SetCapacity(container->Capacity());
    playerName_ = container->playerName_;
    cachedName_ = container->cachedName_;
    return true;
}

// Only empty containers without a name can be equal, and they need the same capacity. One that
// holds anything is not even equal to itself.
bool CSukimaImpl::Equals(const IItemImpl& other) const {
    const auto* container = dynamic_cast<const CSukimaImpl*>(&other);
    return container != nullptr && IItemImpl::Equals(other) && Count() == 0 && container->Count() == 0 &&
           playerName_.empty() && container->playerName_.empty() && Capacity() == container->Capacity();
}

void CSukimaImpl::RefreshSealCapacity() {
    const SukimaDesc* desc = GetSukimaDesc(Kind());
    SetSealCapacity(desc == nullptr ? 0 : static_cast<int>(desc->seals.size()));
    IItemImpl::RefreshSealCapacity();
}

bool CSukimaImpl::InitFromCatalogue() {
    // A kind without a catalogue entry ends up with no seals and still counts as initialised.
    const SukimaDesc* desc = GetSukimaDesc(Kind());
    MutableSeals().clear();
    if (desc != nullptr) {
        MutableSeals().assign(desc->seals.begin(), desc->seals.end());
    }
    return true;
}

// Picks the first name there is: the hidden kind name, the player's name for the kind, the
// container's own name, the catalogue name. The first two are skipped in the warehouse. Free slots
// follow, so capacity 5 with 2 items ends in "(3)".
void CSukimaImpl::RefreshDisplayName() {
    const char* kindName = IsStored() ? nullptr : HiddenKindName(Category(), Kind());
    if (kindName == nullptr && !IsStored()) {
        const CDungeonItemManager* manager = GetDungeonItemManager();
        kindName = manager == nullptr ? nullptr : manager->Identification().GetPlayerName(Category(), Kind());
    }
    if (kindName != nullptr) {
        cachedName_ = kindName;
    } else if (!playerName_.empty()) {
        cachedName_ = playerName_;
    } else {
        cachedName_ = GetName();
    }
    char slots[16];
    std::snprintf(slots, sizeof slots, "(%d)", std::max(Capacity() - Count(), 0));
    cachedName_ += slots;
}

void CSukimaImpl::SetPlayerName(const char* text) {
    // While unidentified, the text names the whole kind through the manager, and a null text
    // changes nothing. Once identified, it names this container alone, and null removes that name.
    if (IsUnidentified()) {
        if (text != nullptr) {
            if (CDungeonItemManager* manager = GetDungeonItemManager()) {
                manager->SetKindName(text, Category(), Kind());
            }
        }
    } else if (text == nullptr) {
        playerName_.clear();
    } else {
        // The save record gives the name one byte of length: a longer one is cut on a whole character.
        const std::string_view name(text);
        playerName_.assign(name.substr(0, Talos::Utility::SjisPrefixLength(name, kMaxNameBytes)));
    }
    RefreshDisplayName();
}

const char* CSukimaImpl::GetPlayerName() const {
    return playerName_.empty() ? nullptr : playerName_.c_str();
}

std::string CSukimaImpl::GetName() const {
    return KindName(Category(), Kind());
}

std::string CSukimaImpl::GetReading() const {
    return ShownReading(*this);
}

std::string CSukimaImpl::GetDescription() const {
    return ShownDescription(*this);
}

// One unpaid item inside is enough. Code that means the container alone has to ask
// IItemImpl::IsForSale, as the price methods below do.
bool CSukimaImpl::IsForSale() const {
    return IItemImpl::IsForSale() || std::any_of(contents_.Items().begin(), contents_.Items().end(),
                                                 [](const IItemImpl* item) { return item->IsForSale(); });
}

// True when at least one part is already paid for. An unpaid container with a paid item inside is
// therefore both for sale and sellable, while an empty unpaid one cannot be sold.
bool CSukimaImpl::CanSell() const {
    return !IItemImpl::IsForSale() || std::any_of(contents_.Items().begin(), contents_.Items().end(),
                                                  [](const IItemImpl* item) { return !item->IsForSale(); });
}

void CSukimaImpl::SetForSale() {
    IItemImpl::SetForSale();
    for (IItemImpl* item : contents_.Items()) {
        item->SetForSale();
    }
}

void CSukimaImpl::ClearForSale() {
    IItemImpl::ClearForSale();
    for (IItemImpl* item : contents_.Items()) {
        item->ClearForSale();
    }
}

int CSukimaImpl::OwnValue(bool buy) const {
    const SukimaDesc* desc = GetSukimaDesc(Kind());
    if (desc == nullptr) {
        return 0;
    }
    const int perSlot = buy ? desc->buyPerCapacity : desc->sellPerCapacity;
    const auto base = static_cast<int>(buy ? desc->buyPrice : desc->sellPrice);
    // With 50 per slot and a base of 300, capacity 4 gives 4 * 50 + 300 = 500 before FlaggedPrice.
    // Spent slots lower the value.
    return FlaggedPrice(Capacity() * perSlot + base);
}

int CSukimaImpl::GetBuyPrice() const {
    // Asks the base flag, since the override would also charge for a paid container that merely
    // holds an unpaid item.
    int price = IItemImpl::IsForSale() ? OwnValue(true) : 0;
    for (const IItemImpl* item : contents_.Items()) {
        price += item->IsForSale() ? item->GetBuyPrice() : 0;
    }
    return price;
}

int CSukimaImpl::GetSellPrice() const {
    // The mirror of the buy price: only paid parts count, so no part is in both sums.
    int price = IItemImpl::IsForSale() ? 0 : OwnValue(false);
    for (const IItemImpl* item : contents_.Items()) {
        price += item->IsForSale() ? 0 : item->GetSellPrice();
    }
    return price;
}

int CSukimaImpl::GetTotalBuyValue() const {
    int value = OwnValue(true);
    for (const IItemImpl* item : contents_.Items()) {
        const auto* inner = dynamic_cast<const CSukimaImpl*>(item);
        // A nested container needs the recursion because its GetBuyPrice leaves out its paid
        // parts.
        value += inner != nullptr ? inner->GetTotalBuyValue() : item->GetBuyPrice();
    }
    return value;
}

IItemImpl* CSukimaImpl::InsertItem(IItemImpl* item) {
    if (item == nullptr || !contents_.Insert(*item)) {
        return nullptr;
    }
    RefreshDisplayName();
    return item;
}

IItemImpl* CSukimaImpl::AddNewItem(int category, int kind) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    IItemImpl* item = manager == nullptr ? nullptr : manager->CreateItem(category, kind);
    if (item == nullptr) {
        return nullptr;
    }
    if (InsertItem(item) == nullptr) {
        manager->RemoveItem(item, false);
        return nullptr;
    }
    return item;
}

IItemImpl* CSukimaImpl::GetItemAt(int position) const {
    if (position < 0 || position >= Count()) {
        return nullptr;
    }
    return contents_.Items()[position];
}

IItemImpl* CSukimaImpl::TakeItemAt(int position) {
    IItemImpl* item = contents_.TakeAt(position);
    if (item != nullptr) {
        RefreshDisplayName();
    }
    return item;
}

// The -1 for a null or absent item can go straight into TakeItemAt, which returns null for it.
int CSukimaImpl::IndexOf(const IItemImpl* item) const {
    return item == nullptr ? -1 : contents_.IndexOf(*item);
}

// The previous item is not deleted; the caller has to deal with it. The count stays the same, so
// the shown name needs no refresh.
IItemImpl* CSukimaImpl::ReplaceAt(IItemImpl* item, int position) {
    IItemImpl* previous = GetItemAt(position);
    if (item == nullptr || previous == nullptr) {
        return nullptr;
    }
    contents_.PutAt(position, *item);
    return previous;
}

void CSukimaImpl::SetCapacity(int capacity) {
    // The count is applied last and wins over the request: with 4 items, asking for 2 gives 4.
    // Asking for 15 gives 10.
    contents_.SetCapacity(std::max(std::min(capacity, kMaxCapacity), Count()));
    RefreshDisplayName();
}

bool CSukimaImpl::GrowCapacity() {
    if (Capacity() >= kMaxCapacity) {
        return false;
    }
    SetCapacity(Capacity() + 1);
    return true;
}

// Only a free slot can be spent: capacity 5 with 3 items becomes 4, with 5 items it stays.
bool CSukimaImpl::ShrinkCapacity() {
    if (Count() >= Capacity()) {
        return false;
    }
    SetCapacity(Capacity() - 1);
    return true;
}

bool CSukimaImpl::AllowsRetrieve() const {
    return HasSukimaFlags(Kind(), eSukimaFlags::RETRIEVE);
}

int CSukimaImpl::GetUseFee() const {
    const SukimaDesc* desc = GetSukimaDesc(Kind());
    return desc == nullptr ? 0 : desc->buyPerCapacity;
}

// Takes the kind first and the category second, the reverse of ContainsItem; both are plain
// integers, so swapped arguments still compile.
int CSukimaImpl::CountItems(int kind, int category) const {
    if (category < 0) {
        return Count();
    }
    return static_cast<int>(std::count_if(
        contents_.Items().begin(), contents_.Items().end(), [kind, category](const IItemImpl* item) {
            return item->Category() == category && (kind < 0 || item->Kind() == kind);
        }));
}

// With a negative category the question is only whether anything is inside.
bool CSukimaImpl::ContainsItem(int category, int kind, bool searchNested) const {
    if (category < 0) {
        return Count() > 0;
    }
    return std::any_of(contents_.Items().begin(), contents_.Items().end(), [&](const IItemImpl* item) {
        if (item->Category() == category && (kind < 0 || item->Kind() == kind)) {
            return true;
        }
        const auto* inner = dynamic_cast<const CSukimaImpl*>(item);
        return searchNested && inner != nullptr && inner->ContainsItem(category, kind, true);
    });
}

void CSukimaImpl::CollectItemsOfKind(std::vector<IItemImpl*>& list, int category, int kind) const {
    for (IItemImpl* item : contents_.Items()) {
        if (IsItemOf(*item, category, kind)) {
            list.push_back(item);
        }
        if (const auto* inner = dynamic_cast<const CSukimaImpl*>(item)) {
            inner->CollectItemsOfKind(list, category, kind);
        }
    }
}

// An orb counts as carrying the seal whose number equals its kind. Nested containers are always
// searched.
bool CSukimaImpl::ContainsSeal(int seal) const {
    return std::any_of(contents_.Items().begin(), contents_.Items().end(), [seal](const IItemImpl* item) {
        const auto* inner = dynamic_cast<const CSukimaImpl*>(item);
        return item->HasSeal(seal) || item->HasEffectiveSeal(seal) ||
               IsItemOf(*item, eItemCategory::Orb, seal) || (inner != nullptr && inner->ContainsSeal(seal));
    });
}

// Each item is taken out before its manager deletes it, so the list never points at a deleted one,
// and the loop ends because every pass shortens it. Without a manager the items are only taken
// out. The shown name is not rebuilt here.
void CSukimaImpl::DisposeContents() {
    const bool stored = IsStored();
    while (IItemImpl* item = contents_.Back()) {
        contents_.TakeAt(Count() - 1);
        if (stored) {
            if (StorageItemManager* storage = GetStorageItemManager()) {
                storage->RemoveItem(item);
            }
        } else if (CDungeonItemManager* manager = GetDungeonItemManager()) {
            manager->RemoveItem(item, true);
        }
    }
}
