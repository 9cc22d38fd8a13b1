/*
 * Keeps, for each unidentifiable kind, a shuffled fake name, three state flags and the player's
 * own name. NewTable deals out the fake names; the identify and forget methods then change only
 * flags and player names, so a kind keeps its fake name until the table is replaced or loaded.
 * Lookups go through EntryOf, which answers null for a missing table or an unknown kind, and
 * callers treat that as known. Save and Load use nested sized blocks, groups holding entries, so a
 * reader can step over a group it does not recognise.
 */
#include "item/model/UnidentifiedInfo.h"

#include <algorithm>
#include <numeric>

#include "item/model/ByteSpan.h"
#include "item/model/UnidentifiedNamePools.h"
#include "script/enums/ItemEnums.h"

namespace {

struct Group {
    int category;
    int kinds;
};

// The order must match kUnidentifiedNamePools, which is indexed by the same group number. No kind
// count may exceed its pool, because NewTable takes one pool index per kind; the tags use all 25
// of theirs.
constexpr Group kGroups[UnidentifiedInfo::kGroupCount] = {
    {eItemCategory::Amulet, 38}, {eItemCategory::Drug, 26},   {eItemCategory::Card, 32},
    {eItemCategory::Tag, 25},    {eItemCategory::Sukima, 15}, {eItemCategory::Orb, 143},
};

// A group head holds the block size (4 bytes), the entry count (2) and the category (2). An entry
// head holds its size (4), then pool index, flags, name length and name offset (2 each).
constexpr std::size_t kGroupHead = 8;
constexpr std::size_t kEntryHead = 12;
// Keeps the three known flags, 1 | 2 | 4, and drops other bits from loaded data.
constexpr std::uint16_t kStoredFlagMask = 0x7;

// Flags 0 are hidden and 1 is known, but 3 is hidden again: Forgotten outweighs Identified.
bool IsShownHidden(const UnidentifiedInfo::Entry& entry) {
    return (entry.flags & UnidentifiedInfo::Identified) == 0 ||
           (entry.flags & UnidentifiedInfo::Forgotten) != 0;
}

}  // namespace

int IdentificationGroupOf(int category) {
    for (int group = 0; group < UnidentifiedInfo::kGroupCount; ++group) {
        if (kGroups[group].category == category) {
            return group;
        }
    }
    return -1;
}

void ShuffleShorts(std::span<std::uint16_t> values, Talos::Random::ITalosRandomGenerator& random) {
    const std::size_t count = values.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // Picks from the part not yet settled: with five values and i = 2, the remainder is 0 to 2
        // and j is 2 to 4.
        const std::size_t j = i + random.Next() % (count - i);
        if (j != i) {
            std::swap(values[i], values[j]);
        }
    }
}

void UnidentifiedInfo::NewTable() {
    auto table = std::make_unique<Table>();
    for (int group = 0; group < kGroupCount; ++group) {
        std::vector<std::uint16_t> pool(kUnidentifiedNamePools[group].size());
        std::iota(pool.begin(), pool.end(), std::uint16_t{0});
        ShuffleShorts(pool, *random_);
        auto& entries = (*table)[group];
        entries.resize(kGroups[group].kinds);
        for (std::size_t kind = 0; kind < entries.size(); ++kind) {
            // The shuffled indices are distinct, so two kinds of one group never start with the
            // same pool entry.
            entries[kind].poolIndex = pool[kind];
        }
    }
    table_ = std::move(table);
}

// An existing table keeps its pool indices, so the fake names stay the same; only knowledge and
// player names are wiped.
void UnidentifiedInfo::Reset() {
    if (table_ == nullptr) {
        NewTable();
        return;
    }
    for (auto& entries : *table_) {
        for (Entry& entry : entries) {
            entry.flags = 0;
            entry.playerName.clear();
        }
    }
}

