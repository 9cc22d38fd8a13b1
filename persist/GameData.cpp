/*
 * Keeps the game's saved progress in memory and converts it to and from one byte sequence.
 * Serialize writes the sections in a fixed order that Deserialize has to follow exactly. Lists
 * start with their element count, and records go as blobs, so a record shorter than expected can
 * still be read over preset values. Reading starts from the Reset state and stops at the first
 * section that is cut off. The current player record is held as an index into playerRecords, so
 * SelectPlayerRecord must run again whenever that list is replaced.
 */
#include "persist/GameData.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "persist/PackedRecord.h"
#include "persist/SaveFile.h"
#include "persist/Serializer.h"
#include "talos/Utility/ShiftJis.h"

namespace {

constexpr std::size_t kHeadSize = 48;
constexpr std::size_t kPlayerRecordSize = 64;
constexpr std::size_t kActorEntrySize = 12;
// Also given to ReadListCount as the fewest bytes that one blob of a list takes up.
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kLevelTableHeadSize = 4;
// The number of entries is stored in a single byte, as is the top rank.
constexpr std::size_t kMaxLevelEntries = 255;
constexpr std::uint32_t kMaxStoredRank = 255;
// Type 11 has no actor entry of its own: it is looked up and stored under type 19.
constexpr std::int16_t kSecondForm = 11;
constexpr std::int16_t kFirstForm = 19;

// One field list serves packing, unpacking and the size check, and its order is the byte layout of
// the save. The assertion below notices a changed total size, but not two fields of equal size
// that swap places.
constexpr auto kHeadFields = [](auto& h, auto&& visit) {
    visit(h.flags);
    visit(h.random_state);
    visit(h.money);
    visit(h.deposit);
    visit(h.donation);
    visit(h.bless_service_count);
    visit(h.levelup_service_count);
    visit(h.remove_orb_payment);
    visit(h.bless_item_payment);
    visit(h.levelup_item_payment);
    visit(h.load_count);
    visit(h.dungeon_index);
    visit(h.player_type);
};
static_assert(PackedSize<GameData::Head>(kHeadFields) == kHeadSize);

constexpr auto kPlayerRecordFields = [](auto& r, auto&& visit) {
    visit(r.player_type);
    visit(r.reserved);
    visit(r.play_time);
    visit(r.turn_count);
    visit(r.died_count);
    visit(r.challenge_count);
    visit(r.clear_count);
    visit(r.total_money);
    visit(r.robber_count);
    visit(r.robber_success_count);
    visit(r.robber_total_money);
    visit(r.food_use_count);
    visit(r.revive_count);
    visit(r.player_kill_count);
    visit(r.partner_kill_count);
};
static_assert(PackedSize<PlayerRecord>(kPlayerRecordFields) == kPlayerRecordSize);

constexpr auto kActorEntryFields = [](auto& e, auto&& visit) {
    visit(e.actor_type);
    visit(e.tactic);
    visit(e.max_level);
    visit(e.use_count);
    visit(e.kill_count);
};
static_assert(PackedSize<ActorEntry>(kActorEntryFields) == kActorEntrySize);

std::int16_t StoredActorType(std::int16_t type) {
    return type == kSecondForm ? kFirstForm : type;
}

// A record read from a blob of at most N bytes over the packed form of `preset`: bytes the blob
// lacks keep their preset values.
template <std::size_t N, typename Record, typename Fields>
Record ReadPackedBlob(Deserializer& in, const Record& preset, Fields fields) {
    // The preset is packed first and the blob is laid over its start. A head blob of 40 bytes, for
    // example, leaves the last 8 of the 48 at their preset values.
    std::array<std::uint8_t, N> bytes = PackRecord<N>(preset, fields);
    in.ReadBlob(bytes.data(), bytes.size());
    Record record = preset;
    UnpackRecord(bytes, record, fields);
    return record;
}

// A list's element count, held to what the bytes left can hold; nothing when the count itself is cut.
std::optional<std::uint32_t> ReadListCount(Deserializer& in, std::size_t minimumElementBytes) {
    // A cut count differs from a count of zero, which is a valid empty list: only the first makes
    // the calling reader report failure.
    if (in.Remaining() < kCountSize) {
        return std::nullopt;
    }
    return in.ReadCount(minimumElementBytes);
}

void WriteTypeList(Serializer& out, const std::vector<std::uint16_t>& types) {
    out.WriteU32(static_cast<std::uint32_t>(types.size()));
    for (const std::uint16_t type : types) {
        out.WriteU16(type);
    }
}

bool ReadTypeList(Deserializer& in, std::vector<std::uint16_t>& types) {
    const std::optional<std::uint32_t> count = ReadListCount(in, sizeof(std::uint16_t));
    if (!count) {
        return false;
    }
    types.resize(*count);
    for (std::uint16_t& type : types) {
        type = in.ReadU16();
    }
    return true;
}

// The packed form shared by both preset kinds: a name and a type list after a head whose last
// eight bytes are the name's offset and length and the list's offset and count (16 bits each).
struct PresetShape {
    std::size_t headSize;
    // Leaves room for the head, so that the list offset, head plus name, still fits its 16-bit
    // field: at most 65523 name bytes for a party preset.
    std::size_t MaxNameBytes() const { return std::numeric_limits<std::uint16_t>::max() - headSize; }
};
constexpr PresetShape kPartyShape{12};
constexpr PresetShape kFormationShape{8};

// The preset's packed blob; `prefix` fills the head's bytes before the eight it shares.
std::vector<std::uint8_t> PackPreset(PresetShape shape, const std::string& name,
                                     const std::vector<std::uint16_t>& types, const std::uint8_t* prefix) {
    // A party preset with a 5-byte name and 3 members has its name at 12, its list at 17 and 23
    // bytes in all. The list can start at an odd offset, so its numbers are stored byte by byte.
    const std::size_t nameBytes = Talos::Utility::SjisPrefixLength(name, shape.MaxNameBytes());
    const std::size_t count = std::min<std::size_t>(types.size(), std::numeric_limits<std::uint16_t>::max());
    std::vector<std::uint8_t> blob(shape.headSize + nameBytes + 2 * count);
    // A formation preset has no bytes before the shared eight, so nothing is copied and its null
    // prefix is never read.
    std::copy_n(prefix, shape.headSize - 8, blob.begin());
    std::uint8_t* fields = blob.data() + shape.headSize - 8;
    // An empty part gets offset 0, which UnpackPreset takes as absent.
    StoreLittleEndian(fields, static_cast<std::uint16_t>(nameBytes == 0 ? 0 : shape.headSize));
    StoreLittleEndian(fields + 2, static_cast<std::uint16_t>(nameBytes));
    StoreLittleEndian(fields + 4, static_cast<std::uint16_t>(count == 0 ? 0 : shape.headSize + nameBytes));
    StoreLittleEndian(fields + 6, static_cast<std::uint16_t>(count));
    std::copy_n(name.begin(), nameBytes, blob.begin() + static_cast<std::ptrdiff_t>(shape.headSize));
    for (std::size_t i = 0; i < count; ++i) {
        StoreLittleEndian(blob.data() + shape.headSize + nameBytes + 2 * i, types[i]);
    }
    return blob;
}

// Reads a preset's name and types from its span; false, touching neither, when the span is shorter
// than its head and the lengths it declares. A name or list whose offset leaves the span is skipped.
bool UnpackPreset(PresetShape shape, const std::uint8_t* span, std::size_t length, std::string& name,
                  std::vector<std::uint16_t>& types) {
    if (length < shape.headSize) {
        return false;
    }
    const std::uint8_t* fields = span + shape.headSize - 8;
    const std::size_t nameOffset = LoadLittleEndian<std::uint16_t>(fields);
    const std::size_t nameBytes = LoadLittleEndian<std::uint16_t>(fields + 2);
    const std::size_t listOffset = LoadLittleEndian<std::uint16_t>(fields + 4);
    const std::size_t count = LoadLittleEndian<std::uint16_t>(fields + 6);
    // This proves only that the declared lengths fit together. The offsets are separate numbers
    // and are tested one by one below: a name of 5 bytes at offset 20 in a span of 23 is skipped,
    // while the list can still be read.
    if (length < shape.headSize + nameBytes + 2 * count) {
        return false;
    }
    if (nameOffset != 0 && nameBytes != 0 && nameOffset + nameBytes <= length) {
        name.assign(reinterpret_cast<const char*>(span + nameOffset), nameBytes);
    }
    if (listOffset != 0 && count != 0 && listOffset + 2 * count <= length) {
        types.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            types[i] = LoadLittleEndian<std::uint16_t>(span + listOffset + 2 * i);
        }
    }
    return true;
}

