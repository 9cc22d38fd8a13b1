#pragma once
// The player's persistent progress: money and service counters, the party and the partners met, the
// scripts' global values and flags, statistics per player character, saved party and placement
// presets and the equipment collection tables. It is the first section of the progress save.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Serializer;
class Deserializer;

// Statistics of one character while it was the player character (64 bytes in the save).
struct PlayerRecord {
    std::int32_t player_type = 0;
    std::uint32_t reserved = 0;
    std::uint64_t play_time = 0;  // whole seconds of floor play
    std::uint32_t turn_count = 0;
    std::uint32_t died_count = 0;
    std::uint32_t challenge_count = 0;
    std::uint32_t clear_count = 0;
    std::uint32_t total_money = 0;
    std::uint32_t robber_count = 0;
    std::uint32_t robber_success_count = 0;
    std::uint32_t robber_total_money = 0;
    std::uint32_t food_use_count = 0;
    std::uint32_t revive_count = 0;
    std::uint32_t player_kill_count = 0;
    std::uint32_t partner_kill_count = 0;
};

// A character that joined the party once (12 bytes in the save).
struct ActorEntry {
    std::int16_t actor_type = 0;  // type 11 is kept as 19
    std::uint8_t tactic = 1;      // the standing order, 0 .. 4
    std::uint8_t max_level = 0;
    std::uint32_t use_count = 0;
    std::uint32_t kill_count = 0;
};

struct PartyPreset {
    std::string name;  // Shift-JIS
    std::int32_t player_type = 40;
    std::vector<std::uint16_t> members;
};

struct FormationPreset {
    std::string name;  // Shift-JIS
    std::vector<std::uint16_t> partners;
};

// The collection record of one weapon or shield kind: the highest rank obtained and the highest
// level obtained at each rank.
struct LevelTable {
    std::uint32_t top_rank = 0;
    std::vector<std::uint8_t> levels;

    // Raises the top rank to `rank` when it is higher, with zero levels up to that many entries.
    void Grow(std::uint32_t rank);
    // Raises the level recorded at `rank` to `level`, adding zero entries up to the rank.
    void Raise(std::uint32_t rank, std::uint8_t level);
};

// Where the last run ended by a return home stood: the floor it left (1 for the first, 0 for no
// record), the player's level then and the dungeon. The base's warp service sends the party back.
struct WarpRecord {
    std::uint16_t floor = 0;
    std::uint16_t level = 0;
    std::uint16_t dungeon = 0;

    bool IsSet() const { return floor != 0; }
};

class GameData {
public:
    static constexpr std::uint32_t kRunInProgress = 0x1;  // bit of `flags`
    // Bits of `flags`: an actor of type 9, or of type 10, of level 99 or more was beaten.
    static constexpr std::uint32_t kRareDefeatsMask = 0x30;
    static constexpr std::uint32_t kCounterLimit = 999999999;
    static constexpr std::uint64_t kPlayTimeLimit = 3153599999;
    static constexpr int kGlobalValueCount = 128;
    static constexpr int kGlobalFlagBytes = 64;
    static constexpr int kWeaponKinds = 45;
    static constexpr int kShieldKinds = 38;
    static constexpr std::int16_t kFirstPlayerType = 40;

    // The 48 bytes saved as one block at the start of the section.
    struct Head {
        std::uint32_t flags = 0;
        std::uint32_t random_state = 0;  // the random generator's counter when last saved
        std::uint32_t money = 0;
        std::uint32_t deposit = 0;
        std::uint32_t donation = 0;
        std::uint32_t bless_service_count = 5;
        std::uint32_t levelup_service_count = 5;
        std::uint32_t remove_orb_payment = 0;
        std::uint32_t bless_item_payment = 0;
        std::uint32_t levelup_item_payment = 0;
        std::uint32_t load_count = 0;
        std::uint16_t dungeon_index = 0;  // 0 is the base
        std::int16_t player_type = -1;
    };

    GameData();

    // Every field at its reset value: type 40 is the player with its record and actor entry.
    void Reset();

    bool IsRunInProgress() const { return (head.flags & kRunInProgress) != 0; }
    void SetRunInProgress(bool running);

    // Makes `type` the player character: its record, appended zeroed when it has none, becomes the
    // current one.
    void SelectPlayerRecord(std::int16_t type);
    PlayerRecord* FindPlayerRecord(std::int32_t type);
    PlayerRecord& GetCurrentPlayerRecord() { return playerRecords[currentRecord_]; }

    // Appends the type to the party and makes sure it has an actor entry; false, changing nothing,
    // when it is in the party already.
    bool AddActorType(std::int16_t type);
    // Appends the type to the placement list unless it is listed already or has a player record.
    void AddPlacementType(std::int16_t type);
    // The entry of the type (11 is looked up as 19), or null.
    ActorEntry* FindActorEntry(std::int16_t type);
    const ActorEntry* FindActorEntry(std::int16_t type) const;
    // The entry of the type (11 becomes 19), appended with tactic 1 when there is none.
    ActorEntry& GetOrAddActorEntry(std::int16_t type);
    // Removes the entry of the type, keeping the order of the others (11 removes 19's as well).
    void RemoveActorEntry(std::int16_t type);

    // Preset n, or null when there are not that many.
    PartyPreset* GetPartyPreset(std::size_t n);
    FormationPreset* GetFormationPreset(std::size_t n);
    // Appends a default preset and returns it.
    PartyPreset& AddPartyPreset();
    FormationPreset& AddFormationPreset();

    // Bit (n & 7) of flag byte (n >> 3); false for a flag outside the 512.
    bool IsGlobalFlagSet(int n) const;
    // Sets or clears that bit; nothing for a flag outside the 512.
    void SetGlobalFlag(int n, bool on);

    // The progress section. Texts and lists too long for their 16-bit fields, and level tables too
    // long for their 8-bit ones, are cut on writing.
    void Serialize(Serializer& out) const;
    // Resets, then reads the section. Counts and offsets are held to the bytes that are there;
    // short records keep their defaults. False when the section ends before its last list, or before
    // the end of the warp record in a body of kFirstWarpRecordVersion or later (or made in memory).
    bool Deserialize(Deserializer& in);

    // Adds to a counter, stopping at kCounterLimit.
    static void AddToCounter(std::uint32_t& counter, std::uint64_t amount);
    // Adds seconds to a play time, stopping at kPlayTimeLimit.
    static void AddPlayTime(std::uint64_t& playTime, std::uint64_t seconds);

    Head head;
    std::vector<std::uint16_t> partyTypes;
    std::vector<std::uint16_t> placementTypes;
    std::array<std::int32_t, kGlobalValueCount> globalValues{};
    std::array<std::uint8_t, kGlobalFlagBytes> globalFlags{};
    std::vector<PlayerRecord> playerRecords;
    std::vector<ActorEntry> actorEntries;
    std::vector<PartyPreset> partyPresets;
    std::vector<FormationPreset> formationPresets;
    std::array<LevelTable, kWeaponKinds> weaponTables;
    std::array<LevelTable, kShieldKinds> shieldTables;
    WarpRecord warp;

private:
    void WriteGlobalValues(Serializer& out) const;
    void WriteGlobalFlags(Serializer& out) const;
    bool ReadGlobalValues(Deserializer& in);
    void WriteWarpRecord(Serializer& out) const;
    bool ReadWarpRecord(Deserializer& in);

    std::size_t currentRecord_ = 0;
};
