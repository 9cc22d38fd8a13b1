/*
 * Holds the item description rows in one shared set of tables and answers lookups by category and
 * kind. ReadItemDescTable empties the category's slot, turns the Lua global Desc into fresh rows
 * and installs them only after the whole read has succeeded, so a slot is either null or complete.
 * Lookups go through RowOf, which makes null of a missing table or a kind outside it, and the flag
 * and sprite queries turn that null into a default. Row pointers last until their category is read
 * again or the catalogue is released.
 */
#include "item/model/ItemCatalogue.h"

#include <array>
#include <memory>
#include <type_traits>

#include "item/model/ItemDescReader.h"
#include "script/LuaCall.h"
#include "script/ScopedLuaValue.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

// Indexed by category number, so the order must follow eItemCategory. A count missing at the end
// would still compile and read as 0.
constexpr std::array<int, eItemCategory::MaxItem> kKindCounts = {
    eWeaponType::MaxWeapon,
    eShieldType::MaxShield,
    eAmuletType::MaxAmulet,
    eFoodType::MaxFood,
    eDrugType::MaxDrug,
    eCardType::MaxCard,
    eTagType::MaxTag,
    eSukimaType::MaxSukima,
    eOrbType::MaxOrb,
    eOtherType::MaxOther,
    eTrapType::MaxTrap,
    ePowerType::MaxPower,
    eNewspaperType::MaxNewspaper,
    eStairType::MaxStair,
};
// Trap is the first category without rows, so its number is also the count of those before it.
constexpr int kCategoriesWithRows = eItemCategory::Trap;
constexpr const char* kCategoryNames[kCategoriesWithRows] = {
    "weapons", "shields", "amulets", "foods", "drugs", "cards", "tags", "gap containers", "seals", "others",
};
constexpr int kConsumableFirst = eItemCategory::Food;

// The ten tables; null until read.
struct Tables {
    std::unique_ptr<std::vector<WeaponDesc>> weapons;
    std::unique_ptr<std::vector<ShieldDesc>> shields;
    std::unique_ptr<std::vector<AmuletDesc>> amulets;
    std::array<std::unique_ptr<std::vector<ConsumableDesc>>, 4> consumables;  // Food, Drug, Card, Tag
    std::unique_ptr<std::vector<SukimaDesc>> sukima;
    std::unique_ptr<std::vector<OrbDesc>> orbs;
    std::unique_ptr<std::vector<OtherDesc>> others;
};

Tables& Catalogue() {
    static Tables tables;
    return tables;
}

template <typename T>
const T* RowOf(const std::unique_ptr<std::vector<T>>& table, int kind) {
    if (table == nullptr || kind < 0 || static_cast<std::size_t>(kind) >= table->size()) {
        return nullptr;
    }
    return &(*table)[kind];
}

template <typename T>
void Install(std::unique_ptr<std::vector<T>>& slot, std::vector<T> rows) {
    slot = std::make_unique<std::vector<T>>(std::move(rows));
}

bool IsConsumable(int category) {
    return category >= eItemCategory::Food && category <= eItemCategory::Tag;
}

// The category must lie in Food .. Tag, as nothing is checked here: Food gives slot 0 and Tag slot
// 3.
std::unique_ptr<std::vector<ConsumableDesc>>& ConsumableSlot(int category) {
    return Catalogue().consumables[category - kConsumableFirst];
}

// Calls visit with the table slot of a category Weapon .. Other.
template <typename Visit>
decltype(auto) WithSlot(int category, Visit visit) {
    Tables& tables = Catalogue();
    // The slots differ in row type, yet visit has to return the same type for each of them.
    switch (category) {
        case eItemCategory::Weapon:
            return visit(tables.weapons);
        case eItemCategory::Shield:
            return visit(tables.shields);
        case eItemCategory::Amulet:
            return visit(tables.amulets);
        case eItemCategory::Sukima:
            return visit(tables.sukima);
        case eItemCategory::Orb:
            return visit(tables.orbs);
        case eItemCategory::Other:
            return visit(tables.others);
        default:
            // Only Food, Drug, Card and Tag may arrive here, which holds as long as callers keep
            // the category within 0 .. 9.
            return visit(ConsumableSlot(category));
    }
}

// Reads and installs the table; raises DescFormatError for a malformed one.
void ReadInto(int category, const ScopedLuaValue& desc, std::vector<DroppedSeal>& dropped) {
    WithSlot(category, [&](auto& slot) {
        // The slot's type decides the row type and so which rows are read. decltype doesn't
        // evaluate its operand, so the slot may be null here, as it is after the reset.
        std::remove_reference_t<decltype(*slot)> rows;
        ReadDescRows(desc, kKindCounts[category], dropped, rows);
        Install(slot, std::move(rows));
    });
}

