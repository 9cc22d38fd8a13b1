/*
 * Fills the item factory's table with the classes of seven item categories. Amulets and orbs get
 * one class for the whole category, while the other five ask their family's constructor function
 * for each kind in turn.
 */
#include "rules/items/ItemFamilies.h"

#include "item/model/ItemFactory.h"
#include "rules/items/amulet/AmuletImpl.h"
#include "rules/items/card/CardClasses.h"
#include "rules/items/drug/DrugClasses.h"
#include "rules/items/food/FoodClasses.h"
#include "rules/items/orb/OrbImpl.h"
#include "rules/items/sukima/SukimaClasses.h"
#include "rules/items/tag/TagClasses.h"
#include "script/enums/ItemEnums.h"

namespace {

// Registers the class of each kind 0..count-1 of a category whose class depends on the kind.
void RegisterEachKind(int category, int count, ItemConstructor (*constructorOf)(int kind)) {
    for (int kind = 0; kind < count; ++kind) {
        // The kind is both ends of the range, so a count of 3 makes the entries 0..0, 1..1 and
        // 2..2.
        RegisterItemClass(category, kind, kind, constructorOf(kind));
    }
}

}  // namespace

void RegisterItemFamilies() {
    // The initialiser of a function-local static runs on the first call only, so the table gets no
    // second set of entries.
    static const bool registered = [] {
        RegisterItemClass(eItemCategory::Amulet, 0, kAnyItemKind, ConstructItem<CAmuletImpl>);
        // A narrower entry for one kind of a category that already has a general one; its class
        // answers false to CanBeCursed.
        RegisterItemClass(eItemCategory::Amulet, eAmuletType::ApotropaicTalisman,
                          eAmuletType::ApotropaicTalisman, ConstructItem<ApotropaicTalisman>);
        RegisterItemClass(eItemCategory::Orb, 0, kAnyItemKind, ConstructItem<COrbImpl>);
        RegisterEachKind(eItemCategory::Sukima, eSukimaType::MaxSukima, SukimaConstructor);
        RegisterEachKind(eItemCategory::Food, eFoodType::MaxFood, FoodConstructor);
        RegisterEachKind(eItemCategory::Drug, eDrugType::MaxDrug, DrugConstructor);
        RegisterEachKind(eItemCategory::Tag, eTagType::MaxTag, TagConstructor);
        RegisterEachKind(eItemCategory::Card, eCardType::MaxCard, CardConstructor);
        return true;
    }();
    (void)registered;
}
