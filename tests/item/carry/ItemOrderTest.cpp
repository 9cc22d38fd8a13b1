/*
 * Two comparison functions for carried items, one by kind and one by shown name, are checked alone
 * and through the sorts built on them. Worn items lead, then the category decides, then whether
 * the kind is known, and last the kind number or the name. Null pointers and items without a
 * category are legal input and form one group at the end. Both functions must be strict weak
 * orders, since the standard sorts have undefined behaviour with anything less.
 */
#include "item/carry/ItemOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "item/model/DungeonItemManager.h"
#include "script/enums/ItemEnums.h"
#include "support/ItemFixtures.h"

using testing::ElementsAre;

namespace {

// An item of no category, as a damaged record leaves it.
class NoCategoryItem : public IItemImpl {
public:
    std::string GetName() const override { return "?"; }
    std::string GetReading() const override { return ""; }
    std::string GetDescription() const override { return ""; }
};

class ItemOrder : public ItemWorld {};

TEST_F(ItemOrder, EquippedFirstThenCategoryThenKnownThenKind) {
    Dungeon().ForgetKinds();
    FakeOwner owner;
    IItemImpl& food = *owner.bag.AddNewItem(0, eItemCategory::Food);
    IItemImpl& unknownDrug = *owner.bag.AddNewItem(1, eItemCategory::Drug);
    IItemImpl& knownDrug = *owner.bag.AddNewItem(6, eItemCategory::Drug);
    // Drug 6 is made known while drug 1 stays unknown, so the higher kind number has to come
    // first.
    Dungeon().IdentifyKind(eItemCategory::Drug, 6);
    IItemImpl& laterSword = *owner.bag.AddNewItem(4, eItemCategory::Weapon);
    IItemImpl& sword = *owner.bag.AddNewItem(2, eItemCategory::Weapon);
    // Two weapons of kind 2 compare as equal. The expected order keeps the one added first in
    // front, so SortItemsByKind has to be stable.
    IItemImpl& twin = *owner.bag.AddNewItem(2, eItemCategory::Weapon);
    IItemImpl& shield = *owner.bag.AddNewItem(0, eItemCategory::Shield);
    shield.Equip();
    std::vector<IItemImpl*> items(owner.bag.Items().begin(), owner.bag.Items().end());
    SortItemsByKind(items.begin(), items.end());
    EXPECT_THAT(items, ElementsAre(&shield, &sword, &twin, &laterSword, &food, &knownDrug, &unknownDrug));
}

TEST_F(ItemOrder, NullAndCategorylessItemsGoLastInTheirOrderUnderBothOrders) {
    FakeOwner owner;
    IItemImpl& food = *owner.bag.AddNewItem(0, eItemCategory::Food);
    IItemImpl& sword = *owner.bag.AddNewItem(0, eItemCategory::Weapon);
    NoCategoryItem broken;
    NoCategoryItem other;
    for (auto compare : {CompareItemsByKind, CompareItemsByName}) {
        // The three items without a usable category are spread among the good ones. They must come
        // out as broken, null, other, the order they had, which needs all three to be equivalent
        // to each other.
        std::vector<IItemImpl*> items{&broken, nullptr, &food, &other, &sword};
        std::stable_sort(items.begin(), items.end(), compare);
        EXPECT_THAT(items, ElementsAre(&sword, &food, &broken, nullptr, &other));
        // A strict weak order: never both ways, and incomparability is transitive.
        for (IItemImpl* a : items) {
            // The null entry is compared with itself here too, so both functions must test for
            // null before they read an item.
            EXPECT_FALSE(compare(a, a));
            for (IItemImpl* b : items) {
                EXPECT_FALSE(compare(a, b) && compare(b, a));
            }
        }
    }
}

TEST_F(ItemOrder, NameOrderComparesTheShownTextsAsUnsignedBytesWithTheirIcons) {
    FakeOwner owner;
    IItemImpl& a = *owner.bag.AddNewItem(0, eItemCategory::Weapon);
    IItemImpl& b = *owner.bag.AddNewItem(1, eItemCategory::Weapon);
    const std::string nameA = a.GetDisplayName();
    const std::string nameB = b.GetDisplayName();
    // With equal names neither item would come before the other, and the reversed check below
    // could not hold.
    ASSERT_NE(nameA, nameB);
    // Plain char may be signed, and a byte such as 0xE5 would then count as -27 and sort before
    // 'A' (65). The casts make it 229, so that bytes above 127 follow ASCII.
    const bool aFirst = std::lexicographical_compare(
        nameA.begin(), nameA.end(), nameB.begin(), nameB.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    EXPECT_EQ(CompareItemsByName(&a, &b), aFirst);
    EXPECT_EQ(CompareItemsByName(&b, &a), !aFirst);
    // The bag's own sort must agree with the comparator, whichever of the two names happens to be
    // first.
    owner.bag.SortByName();
    EXPECT_EQ(owner.bag.Items().front(), aFirst ? &a : &b);
}

}  // namespace
