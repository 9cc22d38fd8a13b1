/*
 * The warehouse keeps items as entries of one object and a count, and these tests follow items in,
 * out and through a save. AddItem takes an item from the dungeon and either raises the count of an
 * equal entry, deleting the surplus object, or opens a new entry. TakeOut goes the other way and
 * gives the item back to the dungeon. Accessories of partners are kept apart from the entries, in
 * slots chosen by the partner's type. Loading has to restore the same state or, for a damaged
 * section, leave the present one alone.
 */
#include "item/carry/StorageItemManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "item/model/ByteSpan.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/PlainItem.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"
#include "support/ItemFixtures.h"

using ::testing::ElementsAre;

namespace {

class Warehouse : public ItemWorld {
protected:
    std::vector<std::uint8_t> Section() {
        Serializer out;
        Storage().Serialize(out);
        return out.Data();
    }
    // The version is set before Deserialize runs, and every load of these tests, the empty one
    // included, is read as version 3.
    bool Load(std::vector<std::uint8_t> bytes) {
        Deserializer in(std::move(bytes));
        in.SetVersion(3);
        return Storage().Deserialize(in);
    }
    // Callers hold on to the returned reference while they add further entries, so an entry must
    // not move in memory when the warehouse grows.
    StorageDatum& Store(int category, int kind) {
        StorageDatum* entry = Storage().AddItem(&Make(category, kind));
        EXPECT_NE(entry, nullptr);
        return *entry;
    }
};

TEST_F(Warehouse, EqualItemsStackAndComeOutAsCopiesUntilTheLast) {
    StorageDatum& potions = Store(eItemCategory::Drug, 3);
    IItemImpl* stored = potions.item;
    EXPECT_EQ(&Store(eItemCategory::Drug, 3), &potions);
    EXPECT_EQ(potions.count, 2u);
    EXPECT_TRUE(Dungeon().Items().empty()) << "the second object was deleted";

    // With two in the entry, the caller gets a new object and the stored one stays as the entry's
    // item. Taking the last one hands over the stored object itself and removes the entry, so
    // potions must not be used after that.
    IItemImpl* copy = Storage().TakeOut(stored);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, stored);
    EXPECT_EQ(potions.count, 1u);
    EXPECT_TRUE(Dungeon().Owns(*copy));
    EXPECT_EQ(Storage().TakeOut(stored), stored);
    EXPECT_TRUE(Storage().Entries().empty());
    EXPECT_TRUE(Dungeon().Owns(*stored));
    EXPECT_EQ(stored->Location(), ItemLocation::None);
}

TEST_F(Warehouse, CursedItemsStackOnlyWithTheirEquals) {
    IItemImpl& cursed = Make(eItemCategory::Drug, 1);
    cursed.SetFlags(ItemFlag::Cursed);
    StorageDatum& entry = *Storage().AddItem(&cursed);
    EXPECT_NE(Storage().AddNewItem(eItemCategory::Drug, 1), &entry)
        << "a new item never joins a cursed entry";
    IItemImpl& alsoCursed = Make(eItemCategory::Drug, 1);
    alsoCursed.SetFlags(ItemFlag::Cursed);
    EXPECT_EQ(Storage().AddItem(&alsoCursed), &entry);
    // AddNewItem refuses a weapon and money, although AddItem does accept a finished weapon.
    EXPECT_EQ(Storage().AddNewItem(eItemCategory::Weapon, 0), nullptr);
    EXPECT_EQ(Storage().AddNewItem(eItemCategory::Other, eOtherType::Money), nullptr);
}

