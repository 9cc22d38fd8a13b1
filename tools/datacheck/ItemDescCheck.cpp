/*
 * Runs the chunks of the item description package in turn, lets the game's own reader take the
 * global Desc into the item tables, and checks the descriptions that come out rather than the
 * script text. Most rows are checked right after their chunk is read. The seals on weapons,
 * shields and amulets wait until the loop is over, because their flags stand in the seal table,
 * which a later chunk fills. The helpers share a ChunkCheck, which turns a script path such as
 * Desc.Ranks[1][2][9] and a message into a diagnostic.
 */
#include <algorithm>
#include <set>
#include <string>

#include "item/model/ItemCatalogue.h"
#include "script/enums/EffectType.h"
#include "script/enums/EquipmentTexType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "tools/datacheck/Checks.h"

namespace datacheck {
namespace {

// The chunks stand for the categories before Trap, so Trap's own value serves as their number. A
// category inserted before it raises the count that the package must have.
constexpr int kDescChunks = eItemCategory::Trap;
// Amulet kinds from this one on are checked as accessories, those before it as charms, so the
// order of eAmuletType matters here.
constexpr int kFirstAccessoryAmulet = eAmuletType::Shimenawa;
// Splits eOrbType in two: seals below it may stand on weapons, shields and charms, seals from it
// up to MaxOrb on accessories. A new seal has to be placed on the right side of it.
constexpr int kFirstPartnerAbility = eOrbType::LifeBoosterLow;
// This limit and the four below it are the highest values still allowed. Range takes an exclusive
// end, so the callers pass them plus 1.
constexpr int kMaxBaseValue = 30;
constexpr int kMaxCorrectionLimit = 75;
constexpr int kMaxStageSealCapacity = 15;
constexpr int kMaxAmuletSealCapacity = 20;
constexpr int kMaxLevel = 100;

// Lua lists count from 1, so kind 0 is reported as Desc[1].
std::string Row(int kind) {
    return "Desc[" + std::to_string(kind + 1) + "]";
}

// The faults of one chunk, at its rows.
struct ChunkCheck {
    // Both members are references, so the chunk and the list must outlive the ChunkCheck.
    const ChunkSource& chunk;
    std::vector<Diagnostic>& out;

    void Fault(const std::string& path, const std::string& message) const {
        out.push_back(chunk.At(path, message));
    }