const UnidentifiedInfo::Entry* UnidentifiedInfo::EntryOf(int category, int kind) const {
    const int group = IdentificationGroupOf(category);
    if (table_ == nullptr || group < 0 || kind < 0 || kind >= kGroups[group].kinds) {
        return nullptr;
    }
    return &(*table_)[group][kind];
}

UnidentifiedInfo::Entry* UnidentifiedInfo::MutableEntry(int category, int kind) {
    // The cast is sound because this method is not const, so the entry belongs to a modifiable
    // object.
    return const_cast<Entry*>(EntryOf(category, kind));
}

bool UnidentifiedInfo::Identify(int category, int kind) {
    Entry* entry = MutableEntry(category, kind);
    if (entry == nullptr) {
        return false;
    }
    // Forgotten has to go as well, or the kind would still show as hidden. Flags 6 become 1.
    entry->flags = (entry->flags | Identified) & ~(Forgotten | PoolNameForced);
    entry->playerName.clear();
    return true;
}

bool UnidentifiedInfo::IdentifyCategory(int category) {
    const int group = IdentificationGroupOf(category);
    if (table_ == nullptr || group < 0) {
        return false;
    }
    for (int kind = 0; kind < kGroups[group].kinds; ++kind) {
        Identify(category, kind);
    }
    return true;
}

// Ends the effect of ForgetAll. Flags 7 return to 1, and a name given meanwhile is dropped; flags
// 6 return to 0, and the player's earlier name shows again.
void UnidentifiedInfo::ForgetNames() {
    if (table_ == nullptr) {
        return;
    }
    for (auto& entries : *table_) {
        for (Entry& entry : entries) {
            entry.flags &= ~(Forgotten | PoolNameForced);
            if ((entry.flags & Identified) != 0) {
                entry.playerName.clear();
            }
        }
    }
}

void UnidentifiedInfo::ForgetAll() {
    const bool fresh = table_ == nullptr;
    if (fresh) {
        NewTable();
    }
    for (auto& entries : *table_) {
        for (Entry& entry : entries) {
            // Without a table every kind was known, so new entries are marked Identified too and
            // ForgetNames can make them known again. In an existing table PoolNameForced covers
            // the player's names without erasing them.
            entry.flags |= fresh ? (Identified | Forgotten) : (Forgotten | PoolNameForced);
        }
    }
}

bool UnidentifiedInfo::IsNameHidden(int category, int kind) const {
    const Entry* entry = EntryOf(category, kind);
    return entry != nullptr && IsShownHidden(*entry);
}

const char* UnidentifiedInfo::GetDisplayName(int kind, int category) const {
    const Entry* entry = EntryOf(category, kind);
    if (entry == nullptr || !IsShownHidden(*entry)) {
        return nullptr;
    }
    // An empty player name falls back to the pool name, so a hidden kind does not show a blank.
    if ((entry->flags & PoolNameForced) != 0 || entry->playerName.empty()) {
        return kUnidentifiedNamePools[IdentificationGroupOf(category)][entry->poolIndex];
    }
    return entry->playerName.c_str();
}

void UnidentifiedInfo::SetPlayerName(int category, int kind, const char* text) {
    Entry* entry = MutableEntry(category, kind);
    if (entry == nullptr || text == nullptr || !IsShownHidden(*entry)) {
        return;
    }
    entry->playerName = text;
    // Without this, a name given after ForgetAll would stay covered by the pool name.
    entry->flags &= ~PoolNameForced;
}

const char* UnidentifiedInfo::GetPlayerName(int category, int kind) const {
    const Entry* entry = EntryOf(category, kind);
    if (entry == nullptr || (entry->flags & PoolNameForced) != 0 || entry->playerName.empty()) {
        return nullptr;
    }
    return entry->playerName.c_str();
}

