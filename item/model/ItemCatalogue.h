#pragma once
// The item catalogue: the per-kind numbers of every item category that has rows (Weapon .. Other),
// read once at start-up from the global table "Desc" of each chunk of "item_desc.spk", and the small
// lookups the item code makes of them. Every lookup tolerates a table that was never read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <lua.hpp>

// A seal an equipment stage gains at a level.
struct LevelSeal {
    std::uint16_t seal = 0;  // eOrbType
    std::uint16_t level = 0;
    bool operator==(const LevelSeal&) const = default;
};

// How a basic strike with the stage looks: {effect or clip number, ARGB colour, motion or sound
// number}; a negative number keeps the strike's own default.
struct StrikeLook {
    std::int32_t first = 0;
    std::uint32_t colour = 0;
    std::int32_t third = 0;
};

// One rank stage of a weapon (for a shield, baseAttack is the base defence).
struct WeaponRankDesc {
    std::int32_t spriteId = 0;  // eWeaponTexType / eShieldTexType
    std::uint8_t baseAttack = 0;
    std::uint8_t baseCorrectionLimit = 0;
    std::uint8_t baseSealCapacity = 0;
    std::uint8_t weaponFlags = 0;  // eWeponFlags
    std::uint32_t buyPrice = 0;
    std::uint32_t sellPrice = 0;
    std::vector<LevelSeal> levelSeals;       // at most 16
    std::vector<std::uint16_t> innateSeals;  // at most 3
    StrikeLook swingLook;
    StrikeLook strikeLook;
    bool glint = false;  // a worn weapon of the stage shows a glint (position 12, 1; absent or 0: none)
};

struct WeaponDesc {
    std::uint16_t pricePerLevel = 0;
    std::uint16_t pricePerCorrection = 0;
    std::vector<WeaponRankDesc> ranks;
};
using ShieldDesc = WeaponDesc;

struct AmuletDesc {
    std::uint8_t sealCapacity = 0;
    std::uint32_t buyPrice = 0;
    std::uint32_t sellPrice = 0;
    std::vector<std::uint16_t> abilities;     // built-in seals, at most 10
    std::vector<std::uint16_t> initialSeals;  // seals a new amulet starts with
};

// A food, drug, card or tag kind; its seal count is also the item's seal capacity.
struct ConsumableDesc {
    std::uint32_t useFlags = 0;  // eItemUseFlags
    std::uint32_t buyPrice = 0;
    std::uint32_t sellPrice = 0;
    std::vector<std::uint16_t> seals;  // at most 3
};

struct SukimaDesc {
    std::uint32_t buyPrice = 0;
    std::uint32_t sellPrice = 0;
    std::uint16_t buyPerCapacity = 0;
    std::uint16_t sellPerCapacity = 0;
    std::uint32_t sukimaFlags = 0;     // eSukimaFlags
    std::vector<std::uint16_t> seals;  // at most 3; their count is the container's seal capacity
};

struct OrbDesc {
    std::uint32_t buyPrice = 0;
    std::uint32_t sellPrice = 0;
    std::uint16_t stackLimit = 0;              // 0: no limit
    std::uint16_t orbFlags = 0;                // eOrbFlags
    std::vector<std::uint16_t> excludedSeals;  // at most 4
};

struct OtherDesc {
    std::uint32_t buyPrice = 0;
    std::uint32_t sellPrice = 0;
    std::uint32_t useFlags = 0;  // eItemUseFlags
};

// Why a "Desc" table was refused: where (in Lua notation, "Desc.Ranks[3][2][6]") and what is wrong.
struct DescFault {
    std::string path;
    std::string message;
};

// A seal position whose value names no seal and was left out (the scripts write -1 for an empty
// position).
struct DroppedSeal {
    std::string path;
    bool isNumber = false;
    double value = 0;
};

// What reading one "Desc" table found besides its rows.
struct DescReport {
    std::optional<DescFault> fault;
    std::vector<DroppedSeal> droppedSeals;
};

// Reads the global "Desc" of L as the table of category 0 .. 9 and installs it in place of the
// category's table. A table that lacks a row or a nested table, or holds another value where one is
// expected, is refused: the failure is reported, the category keeps no table and the answer is
// false. Other categories do nothing and answer false. `report`, when given, receives the fault and
// the seal positions left out.
bool ReadItemDescTable(int category, lua_State* L, DescReport* report = nullptr);
// Frees every table; the lookups then answer as for tables never read.
void ReleaseItemCatalogue();

// The kinds of the category: 45, 38, 78, 26, 26, 32, 25, 15, 282, 7, 26, 2, 1, 4 for 0 .. 13; 0 else.
int GetItemKindCount(int category);
// Whether the category's table has been read.
bool HasItemDescTable(int category);

// The row of the kind, or null when its table is missing or the kind lies outside it.
const WeaponDesc* GetWeaponDesc(int kind);
const ShieldDesc* GetShieldDesc(int kind);
const AmuletDesc* GetAmuletDesc(int kind);
// For the categories Food, Drug, Card and Tag.
const ConsumableDesc* GetConsumableDesc(int category, int kind);
const SukimaDesc* GetSukimaDesc(int kind);
const OrbDesc* GetOrbDesc(int seal);
const OtherDesc* GetOtherDesc(int kind);

// The sprite of the rank stage of a weapon (Weapon) or shield (Shield) kind; 0 for other
// categories, a missing row or a rank outside the stage list.
std::int32_t GetEquipmentSpriteId(int category, int kind, int rank);

// For the categories Food .. Other: Food, Drug, Card, Tag and Other whether the kind's use flags hold
// every bit of mask; Sukima only for DIRECT, Orb only for CHOOSE. A missing table, a kind outside it
// or another category answers true only for DIRECT.
bool HasItemUseFlags(int kind, std::uint32_t mask, int category);
// Whether the container kind's flags hold every bit of mask; false without its row.
bool HasSukimaFlags(int kind, std::uint32_t mask);
// Whether the seal's flags hold every bit of mask; false without its row.
bool HasOrbFlags(int seal, std::uint32_t mask);