TEST_F(Warehouse, AFullEntryOrAFullWarehouseNeverLosesAnItemSilently) {
    StorageDatum& full = Store(eItemCategory::Drug, 0);
    // The count is set directly to its limit, which spares the test hundreds of additions.
    full.count = StorageItemManager::kMaxCount;
    StorageDatum& own = Store(eItemCategory::Drug, 0);
    EXPECT_NE(&own, &full) << "an item equal to a full entry gets an entry of its own";
    EXPECT_EQ(own.count, 1u);

    while (Storage().Entries().size() < StorageItemManager::kMaxEntries) {
        ASSERT_NE(
            Storage().AddNewItem(eItemCategory::Food, static_cast<int>(Storage().Entries().size() % 26)),
            nullptr);
        // The flag makes this food differ from a new one. Kinds repeat every 26 entries, so sizes
        // 2 and 28 both ask for food 2; without the flag the second would join the first and the
        // size would not grow.
        Storage().Entries().back().item->SetFlags(ItemFlag::Protected);  // no stacking
    }
    EXPECT_EQ(Storage().AddItem(&Make(eItemCategory::Weapon, 0)), nullptr);
    ASSERT_EQ(log.size(), 1u) << "the loss is told";
    EXPECT_NE(log[0].find("倉庫がいっぱい"), std::string::npos);
}

TEST_F(Warehouse, CanStoreAnswersWhatAddItemWouldKeep) {
    StorageDatum& drugs = Store(eItemCategory::Drug, 0);
    while (Storage().Entries().size() < StorageItemManager::kMaxEntries) {
        Storage().AddNewItem(eItemCategory::Food, static_cast<int>(Storage().Entries().size() % 26));
        Storage().Entries().back().item->SetFlags(ItemFlag::Protected);  // no stacking
    }
    IItemImpl& drug = Make(eItemCategory::Drug, 0);
    EXPECT_TRUE(Storage().CanStore(drug)) << "an equal entry below 999 takes it";
    // With the equal entry at its limit and no room for a new entry, the same drug that was
    // accepted a moment ago is refused.
    drugs.count = StorageItemManager::kMaxCount;
    EXPECT_FALSE(Storage().CanStore(drug));
    EXPECT_FALSE(Storage().CanStore(Make(eItemCategory::Weapon, 0)));
    EXPECT_TRUE(log.empty()) << "asking loses nothing";
}

TEST_F(Warehouse, TheTidyPutsAnItemOfNoCategoryLast) {
    CPlainItemImpl uncategorised;
    // The missing category is a negative number, so a plain ascending comparison would put this
    // item first instead of last.
    ASSERT_LT(uncategorised.Category(), 0);
    const StorageDatum odd{&uncategorised, 1};
    const StorageDatum sword{&Make(eItemCategory::Weapon, 0), 1};
    EXPECT_TRUE(StorageItemManager::CompareEntries(sword, odd));
    EXPECT_FALSE(StorageItemManager::CompareEntries(odd, sword));
    EXPECT_FALSE(StorageItemManager::CompareEntries(odd, odd));
}

TEST_F(Warehouse, AHiddenEnemyEntersAsAMimic) {
    IItemImpl& disguise = Make(eItemCategory::Drug, 0);
    disguise.SetHiddenEnemy(3, 20);
    StorageDatum* entry = Storage().AddItem(&disguise);
    ASSERT_NE(entry, nullptr);
    // The entry's item is looked at instead of the disguise, since the drug becomes a mimic on its
    // way in. The type of the enemy survives the change.
    EXPECT_TRUE(IsItemOf(*entry->item, eItemCategory::Other, eOtherType::Mimic));
    EXPECT_EQ(entry->item->HiddenEnemyType(), 3);
    EXPECT_TRUE(Dungeon().Items().empty());
}

