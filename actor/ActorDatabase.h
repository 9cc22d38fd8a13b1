#pragma once
// The actor database: for every actor type and category the per-rank records of the script package
// "actor.spk" (one chunk per actor type, each setting the global table "Status"), the full names of
// the types, and the lookups that every actor makes of them: its record, its numbers at a level, its
// display name and its own drop item.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Random/RandomGenerator.h"

class ScriptManager;
struct ItemSpawnRow;

// A number that grows with the level from lo (level 1) to hi (level 99) along a curve
// (eGrowthType: Linear 0, InvCos 1, Sin 2, Hermite 3), never above cap.
struct GrowthSpec {
    std::uint16_t lo = 0;
    std::uint16_t hi = 0;
    std::uint16_t type = 0;
    std::uint16_t cap = 0;

    // {n, n, 0, n}: the same value at every level.
    static constexpr GrowthSpec Constant(std::uint16_t n) { return {n, n, 0, n}; }
    bool operator==(const GrowthSpec&) const = default;
};

// One row of a record's own drop table.
struct ActorDropRow {
    std::uint8_t weight = 0;
    std::uint8_t category = 0;  // eItemCategory
    std::uint16_t kind = 0;
    std::uint16_t low = 0;  // bounds of the item's random value
    std::uint16_t high = 0;
    std::uint16_t firstFloor = 0;  // 1-based
    std::uint16_t lastFloor = 0;   // 0: no upper bound
    std::uint8_t rarity = 0;       // the named field `rarity`; 0 when missing
};

// The drop row as an item row, for making its item (CDungeonItemManager::CreateItemFromRecord).
ItemSpawnRow SpawnRowOf(const ActorDropRow& row);

struct ActorRecord {
    static constexpr std::uint16_t kDefaultTexture = 199;

    std::uint32_t race = 0;    // eActorRace bits
    std::uint16_t stable = 0;  // eStableState bits
    std::uint16_t texture = kDefaultTexture;
    float scaling = 1.0f;
    GrowthSpec hp = GrowthSpec::Constant(999);
    GrowthSpec pow = GrowthSpec::Constant(8);
    GrowthSpec atk = GrowthSpec::Constant(255);
    GrowthSpec def = GrowthSpec::Constant(255);
    GrowthSpec addAtk = GrowthSpec::Constant(0);
    GrowthSpec addDef = GrowthSpec::Constant(0);
    GrowthSpec exp = GrowthSpec::Constant(0);
    std::uint8_t hovering = 0;  // bit 0: the actor hovers
    std::uint8_t speed = 0;     // eSpeedType
    // Loaded with the record but applied nowhere: the status block keeps its own dozing rate.
    std::uint8_t dozingRate = 20;
    std::uint8_t uniqueDropRate = 0;  // percent
    std::vector<ActorDropRow> dropTable;
    std::string name;
    std::string talkScript;
    std::vector<std::uint8_t> conditions;  // eConditionType values set permanently
};

// What picking a drop needs of the run in progress.
struct DropContext {
    int floorNumber = 1;  // the current floor index + 1
    Talos::Random::ITalosRandomGenerator* random = nullptr;
    // Whether an item kind may not appear in this dungeon; null lets every kind appear.
    std::function<bool(int category, int kind)> isItemUnavailable;
    // Rows of a higher rarity do not count.
    std::uint8_t highestRarity = UINT8_MAX;
};

class ActorDatabase {
public:
    static constexpr int kTypeCount = 93;
    static constexpr int kCategoryCount = 5;
    static constexpr const char* kPackageName = "actor.spk";

    // The game's database, constructed on first use and destroyed at exit.
    static ActorDatabase& Instance();

    // An empty database holding only the fallback record.
    ActorDatabase();

    // Empties the database, then runs chunk i of "actor.spk" (nested in `parent`) for actor type i =
    // 0 .. 92 in the manager's state and reads its "Status". False, with the failure reported, when
    // the package does not open or a chunk is missing, does not load or raises an error; the types
    // from that chunk on stay empty.
    bool Load(Talos::FileArchiver::TaArchiveManager* parent, ScriptManager& scripts);
    // Empties every record list and full name.
    void Clear();

    // The record of the rank; the last record for a rank beyond the list; the fallback record when
    // the type has no record in the category or the type or category is out of range.
    const ActorRecord& GetRecord(int type, int category, int rank) const;
    // The number of records of the type in the category (0 out of range).
    int GetRankCount(int type, int category) const;
    // The full name of the type; empty out of range or before loading.
    const std::string& GetFullName(int type) const;

    // The record's name; Enemy and Boss names from level 2 on carry the level ("EX" from 100 on).
    void GetDisplayName(int type, std::string& name, int category, int rank, int level) const;
    // The row of the record's own drop table drawn for this floor, or nothing when the record drops
    // nothing of its own, no row may drop here or no generator is given.
    std::optional<ActorDropRow> PickDrop(int type, int category, int rank, const DropContext& context) const;

    // The value of the growth at the level: lo at level 0 or when lo = hi, else interpolated along
    // the curve with t = (level - 1) / 98 and capped.
    static int GrowthValue(int level, const GrowthSpec& growth);

    const ActorRecord& GetFallbackRecord() const { return fallback_; }

private:
    static bool InRange(int type, int category);

    std::array<std::vector<ActorRecord>, kTypeCount * kCategoryCount> records_;
    std::array<std::string, kTypeCount> fullNames_;
    ActorRecord fallback_;
};

// The full name of an enemy type hidden in an item, the last type's for a type beyond the table:
// what the game gives the items as their ItemServices::hiddenEnemyName.
std::string HiddenEnemyFullName(int type);