void WritePartyPreset(Serializer& out, const PartyPreset& preset) {
    // The player type fills the four bytes of the 12-byte head that come before the shared eight.
    std::uint8_t type[4];
    StoreLittleEndian(type, preset.player_type);
    const std::vector<std::uint8_t> blob = PackPreset(kPartyShape, preset.name, preset.members, type);
    out.WriteBlob(blob.data(), static_cast<std::uint32_t>(blob.size()));
}

PartyPreset ReadPartyPreset(Deserializer& in) {
    std::uint32_t length = 0;
    const std::uint8_t* span = in.ReadSpan(length);
    PartyPreset preset;
    // The player type is read only after UnpackPreset has found the span long enough for the head.
    // A span that is too short gives a default preset, which still takes its place in the list so
    // that later presets keep their numbers.
    if (UnpackPreset(kPartyShape, span, length, preset.name, preset.members)) {
        preset.player_type = LoadLittleEndian<std::int32_t>(span);
    }
    return preset;
}

void WriteFormationPreset(Serializer& out, const FormationPreset& preset) {
    const std::vector<std::uint8_t> blob = PackPreset(kFormationShape, preset.name, preset.partners, nullptr);
    out.WriteBlob(blob.data(), static_cast<std::uint32_t>(blob.size()));
}