    // Equal prices pass, so an item with 0 for both is accepted.
    void Prices(const std::string& path, std::uint32_t buy, std::uint32_t sell) const {
        if (sell > buy) {
            Fault(path, "sells for more than it costs");
        }
    }
    // Clears the allowed bits and faults whatever is left: flags 9 with 7 allowed leave 8, which
    // is reported.
    void Flags(const std::string& path, std::uint32_t flags, std::uint32_t allowed,
               const char* enumeration) const {
        if ((flags & ~allowed) != 0) {
            Fault(path, "holds flags that " + std::string(enumeration) + " does not name");
        }
    }
    // The range is half open, but the message shows the last allowed value: 31 checked against 0
    // and an end of 31 reads "31, outside 0 .. 30".
    void Range(const std::string& path, std::int64_t value, std::int64_t first, std::int64_t end,
               const std::string& what) const {
        if (value < first || value >= end) {
            Fault(path, "names " + what + " " + std::to_string(value) + ", outside " + std::to_string(first) +
                            " .. " + std::to_string(end - 1));
        }
    }
};

// All four fields accept -1. The motion and the clip have no enumeration to bound them here, so
// INT32_MAX as the end leaves little but values below -1 to be reported.
void CheckLooks(const ChunkCheck& check, const std::string& stage, const WeaponRankDesc& desc) {
    check.Range(stage + "[10]", desc.swingLook.first, -1, eEffectType::MaxEffect, "swing effect");
    check.Range(stage + "[10]", desc.swingLook.third, -1, INT32_MAX, "swing motion");
    check.Range(stage + "[11]", desc.strikeLook.first, -1, INT32_MAX, "strike clip");
    check.Range(stage + "[11]", desc.strikeLook.third, -1, eSEType::MaxSEType, "strike sound");
}

// Weapons and shields share WeaponDesc, so one pass serves both and `weapon` picks the getter, the
// sprite limit and the wording. Their seal ids are left to CheckStageSeals.
void CheckEquipment(const ChunkCheck& check, int category, const texttable::GameTexts& texts,
                    DataSetCounts& counts) {
    const bool weapon = category == eItemCategory::Weapon;
    const int sprites =
        weapon ? static_cast<int>(eWeaponTexType::MaxWeapon) : static_cast<int>(eShieldTexType::MaxShield);
    // Lives for one call, so a sprite may appear once among all stages of the category, while a
    // weapon and a shield may use the same number in their separate enumerations.
    std::set<std::int32_t> used;
    for (int kind = 0; kind < GetItemKindCount(category); ++kind) {
        const WeaponDesc* desc = weapon ? GetWeaponDesc(kind) : GetShieldDesc(kind);
        const std::string ranks = "Desc.Ranks[" + std::to_string(kind + 1) + "]";
        // A kind beyond the end of the text table counts as having 0 stages. That avoids reading
        // past the list and shows up below as a mismatch.
        const std::size_t textStages = texts.items[category].kinds.size() > static_cast<std::size_t>(kind)
                                           ? texts.items[category].kinds[kind].size()
                                           : 0;
        // Tested on its own, because a kind with neither stages nor texts would compare 0 with 0
        // and pass.
        if (desc->ranks.empty()) {
            check.Fault(ranks, "lists no rank stage");
        } else if (desc->ranks.size() != textStages) {
            check.Fault(ranks, "lists " + std::to_string(desc->ranks.size()) +
                                   " stages; the text table has " + std::to_string(textStages));
        }
        for (std::size_t s = 0; s < desc->ranks.size(); ++s) {
            const WeaponRankDesc& stage = desc->ranks[s];
            const std::string path = ranks + "[" + std::to_string(s + 1) + "]";
            check.Range(path + "[9]", stage.spriteId, 0, sprites,
                        weapon ? "sprite of eWeaponTexType" : "sprite of eShieldTexType");
            // The insert fails from the second use on, so the fault lands on the later stage and
            // not on the first one to use the sprite.
            if (!used.insert(stage.spriteId).second) {
                check.Fault(path + "[9]",
                            "uses sprite " + std::to_string(stage.spriteId) + " of another stage");
            }
            check.Range(path + "[1]", stage.baseAttack, 0, kMaxBaseValue + 1,
                        weapon ? "base attack" : "base defence");
            check.Range(path + "[2]", stage.baseCorrectionLimit, 0, kMaxCorrectionLimit + 1,
                        "correction limit");
            check.Range(path + "[3]", stage.baseSealCapacity, 0, kMaxStageSealCapacity + 1, "seal capacity");
            // Weapon stages may use the three lowest bits. The mask 0 for shields makes any set
            // bit a fault.
            check.Flags(path + "[8]", stage.weaponFlags, weapon ? 7u : 0u,
                        weapon ? "eWeponFlags" : "a shield stage");
            check.Prices(path, stage.buyPrice, stage.sellPrice);
            // Only the level is checked here, with 0 and 100 both allowed; the seal it belongs to
            // is checked once the seal table is loaded.
            for (const LevelSeal& seal : stage.levelSeals) {
                check.Range(path + "[6]", seal.level, 0, kMaxLevel + 1, "level");
            }
            CheckLooks(check, path, stage);
        }
        counts.itemStages += static_cast<int>(desc->ranks.size());
    }
}

// Seals of a list that lie in [first, end) and, unless `flag` is 0, carry it.
void CheckSeals(const ChunkCheck& check, const std::string& path, const std::vector<std::uint16_t>& seals,
                std::uint32_t flag, int first, int end, const char* where) {
    for (const std::uint16_t seal : seals) {
        // The range comes before the flag, so one seal gives at most one fault, and HasOrbFlags is
        // asked only about seals inside the range.
        if (seal < first || seal >= end) {
            check.Fault(path, std::string("names seal ") + eOrbType::kNames[seal] + ", which " + where +
                                  " cannot carry");
        } else if (flag != 0 && !HasOrbFlags(seal, flag)) {
            check.Fault(path, std::string("names seal ") + eOrbType::kNames[seal] +
                                  ", which lacks the flag for " + where);
        }
    }
}

// Runs after the chunk loop, since the initial seals are tested against flags of the seal table. A
// charm may name seals from 0 up to just before LifeBoosterLow, an accessory those from
// LifeBoosterLow to the end.
void CheckAmulets(const ChunkCheck& check) {
    for (int kind = 0; kind < eAmuletType::MaxAmulet; ++kind) {
        const AmuletDesc* desc = GetAmuletDesc(kind);
        const bool accessory = kind >= kFirstAccessoryAmulet;
        const int first = accessory ? kFirstPartnerAbility : 0;
        const int end = accessory ? eOrbType::MaxOrb : kFirstPartnerAbility;
        const char* where = accessory ? "an accessory" : "a charm";
        // Built-in abilities need no flag; the seals a new amulet carries are attached and do.
        CheckSeals(check, "Desc.Abilities[" + std::to_string(kind + 1) + "]", desc->abilities, 0, first, end,
                   where);
        CheckSeals(check, Row(kind) + "[2]", desc->initialSeals, eOrbFlags::AMULET, first, end, where);
        check.Range(Row(kind) + "[1]", desc->sealCapacity, 0, kMaxAmuletSealCapacity + 1, "seal capacity");
        check.Prices("Desc.Price[" + std::to_string(kind + 1) + "]", desc->buyPrice, desc->sellPrice);
    }
}

// Can run inside the chunk loop, because it compares the seal table only with itself.
void CheckOrbs(const ChunkCheck& check) {
    const std::uint32_t carriers = eOrbFlags::WEAPON | eOrbFlags::SHIELD | eOrbFlags::AMULET;
    for (int seal = 0; seal < eOrbType::MaxOrb; ++seal) {
        const OrbDesc* desc = GetOrbDesc(seal);
        check.Flags(Row(seal), desc->orbFlags, 31u, "eOrbFlags");
        // A seal with other valid flags but none of the three carriers passes the flag check above
        // and is caught here.
        if ((desc->orbFlags & carriers) == 0) {
            check.Fault(Row(seal), "may stand on no weapon, shield or amulet");
        }
        check.Prices(Row(seal), desc->buyPrice, desc->sellPrice);
        // Exclusions must be mutual. If seal 3 lists 8, the list of 8 must hold 3, or the row of 3
        // gets the fault; the reverse case is found when the loop reaches 8.
        for (const std::uint16_t other : desc->excludedSeals) {
            const std::vector<std::uint16_t>& back = GetOrbDesc(other)->excludedSeals;
            // Tested first, because a seal that lists itself is found in its own list and would
            // pass the mutual test.
            if (other == seal) {
                check.Fault(Row(seal), "excludes itself");
            } else if (std::find(back.begin(), back.end(), seal) == back.end()) {
                check.Fault(Row(seal), std::string("excludes ") + eOrbType::kNames[other] +
                                           ", which does not exclude it");
            }
        }
    }
}

// The seals of the equipment stages need the orb table, read by a later chunk.
void CheckStageSeals(const ChunkCheck& check, int category) {
    const bool weapon = category == eItemCategory::Weapon;
    const std::uint32_t flag = weapon ? eOrbFlags::WEAPON : eOrbFlags::SHIELD;
    for (int kind = 0; kind < GetItemKindCount(category); ++kind) {
        const WeaponDesc* desc = weapon ? GetWeaponDesc(kind) : GetShieldDesc(kind);
        for (std::size_t s = 0; s < desc->ranks.size(); ++s) {
            const std::string path =
                "Desc.Ranks[" + std::to_string(kind + 1) + "][" + std::to_string(s + 1) + "]";
            // Level seals pair a level with a seal. The seals are copied to a plain list so that
            // CheckSeals can take them like the innate ones.
            std::vector<std::uint16_t> levelSeals;
            for (const LevelSeal& seal : desc->ranks[s].levelSeals) {
                levelSeals.push_back(seal.seal);
            }
            const char* where = weapon ? "a weapon" : "a shield";
            CheckSeals(check, path + "[6]", levelSeals, flag, 0, kFirstPartnerAbility, where);
            CheckSeals(check, path + "[7]", desc->ranks[s].innateSeals, flag, 0, kFirstPartnerAbility, where);
        }
    }
}

// Handles what can be judged from one category's own table, as soon as that table is read.
void CheckRows(const ChunkCheck& check, int category, const texttable::GameTexts& texts,
               DataSetCounts& counts) {
    const int count = GetItemKindCount(category);
    switch (category) {
        case eItemCategory::Weapon:
        case eItemCategory::Shield:
            CheckEquipment(check, category, texts, counts);
            break;
        case eItemCategory::Amulet:
            break;  // with the seals, below
        case eItemCategory::Sukima:
            for (int kind = 0; kind < count; ++kind) {
                check.Flags(Row(kind) + "[4]", GetSukimaDesc(kind)->sukimaFlags, 7u, "eSukimaFlags");
                check.Prices(Row(kind), GetSukimaDesc(kind)->buyPrice, GetSukimaDesc(kind)->sellPrice);
            }
            break;
        case eItemCategory::Orb:
            CheckOrbs(check);
            break;
        case eItemCategory::Other:
            for (int kind = 0; kind < count; ++kind) {
                check.Flags(Row(kind) + "[2]", GetOtherDesc(kind)->useFlags, 3u, "eItemUseFlags");
                check.Prices(Row(kind), GetOtherDesc(kind)->buyPrice, GetOtherDesc(kind)->sellPrice);
            }
            break;
        // The remaining categories share ConsumableDesc and are checked alike, apart from the rule
        // on targets. A new category with another description type needs its own case above.
        default:
            for (int kind = 0; kind < count; ++kind) {
                const ConsumableDesc* desc = GetConsumableDesc(category, kind);
                check.Flags(Row(kind) + "[4]", desc->useFlags, 3u, "eItemUseFlags");
                // The inventory completes a chosen target only for a use: a food or drug that asked
                // for one would leave the choice open.
                const bool eaten = category == eItemCategory::Food || category == eItemCategory::Drug;
                if (eaten && (desc->useFlags & eItemUseFlags::CHOOSE) != 0) {
                    check.Fault(Row(kind) + "[4]", "asks for a target (CHOOSE), which a food or drug cannot take");
                }
                check.Prices(Row(kind), desc->buyPrice, desc->sellPrice);
            }
            break;
    }
    // Counted for amulets too, although their rows are checked later.
    counts.itemKinds += count;
}

}  // namespace

// Faults in one chunk do not stop the others: a chunk that fails to run or to be read is skipped,
// so one pass gathers as much as possible. The checks across tables at the end first ask whether
// the tables they need were loaded.
void CheckItemDescPackage(SourcePackage& package, lua_State* L, const texttable::GameTexts& texts,
                          std::vector<Diagnostic>& out, DataSetCounts& counts) {
    if (package.ChunkCount() != kDescChunks) {
        out.push_back({package.Name(), 0,
                       "holds " + std::to_string(package.ChunkCount()) +
                           " chunks; one per item category Weapon .. Other (10) is expected"});
    }
    // A wrong chunk count is reported but not fatal. The smaller number keeps the loop inside the
    // package and inside the known categories.
    const int chunks = std::min(package.ChunkCount(), kDescChunks);
    for (int category = 0; category < chunks; ++category) {
        const ChunkCheck check{package.Chunk(category), out};
        // The Lua state is shared by the chunks. Without this reset, a chunk that sets no Desc
        // would be checked with the table of the one before it.
        lua_pushnil(L);
        lua_setglobal(L, "Desc");
        if (!package.Run(L, category, out)) {
            continue;
        }
        DescReport report;
        // The reader stops with a fault at a path inside Desc, which is passed on as a diagnostic;
        // the rows of this category are then left alone.
        if (!ReadItemDescTable(category, L, &report)) {
            check.Fault(report.fault->path, report.fault->message);
            continue;
        }
        // The reader lists the seal entries it dropped. The number -1 is the agreed empty position
        // and passes; a string or another number becomes a fault.
        for (const DroppedSeal& seal : report.droppedSeals) {
            if (!seal.isNumber || seal.value != -1) {
                check.Fault(seal.path, "names no seal of eOrbType (write -1 for an empty position)");
            }
        }
        CheckRows(check, category, texts, counts);
    }
    // Without the seal table there are no flags to test against, so the checks of the carried
    // seals are left out.
    if (!HasItemDescTable(eItemCategory::Orb)) {
        return;
    }
    for (const int category : {eItemCategory::Weapon, eItemCategory::Shield}) {
        if (HasItemDescTable(category)) {
            CheckStageSeals({package.Chunk(category), out}, category);
        }
    }
    if (HasItemDescTable(eItemCategory::Amulet)) {
        CheckAmulets({package.Chunk(eItemCategory::Amulet), out});
    }
}

}  // namespace datacheck