// Must add up exactly what Save writes, since Save does not check the destination's length. A
// group of 38 unnamed amulets takes 8 + 38 * 12 = 464 bytes.
std::size_t UnidentifiedInfo::GetSaveSize() const {
    if (table_ == nullptr) {
        return 0;
    }
    std::size_t size = 0;
    for (const auto& entries : *table_) {
        size += kGroupHead;
        for (const Entry& entry : entries) {
            size += kEntryHead + entry.playerName.size();
        }
    }
    return size;
}

void UnidentifiedInfo::Save(std::span<std::uint8_t> destination) const {
    if (table_ == nullptr) {
        return;
    }
    std::size_t at = 0;
    for (int group = 0; group < kGroupCount; ++group) {
        // The group head is written after its entries, when the block's size is known; its place
        // is reserved here.
        const std::size_t start = at;
        at += kGroupHead;
        for (const Entry& entry : (*table_)[group]) {
            const std::size_t length = entry.playerName.size();
            PutU32(destination, at, static_cast<std::uint32_t>(kEntryHead + length));
            PutU16(destination, at + 4, entry.poolIndex);
            PutU16(destination, at + 6, entry.flags);
            PutU16(destination, at + 8, static_cast<std::uint16_t>(length));
            // The offset counts from the entry's start. The name has no terminator; its length
            // field bounds it.
            PutU16(destination, at + 10, length == 0 ? 0 : static_cast<std::uint16_t>(kEntryHead));
            std::copy(entry.playerName.begin(), entry.playerName.end(),
                      destination.begin() + at + kEntryHead);
            at += kEntryHead + length;
        }
        PutU32(destination, start, static_cast<std::uint32_t>(at - start));
        PutU16(destination, start + 4, static_cast<std::uint16_t>((*table_)[group].size()));
        PutU16(destination, start + 6, static_cast<std::uint16_t>(kGroups[group].category));
    }
}

void UnidentifiedInfo::Load(std::span<const std::uint8_t> source) {
    FreeTable();
    if (source.empty()) {
        return;
    }
    // Starting from a full new table leaves valid entries for groups or kinds that the block
    // lacks.
    NewTable();
    std::size_t at = 0;
    // Each accepted size fits in the bytes left, so at never passes the end and this subtraction
    // cannot wrap.
    while (source.size() - at >= kGroupHead) {
        const std::size_t size = GetU32(source, at);
        // A block below its head or beyond the bytes left cannot be walked: reading stops.
        if (size < kGroupHead || size > source.size() - at) {
            return;
        }
        // Groups are matched by stored category, not by position; an unknown category is skipped
        // by its size.
        const int group = IdentificationGroupOf(GetU16(source, at + 6));
        if (group >= 0) {
            LoadGroup(group, source.subspan(at + kGroupHead, size - kGroupHead), GetU16(source, at + 4));
        }
        at += size;
    }
}

void UnidentifiedInfo::LoadGroup(int group, std::span<const std::uint8_t> block, std::uint16_t storedCount) {
    const std::size_t pool = kUnidentifiedNamePools[group].size();
    auto& entries = (*table_)[group];
    const std::size_t count = std::min<std::size_t>(storedCount, entries.size());
    std::size_t at = 0;
    for (std::size_t kind = 0; kind < count && block.size() - at >= kEntryHead; ++kind) {
        const std::size_t size = GetU32(block, at);
        if (size < kEntryHead || size > block.size() - at) {
            return;
        }
        Entry& entry = entries[kind];
        // The remainder keeps the index inside the pool: 60 in the amulet pool of 55 becomes 5.
        entry.poolIndex = static_cast<std::uint16_t>(GetU16(block, at + 4) % pool);
        entry.flags = GetU16(block, at + 6) & kStoredFlagMask;
        const std::size_t length = GetU16(block, at + 8);
        const std::size_t offset = GetU16(block, at + 10);
        // The name must lie inside its own entry.
        if (IsShownHidden(entry) && length != 0 && offset != 0 && offset <= size && length <= size - offset) {
            const auto name = block.subspan(at + offset, length);
            entry.playerName.assign(name.begin(), name.end());
        }
        at += size;
    }
}