FormationPreset ReadFormationPreset(Deserializer& in) {
    std::uint32_t length = 0;
    const std::uint8_t* span = in.ReadSpan(length);
    FormationPreset preset;
    // The result isn't needed, because a failed unpack leaves the preset at its defaults.
    UnpackPreset(kFormationShape, span, length, preset.name, preset.partners);
    return preset;
}

void WriteLevelTable(Serializer& out, const LevelTable& table) {
    // Levels past the 255th are not saved. A table with top rank 5 and three levels becomes the
    // bytes 5, 3, 4, 0 and then the levels, 7 bytes in all.
    const std::size_t entries = std::min(table.levels.size(), kMaxLevelEntries);
    std::vector<std::uint8_t> blob(kLevelTableHeadSize + entries);
    blob[0] = static_cast<std::uint8_t>(std::min(table.top_rank, kMaxStoredRank));
    blob[1] = static_cast<std::uint8_t>(entries);
    StoreLittleEndian(blob.data() + 2, static_cast<std::uint16_t>(entries == 0 ? 0 : kLevelTableHeadSize));
    std::copy_n(table.levels.begin(), entries, blob.begin() + kLevelTableHeadSize);
    out.WriteBlob(blob.data(), static_cast<std::uint32_t>(blob.size()));
}

LevelTable ReadLevelTable(Deserializer& in) {
    std::uint32_t length = 0;
    const std::uint8_t* span = in.ReadSpan(length);
    LevelTable table;
    // The first test has to come first, since the second already reads a byte of the span.
    if (length < kLevelTableHeadSize || length < kLevelTableHeadSize + span[1]) {
        return table;
    }
    table.top_rank = span[0];
    const std::size_t entries = span[1];
    const std::size_t offset = LoadLittleEndian<std::uint16_t>(span + 2);
    // When the levels are absent or lie outside the span, the table still keeps its top rank.
    if (offset != 0 && entries != 0 && offset + entries <= length) {
        table.levels.assign(span + offset, span + offset + entries);
    }
    return table;
}

template <std::size_t Kinds>
void WriteLevelTables(Serializer& out, const std::array<LevelTable, Kinds>& tables) {
    out.WriteU32(static_cast<std::uint32_t>(Kinds));
    for (const LevelTable& table : tables) {
        WriteLevelTable(out, table);
    }
}

// The first `Kinds` tables of the list; tables beyond them are passed over.
template <std::size_t Kinds>
bool ReadLevelTables(Deserializer& in, std::array<LevelTable, Kinds>& tables) {
    const std::optional<std::uint32_t> count = ReadListCount(in, kCountSize);
    if (!count) {
        return false;
    }
    // Every table in the list is read, even those not kept, so that the reader ends up at the
    // start of the next section. Kinds that the list lacks keep the tables they had.
    for (std::uint32_t i = 0; i < *count; ++i) {
        LevelTable table = ReadLevelTable(in);
        if (i < Kinds) {
            tables[i] = std::move(table);
        }
    }
    return true;
}

