// The item families in the factory's table: once the start-up has registered them, every kind of a
// family makes its family's class, never the plain item of the model.
#include <gtest/gtest.h>

#include "item/model/ItemCatalogue.h"
#include "item/model/ItemFactory.h"
#include "rules/items/ItemFamilies.h"
#include "rules/items/amulet/AmuletImpl.h"
#include "rules/items/card/CardImpl.h"
#include "rules/items/drug/DrugImpl.h"
#include "rules/items/food/FoodImpl.h"
#include "rules/items/orb/OrbImpl.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/ItemEnums.h"

namespace {

template <typename Family>
bool IsOf(const IItemImpl* item) {
    // A null item also gives false, so a kind for which the factory made nothing fails like one of
    // the wrong class.
    return dynamic_cast<const Family*>(item) != nullptr;
}

TEST(ItemFamilies, EveryKindOfAFamilyMakesItsFamilysClass) {
    // Registration has to come before the first CreateItemImpl, because the factory's table
    // decides which class a kind gets.
    RegisterItemFamilies();
    struct Family {
        int category;
        // Each instance of IsOf has this same signature, which lets one table hold the checks for
        // different classes.
        bool (*isOf)(const IItemImpl*);
    };
    const Family families[] = {
        {eItemCategory::Amulet, IsOf<CAmuletImpl>}, {eItemCategory::Orb, IsOf<COrbImpl>},
        {eItemCategory::Sukima, IsOf<CSukimaImpl>}, {eItemCategory::Food, IsOf<CFoodImpl>},
        {eItemCategory::Drug, IsOf<CDrugImpl>},     {eItemCategory::Tag, IsOf<CTagImpl>},
        {eItemCategory::Card, IsOf<CCardImpl>},
    };
    for (const Family& family : families) {
        for (int kind = 0; kind < GetItemKindCount(family.category); ++kind) {
            // The created item is a temporary that lives until the end of the check, long enough
            // for the raw pointer.
            EXPECT_TRUE(family.isOf(CreateItemImpl(family.category, kind).get()))
                << "category " << family.category << ", kind " << kind;
        }
    }
    // Within the amulets this kind has a class of its own; kind 0 shows that the others do not
    // simply share it.
    EXPECT_TRUE(IsOf<ApotropaicTalisman>(
        CreateItemImpl(eItemCategory::Amulet, eAmuletType::ApotropaicTalisman).get()));
    EXPECT_FALSE(IsOf<ApotropaicTalisman>(CreateItemImpl(eItemCategory::Amulet, 0).get()));
}

}  // namespace