TEST_F(Warehouse, TheSectionRoundTripsAndAnEarlierSaveWithoutItIsAnEmptyWarehouse) {
    Store(eItemCategory::Drug, 0);
    Store(eItemCategory::Drug, 0);
    Store(eItemCategory::Weapon, 2);
    Storage().AddItem(&Make(eItemCategory::Weapon, 2));
    FakeOwner partner(11);
    IItemImpl& ring = *partner.bag.AddNewItem(40, eItemCategory::Amulet);
    ring.Equip();
    ASSERT_TRUE(Storage().ReturnAccessory(partner));
    // The accessory was set aside for type 11 but is asked for as type 19, so one slot answers for
    // both.
    EXPECT_EQ(Storage().AccessoryOf(19), &ring) << "types 11 and 19 share a slot";
    const std::vector<std::uint8_t> saved = Section();

    ASSERT_TRUE(Load(saved));
    // Writing the loaded state again must give the same bytes, which covers the accessory as well
    // as the two entries.
    EXPECT_EQ(Section(), saved);
    ASSERT_EQ(Storage().Entries().size(), 2u);
    EXPECT_EQ(Storage().Entries().front().count, 2u);
    EXPECT_EQ(Storage().Entries().back().count, 2u);

    ASSERT_TRUE(Load({}));
    EXPECT_TRUE(Storage().Entries().empty());
    EXPECT_TRUE(Storage().Items().empty());

    std::vector<std::uint8_t> cut = saved;
    cut.resize(cut.size() - 3);
    // The full section is loaded again first, because the empty load has cleared the warehouse and
    // there would be nothing for the cut one to damage.
    ASSERT_TRUE(Load(saved));
    EXPECT_FALSE(Load(cut));
    EXPECT_EQ(Storage().Entries().size(), 2u) << "a cut section changes nothing";
}

TEST_F(Warehouse, AStoredDisguiseLosesItsEnemyOnLoadingAndJoinsItsEqual) {
    Store(eItemCategory::Drug, 4);
    IItemImpl& second = *Store(eItemCategory::Drug, 5).item;
    std::vector<std::uint8_t> saved = Section();
    // The second record (the drug 5) is made a drug 4 hiding an enemy of type 1 at level 2.
    const std::size_t record = 4 + second.RecordSize();
    PutU16(saved, record + 6, 4);
    PutU16(saved, record + 16, 1);
    PutU16(saved, record + 18, 2);
    // The second count becomes 998. Once its enemy is gone the item equals the first drug, and 998
    // + 1 = 999 just fits into one entry. Unlike AddItem, loading does not turn the disguise into
    // a mimic.
    PutU32(saved, saved.size() - 4 - 4, 998);
    ASSERT_TRUE(Load(saved));
    ASSERT_EQ(Storage().Entries().size(), 1u);
    EXPECT_EQ(Storage().Entries().front().count, 999u);
    EXPECT_EQ(Storage().Items().size(), 1u) << "the absorbed object is purged";
}

TEST_F(Warehouse, AnAccessoryWaitsForItsPartnerAndStaysWhenTheBagIsFull) {
    FakeOwner partner(5);
    IItemImpl& ring = *partner.bag.AddNewItem(45, eItemCategory::Amulet);
    ring.Equip();
    ASSERT_TRUE(Storage().ReturnAccessory(partner));
    EXPECT_EQ(partner.Amulet(), nullptr);
    EXPECT_TRUE(partner.bag.Items().empty());
    EXPECT_EQ(ring.Location(), ItemLocation::Held);

    // Twenty drugs fill the bag, so the ring cannot be given back until DeleteAt frees a place. A
    // refused GiveAccessory must leave the ring in its slot, or it would be lost.
    for (int i = 0; i < 20; ++i) {
        partner.bag.AddNewItem(0, eItemCategory::Drug);
    }
    EXPECT_FALSE(Storage().GiveAccessory(partner));
    EXPECT_EQ(Storage().AccessoryOf(5), &ring) << "it stays set aside";
    partner.bag.DeleteAt(0);
    ASSERT_TRUE(Storage().GiveAccessory(partner));
    // Giving the ring back also puts it on again, and the dungeon owns it once more.
    EXPECT_EQ(partner.Amulet(), &ring);
    EXPECT_TRUE(Dungeon().Owns(ring));
    EXPECT_EQ(Storage().KeepAccessory(5, &Make(eItemCategory::Drug, 0)), nullptr) << "only accessories";
}

}  // namespace