template <typename Element, typename Write>
void WriteList(Serializer& out, const std::vector<Element>& elements, Write write) {
    out.WriteU32(static_cast<std::uint32_t>(elements.size()));
    for (const Element& element : elements) {
        write(out, element);
    }
}

// A list of blobs, each read by `read`.
template <typename Element, typename Read>
bool ReadList(Deserializer& in, std::vector<Element>& elements, Read read) {
    const std::optional<std::uint32_t> count = ReadListCount(in, kCountSize);
    if (!count) {
        return false;
    }
    // Cleared only once the count is known, so a cut count leaves the old contents; in Deserialize
    // that is the player record made by Reset.
    elements.clear();
    elements.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        elements.push_back(read(in));
    }
    return true;
}

// What a player record read from the section starts as: the first 8 bytes (the type and the
// reserved word) of the record it replaces, the reset record for the first, and zero beyond.
PlayerRecord PlayerRecordPreset(const std::vector<PlayerRecord>& replaced, std::size_t index) {
    PlayerRecord preset;
    if (index < replaced.size()) {
        preset.player_type = replaced[index].player_type;
        preset.reserved = replaced[index].reserved;
    }
    return preset;
}

}  // namespace

void LevelTable::Grow(std::uint32_t rank) {
    // Neither the top rank nor the list ever shrinks here. Grow(5) on an empty table gives top
    // rank 5 and levels for ranks 0 to 4; Grow(3) after that changes nothing.
    if (rank > top_rank) {
        top_rank = rank;
        if (levels.size() < rank) {
            levels.resize(rank, 0);
        }
    }
}

void LevelTable::Raise(std::uint32_t rank, std::uint8_t level) {
    // The level of a rank sits at the index of that rank, so rank 5 needs six entries. The sum is
    // made in size_t, and top_rank is left as it is.
    if (levels.size() < static_cast<std::size_t>(rank) + 1) {
        levels.resize(static_cast<std::size_t>(rank) + 1, 0);
    }
    // Keeps the higher of the two, so a lower level never undoes an earlier one.
    levels[rank] = std::max(levels[rank], level);
}

GameData::GameData() {
    Reset();
}

void GameData::Reset() {
    head = Head{};
    partyTypes.clear();
    placementTypes.clear();
    globalValues.fill(0);
    globalFlags.fill(0);
    playerRecords.clear();
    actorEntries.clear();
    partyPresets.clear();
    formationPresets.clear();
    for (LevelTable& table : weaponTables) {
        table = LevelTable{};
    }
    for (LevelTable& table : shieldTables) {
        table = LevelTable{};
    }
    warp = WarpRecord{};
    // Has to follow the clearing of the lists: it adds the first player's record again, so that
    // currentRecord_ points at an existing element.
    SelectPlayerRecord(kFirstPlayerType);
    GetOrAddActorEntry(kFirstPlayerType);
}

void GameData::SetRunInProgress(bool running) {
    head.flags = running ? head.flags | kRunInProgress : head.flags & ~kRunInProgress;
}

void GameData::SelectPlayerRecord(std::int16_t type) {
    // The head follows the selection, and that is how Deserialize finds the same record again
    // after a load.
    head.player_type = type;
    const auto found = std::find_if(playerRecords.begin(), playerRecords.end(),
                                    [&](const PlayerRecord& record) { return record.player_type == type; });
    if (found != playerRecords.end()) {
        currentRecord_ = static_cast<std::size_t>(found - playerRecords.begin());
        return;
    }
    // A type that has no record yet gets one with default counts. The position is kept as an index
    // because push_back may move the records in memory.
    PlayerRecord record;
    record.player_type = type;
    playerRecords.push_back(record);
    currentRecord_ = playerRecords.size() - 1;
}

PlayerRecord* GameData::FindPlayerRecord(std::int32_t type) {
    const auto found = std::find_if(playerRecords.begin(), playerRecords.end(),
                                    [&](const PlayerRecord& record) { return record.player_type == type; });
    // The pointer lasts only until a record is added or the list is read anew.
    return found == playerRecords.end() ? nullptr : &*found;
}

bool GameData::AddActorType(std::int16_t type) {
    // The list holds unsigned 16-bit numbers, so the type is converted before it is compared; -1
    // would be kept as 65535.
    const auto stored = static_cast<std::uint16_t>(type);
    if (std::find(partyTypes.begin(), partyTypes.end(), stored) != partyTypes.end()) {
        return false;
    }
    partyTypes.push_back(stored);
    // The list keeps the type as given, while the entry goes through StoredActorType: adding 11
    // puts 11 into partyTypes but makes an entry for 19.
    GetOrAddActorEntry(type);
    return true;
}