// Needs every bit of the mask: flags 6 contain mask 2 but not mask 3. An empty mask is contained
// in any flags.
bool ContainsAll(std::uint32_t flags, std::uint32_t mask) {
    return (flags & mask) == mask;
}

}  // namespace

bool ReadItemDescTable(int category, lua_State* L, DescReport* report) {
    if (category < 0 || category >= kCategoriesWithRows || L == nullptr) {
        return false;
    }
    DescReport local;
    DescReport& out = report != nullptr ? *report : local;
    // Clears what an earlier read left in a reused report. The early return above leaves the
    // report untouched.
    out = {};
    // The previous table goes first, so that a refused one leaves the category without a table.
    WithSlot(category, [](auto& slot) { slot.reset(); });
    try {
        const ScopedLuaValue desc = ScopedLuaValue::Global(L, "Desc");
        // The list is passed by reference, so entries added before a fault remain in the report.
        ReadInto(category, desc, out.droppedSeals);
    } catch (const DescFormatError& error) {
        out.fault = error.Fault();
        ReportScriptError(std::string("the item catalogue of the ") + kCategoryNames[category],
                          error.what() + std::string("; the table is refused"));
        return false;
    }
    return true;
}

void ReleaseItemCatalogue() {
    // Assigning empty tables frees the old rows, and row pointers handed out earlier dangle from
    // here on.
    Catalogue() = Tables{};
}

int GetItemKindCount(int category) {
    return category >= 0 && category < eItemCategory::MaxItem ? kKindCounts[category] : 0;
}

bool HasItemDescTable(int category) {
    if (category < 0 || category >= kCategoriesWithRows) {
        return false;
    }
    return WithSlot(category, [](const auto& slot) { return slot != nullptr; });
}

const WeaponDesc* GetWeaponDesc(int kind) {
    return RowOf(Catalogue().weapons, kind);
}

const ShieldDesc* GetShieldDesc(int kind) {
    return RowOf(Catalogue().shields, kind);
}

const AmuletDesc* GetAmuletDesc(int kind) {
    return RowOf(Catalogue().amulets, kind);
}

const ConsumableDesc* GetConsumableDesc(int category, int kind) {
    // The range test has to come first, since ConsumableSlot would otherwise index outside its
    // four slots.
    return IsConsumable(category) ? RowOf(ConsumableSlot(category), kind) : nullptr;
}

const SukimaDesc* GetSukimaDesc(int kind) {
    return RowOf(Catalogue().sukima, kind);
}

const OrbDesc* GetOrbDesc(int seal) {
    return RowOf(Catalogue().orbs, seal);
}

const OtherDesc* GetOtherDesc(int kind) {
    return RowOf(Catalogue().others, kind);
}

std::int32_t GetEquipmentSpriteId(int category, int kind, int rank) {
    // One pointer type serves both categories because ShieldDesc is an alias of WeaponDesc.
    const WeaponDesc* desc = category == eItemCategory::Weapon   ? GetWeaponDesc(kind)
                             : category == eItemCategory::Shield ? GetShieldDesc(kind)
                                                                 : nullptr;
    if (desc == nullptr || rank < 0 || static_cast<std::size_t>(rank) >= desc->ranks.size()) {
        return 0;
    }
    return desc->ranks[rank].spriteId;
}

bool HasItemUseFlags(int kind, std::uint32_t mask, int category) {
    const std::uint32_t direct = eItemUseFlags::DIRECT;
    switch (category) {
        case eItemCategory::Sukima:
            // An exact comparison, unlike the containment test for table rows: DIRECT joined with
            // another bit fails, and so does an empty mask.
            return mask == direct;
        case eItemCategory::Orb:
            return mask == static_cast<std::uint32_t>(eItemUseFlags::CHOOSE);
        case eItemCategory::Other:
            if (const OtherDesc* other = GetOtherDesc(kind)) {
                return ContainsAll(other->useFlags, mask);
            }
            return mask == direct;
        default:
            // Weapons, shields and other categories without a case land here too;
            // GetConsumableDesc gives null for them, which leaves the DIRECT answer.
            if (const ConsumableDesc* consumable = GetConsumableDesc(category, kind)) {
                return ContainsAll(consumable->useFlags, mask);
            }
            return mask == direct;
    }
}

bool HasSukimaFlags(int kind, std::uint32_t mask) {
    const SukimaDesc* sukima = GetSukimaDesc(kind);
    return sukima != nullptr && ContainsAll(sukima->sukimaFlags, mask);
}

bool HasOrbFlags(int seal, std::uint32_t mask) {
    const OrbDesc* orb = GetOrbDesc(seal);
    return orb != nullptr && ContainsAll(orb->orbFlags, mask);
}
