/*
 * Makes the object for an item category and kind by looking through a table of registered classes.
 * The table holds one list per category; RegisterDefaults fills it on first use and
 * RegisterItemClass appends to it. CreateItemImpl searches a list from its end, so the newest
 * matching range wins. Where the class depends on the kind, an unknown kind yields null, and a
 * valid kind without a class is a set-up error that throws.
 */
#include "item/model/ItemFactory.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "item/equipment/Equipment.h"
#include "item/equipment/OtherItems.h"
#include "item/equipment/PowerAndStair.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/PlainItem.h"
#include "script/enums/ItemEnums.h"

namespace {

struct Registration {
    // Both ends of the range are included.
    int firstKind;
    int lastKind;
    ItemConstructor construct;
};

// Whether the class depends on the kind, and so a kind outside the category makes nothing.
bool ClassDependsOnKind(int category) {
    switch (category) {
        case eItemCategory::Food:
        case eItemCategory::Drug:
        case eItemCategory::Card:
        case eItemCategory::Tag:
        case eItemCategory::Sukima:
        case eItemCategory::Other:
        case eItemCategory::Trap:
            return true;
        default:
            return false;
    }
}

using Table = std::array<std::vector<Registration>, eItemCategory::MaxItem>;

// Within a category the catch-all range must come before the single kinds. Added after them, it
// would be found first and hide them.
void RegisterDefaults(Table& table) {
    const auto add = [&table](int category, int first, int last, ItemConstructor construct) {
        table[category].push_back({first, last, construct});
    };
    add(eItemCategory::Weapon, 0, kAnyItemKind, ConstructItem<CWeaponImpl>);
    add(eItemCategory::Shield, 0, kAnyItemKind, ConstructItem<CShieldImpl>);
    // Trap kinds without a class of their own are plain items of their category.
    add(eItemCategory::Trap, 0, kAnyItemKind, ConstructItem<CPlainItemImpl>);
    add(eItemCategory::Other, 0, kAnyItemKind, ConstructItem<COtherImpl>);
    add(eItemCategory::Other, eOtherType::Money, eOtherType::Money, ConstructItem<Money>);
    add(eItemCategory::Other, eOtherType::BambooShoot, eOtherType::BambooShoot, ConstructItem<BambooShoot>);
    add(eItemCategory::Other, eOtherType::EndowedMoney, eOtherType::EndowedMoney,
        ConstructItem<EndowedMoney>);
    add(eItemCategory::Other, eOtherType::SurpriseBall, eOtherType::SurpriseBall,
        ConstructItem<SurpriseBall>);
    add(eItemCategory::Other, eOtherType::Mimic, eOtherType::Mimic, ConstructItem<MimicItem>);
    add(eItemCategory::Power, 0, kAnyItemKind, ConstructItem<CPowerImpl>);
    add(eItemCategory::Stair, 0, kAnyItemKind, ConstructItem<CStairImpl>);
}

Table& Registrations() {
    // Built on the first call, so a class may be registered from another file's static initialiser
    // without depending on initialisation order.
    static Table table = [] {
        Table defaults;
        RegisterDefaults(defaults);
        return defaults;
    }();
    return table;
}

}  // namespace

void RegisterItemClass(int category, int firstKind, int lastKind, ItemConstructor construct) {
    // A bad category or a null constructor is ignored without notice; the check also keeps the
    // index below within the array.
    if (category < 0 || category >= eItemCategory::MaxItem || construct == nullptr) {
        return;
    }
    Registrations()[category].push_back({firstKind, lastKind, construct});
}

std::unique_ptr<IItemImpl> CreateItemImpl(int category, int kind) {
    if (category < 0 || category >= eItemCategory::MaxItem || category == eItemCategory::Newspaper) {
        return nullptr;
    }
    if (ClassDependsOnKind(category) && (kind < 0 || kind >= GetItemKindCount(category))) {
        return nullptr;
    }
    const auto& registrations = Registrations()[category];
    // For Other with kind Money the search meets the Money entry before the catch-all COtherImpl
    // from 0 up; a kind with no entry of its own falls back to COtherImpl.
    for (auto it = registrations.rbegin(); it != registrations.rend(); ++it) {
        if (kind >= it->firstKind && kind <= it->lastKind) {
            return it->construct();
        }
    }
    // Reached when no range matched. Weapon with kind -1 gets past this test, since its default
    // range starts at 0, and takes the first class registered for it.
    if (registrations.empty() || ClassDependsOnKind(category)) {
        throw std::logic_error("no item class is registered for category " + std::to_string(category) +
                               ", kind " + std::to_string(kind));
    }
    // Weapon, Shield, Amulet, Orb, Power and Stair make their class whatever the kind.
    return registrations.front().construct();
}