void GameData::AddPlacementType(std::int16_t type) {
    const auto stored = static_cast<std::uint16_t>(type);
    // A type that has a player record is left out, and so is one already listed.
    if (FindPlayerRecord(type) == nullptr &&
        std::find(placementTypes.begin(), placementTypes.end(), stored) == placementTypes.end()) {
        placementTypes.push_back(stored);
    }
}

ActorEntry* GameData::FindActorEntry(std::int16_t type) {
    // Casting const away is allowed because this overload runs only on an object that isn't const.
    return const_cast<ActorEntry*>(std::as_const(*this).FindActorEntry(type));
}

const ActorEntry* GameData::FindActorEntry(std::int16_t type) const {
    const std::int16_t stored = StoredActorType(type);
    const auto found = std::find_if(actorEntries.begin(), actorEntries.end(),
                                    [&](const ActorEntry& entry) { return entry.actor_type == stored; });
    return found == actorEntries.end() ? nullptr : &*found;
}

ActorEntry& GameData::GetOrAddActorEntry(std::int16_t type) {
    if (ActorEntry* entry = FindActorEntry(type)) {
        return *entry;
    }
    ActorEntry entry;
    entry.actor_type = StoredActorType(type);
    // The reference lasts only until another entry is added or removed.
    return actorEntries.emplace_back(entry);
}

void GameData::RemoveActorEntry(std::int16_t type) {
    // Removes the entry the two types share, then goes on to look for one stored under 11 itself,
    // which a loaded list can contain because reading doesn't convert types. The nested call
    // passes 19 and so doesn't recurse further.
    if (type == kSecondForm) {
        RemoveActorEntry(kFirstForm);
    }
    const auto found = std::find_if(actorEntries.begin(), actorEntries.end(),
                                    [&](const ActorEntry& entry) { return entry.actor_type == type; });
    if (found != actorEntries.end()) {
        actorEntries.erase(found);
    }
}

PartyPreset* GameData::GetPartyPreset(std::size_t n) {
    // Null for a number past the end. The pointer becomes invalid once AddPartyPreset makes the
    // list grow.
    return n < partyPresets.size() ? &partyPresets[n] : nullptr;
}

FormationPreset* GameData::GetFormationPreset(std::size_t n) {
    return n < formationPresets.size() ? &formationPresets[n] : nullptr;
}

PartyPreset& GameData::AddPartyPreset() {
    return partyPresets.emplace_back();
}

FormationPreset& GameData::AddFormationPreset() {
    return formationPresets.emplace_back();
}

bool GameData::IsGlobalFlagSet(int n) const {
    if (n < 0 || n >= kGlobalFlagBytes * 8) {
        return false;
    }
    // Eight flags share a byte, lowest bit first: flag 13 is bit 5 of byte 1.
    return (globalFlags[n >> 3] >> (n & 7) & 1) != 0;
}

void GameData::SetGlobalFlag(int n, bool on) {
    // A number out of range is ignored, just as reading it gives false.
    if (n < 0 || n >= kGlobalFlagBytes * 8) {
        return;
    }
    const auto mask = static_cast<std::uint8_t>(1U << (n & 7));
    std::uint8_t& byte = globalFlags[static_cast<std::size_t>(n >> 3)];
    byte = on ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

void GameData::AddToCounter(std::uint32_t& counter, std::uint64_t amount) {
    // The sum is made in 64 bits, because a 32-bit one could wrap to a small number before the
    // limit is applied.
    counter =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{counter} + amount, kCounterLimit));
}

void GameData::AddPlayTime(std::uint64_t& playTime, std::uint64_t seconds) {
    // Compares with the room left instead of adding first, so no number of seconds can overflow. A
    // time already past the limit has no room and is set back to the limit.
    const std::uint64_t room = playTime >= kPlayTimeLimit ? 0 : kPlayTimeLimit - playTime;
    playTime = seconds >= room ? kPlayTimeLimit : playTime + seconds;
}

void GameData::WriteGlobalValues(Serializer& out) const {
    // No count is written, so the lengths of both global arrays are part of the format.
    for (const std::int32_t value : globalValues) {
        out.WriteU32(static_cast<std::uint32_t>(value));
    }
}

void GameData::WriteGlobalFlags(Serializer& out) const {
    out.WriteRaw(globalFlags.data(), globalFlags.size());
}

bool GameData::ReadGlobalValues(Deserializer& in) {
    // Values and flags are checked together before either is read, so a cut section leaves both as
    // they were.
    if (in.Remaining() < globalValues.size() * sizeof(std::int32_t) + globalFlags.size()) {
        return false;
    }
    for (std::int32_t& value : globalValues) {
        value = static_cast<std::int32_t>(in.ReadU32());
    }
    return in.ReadRaw(globalFlags.data(), globalFlags.size());
}

void GameData::WriteWarpRecord(Serializer& out) const {
    out.WriteU16(warp.floor);
    out.WriteU16(warp.level);
    out.WriteU16(warp.dungeon);
}

bool GameData::ReadWarpRecord(Deserializer& in) {
    // Saves of earlier versions have none; a body made in memory is of the current layout.
    if (in.Version() != 0 && in.Version() < kFirstWarpRecordVersion) {
        // Reports success without reading a byte, so the warp record stays as Reset made it.
        return true;
    }
    if (in.Remaining() < 3 * sizeof(std::uint16_t)) {
        return false;
    }
    warp.floor = in.ReadU16();
    warp.level = in.ReadU16();
    warp.dungeon = in.ReadU16();
    return true;
}

void GameData::Serialize(Serializer& out) const {
    // The order of the calls from here on is the save format, and Deserialize has to change along
    // with it.
    const std::array<std::uint8_t, kHeadSize> packedHead = PackRecord<kHeadSize>(head, kHeadFields);
    out.WriteBlob(packedHead.data(), kHeadSize);
    WriteTypeList(out, partyTypes);
    WriteTypeList(out, placementTypes);
    WriteGlobalValues(out);
    WriteGlobalFlags(out);
    WriteList(out, playerRecords, [](Serializer& s, const PlayerRecord& record) {
        // The packed array is a temporary that lives until the whole statement ends, so its data
        // pointer is still valid while the blob is written.
        s.WriteBlob(PackRecord<kPlayerRecordSize>(record, kPlayerRecordFields).data(), kPlayerRecordSize);
    });
    WriteList(out, actorEntries, [](Serializer& s, const ActorEntry& entry) {
        s.WriteBlob(PackRecord<kActorEntrySize>(entry, kActorEntryFields).data(), kActorEntrySize);
    });
    WriteList(out, partyPresets, WritePartyPreset);
    WriteList(out, formationPresets, WriteFormationPreset);
    WriteLevelTables(out, weaponTables);
    WriteLevelTables(out, shieldTables);
    WriteWarpRecord(out);
}

bool GameData::Deserialize(Deserializer& in) {
    // Gives every field a defined value first, because sections that are cut off are never
    // assigned.
    Reset();
    head = ReadPackedBlob<kHeadSize>(in, head, kHeadFields);
    // Copied because ReadList empties playerRecords before it reads the first record, whose preset
    // comes from the record that stood there.
    const std::vector<PlayerRecord> resetRecords = playerRecords;
    std::size_t recordIndex = 0;
    // The chain ends at the first section that fails, and the sections after it keep their reset
    // values.
    const bool complete =
        ReadTypeList(in, partyTypes) && ReadTypeList(in, placementTypes) && ReadGlobalValues(in) &&
        ReadList(in, playerRecords,
                 [&](Deserializer& d) {
                     // The counter advances once per record read, which pairs each one with the
                     // reset record at the same position.
                     const PlayerRecord preset = PlayerRecordPreset(resetRecords, recordIndex++);
                     return ReadPackedBlob<kPlayerRecordSize>(d, preset, kPlayerRecordFields);
                 }) &&
        ReadList(in, actorEntries,
                 [](Deserializer& d) {
                     return ReadPackedBlob<kActorEntrySize>(d, ActorEntry{}, kActorEntryFields);
                 }) &&
        ReadList(in, partyPresets, ReadPartyPreset) && ReadList(in, formationPresets, ReadFormationPreset) &&
        ReadLevelTables(in, weaponTables) && ReadLevelTables(in, shieldTables) && ReadWarpRecord(in);
    // Needed after a failed read too: the list may have been replaced, and the index set by Reset
    // could then point to another player's record or past the end. If no record matches the loaded
    // player type, one is added.
    SelectPlayerRecord(head.player_type);
    return complete;
}
