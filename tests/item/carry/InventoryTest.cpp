/*
 * The tests drive a character's bag through its limit, its orb search, its sort order, the
 * spoiling of food, its saved form and its emptying into storage. Items come from the dungeon's
 * manager, either made loose and handed to AddItem or made in place by AddNewItem, and the bag of
 * a FakeOwner refers to them by pointer. Saving writes serial numbers instead of whole items, so a
 * load has to find each number among the items the dungeon already holds. Where an item is
 * replaced or charged for, the outcome is read from the bag's positions and from the fixture's
 * list of shop debts.
 */
#include "item/carry/Inventory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/PlainItem.h"
#include "persist/Serializer.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ItemFixtures.h"

using ::testing::ElementsAre;

namespace {

using Bag = ItemWorld;

// A food that may rot, as the food family's kinds do.
class RottingFood : public CPlainItemImpl {
public:
    // Both answers are fixed to true, so whether an item made from this class bakes or rots
    // depends on the kind given to it by SetKind.
    bool CanBake() const override { return true; }
    bool CanRot() const override { return true; }
};

TEST_F(Bag, TwentyItemsFillABagOnlyTheCarryOverMayPassIt) {
    FakeOwner actor;
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(actor.bag.AddNewItem(0, eItemCategory::Drug), nullptr);
    }
    // The live count is taken after the twenty additions, so an item that was made for the refused
    // call and left behind would show as one more.
    const std::size_t live = Dungeon().Items().size();
    EXPECT_EQ(actor.bag.AddNewItem(0, eItemCategory::Drug), nullptr);
    EXPECT_EQ(Dungeon().Items().size(), live) << "the refused new item is deleted at once";
    // The refusal also covers an item that already exists, not just one made by the bag itself.
    EXPECT_EQ(actor.bag.AddItem(&Make(eItemCategory::Drug, 1)), nullptr);

    std::vector<IItemImpl*> carried;
    // Twenty items come out and one more joins them, so AddAll gets 21 and must keep them all,
    // although AddItem has just refused the twenty-first.
    actor.bag.TakeAllOut(carried);
    carried.push_back(&Make(eItemCategory::Drug, 1));
    actor.bag.AddAll(carried);
    EXPECT_EQ(actor.bag.Items().size(), 21u);
}

// An orb is carried as an item of the bag, as a seal of an item worn or not, or inside a container
// at any depth.
TEST_F(Bag, AnOrbIsCarriedAsItselfAsASealOrInsideAContainer) {
    constexpr int kJudgment = eOrbType::Judgment;
    FakeOwner actor;
    const auto spare = [this] {
        auto& box = static_cast<CSukimaImpl&>(Make(eItemCategory::Sukima, eSukimaType::SpareSukima));
        box.SetCapacity(2);
        return &box;
    };
    EXPECT_FALSE(actor.bag.CarriesOrb(kJudgment));
    IItemImpl& shield = *actor.bag.AddNewItem(0, eItemCategory::Shield);
    // The neighbouring orb number shows that the search compares the exact type and does not stop
    // at the presence of a seal.
    shield.AppendSeal(eOrbType::Judgment - 1);
    EXPECT_FALSE(actor.bag.CarriesOrb(kJudgment)) << "another seal";
    shield.AppendSeal(kJudgment);
    EXPECT_TRUE(actor.bag.CarriesOrb(kJudgment)) << "on an unworn shield";
    // The seal has to go before the container checks, or the shield alone would answer true for
    // them.
    shield.RemoveSeal(kJudgment);

    CSukimaImpl* outer = spare();
    CSukimaImpl* inner = spare();
    ASSERT_TRUE(outer->Contents()->Insert(*inner));
    ASSERT_NE(actor.bag.AddItem(outer), nullptr);
    EXPECT_FALSE(actor.bag.CarriesOrb(kJudgment));
    // The orb goes into the inner container after the outer one is already in the bag. The answer
    // must therefore come from the present contents at each depth, not from something noted when
    // the container was added.
    ASSERT_TRUE(inner->Contents()->Insert(Make(eItemCategory::Orb, kJudgment)));
    EXPECT_TRUE(actor.bag.CarriesOrb(kJudgment)) << "two containers deep";
    EXPECT_FALSE(actor.bag.CarriesOrb(kJudgment + 1));
}

TEST_F(Bag, SortingPutsWornThenCategoryThenKnownThenTheShownName) {
    // Knowledge of kinds is reset first, so that drug 5 counts as unknown and drug 6 becomes known
    // through the IdentifyKind call below.
    Dungeon().ForgetKinds();
    FakeOwner actor;
    IItemImpl& weapon = *actor.bag.AddNewItem(0, eItemCategory::Weapon);
    IItemImpl& unknownDrug = *actor.bag.AddNewItem(5, eItemCategory::Drug);
    IItemImpl& knownDrug = *actor.bag.AddNewItem(6, eItemCategory::Drug);
    Dungeon().IdentifyKind(eItemCategory::Drug, 6);
    IItemImpl& amulet = *actor.bag.AddNewItem(1, eItemCategory::Amulet);
    amulet.Equip();
    // The comparator is applied to a copy of the pointers, which leaves the bag's own order alone.
    // The amulet was added last but leads because it is worn, and drug 6 passes drug 5 because
    // being known counts before the rest.
    std::vector<const IItemImpl*> order(actor.bag.Items().begin(), actor.bag.Items().end());
    std::stable_sort(order.begin(), order.end(), CInventory::CompareForSort);
    EXPECT_THAT(order, ElementsAre(&amulet, &weapon, &knownDrug, &unknownDrug));
}

TEST_F(Bag, FireBakesWafflesAndRotSpoilsFoodChargingUnpaidWares) {
    FakeOwner actor;
    IItemImpl& baked = *actor.bag.AddNewItem(eFoodType::BakedWaffle, eItemCategory::Food);
    IItemImpl& weapon = *actor.bag.AddNewItem(0, eItemCategory::Weapon);
    // An item that is not food is refused and stays at position 1, so the foods added later land
    // at positions 2 and 3.
    EXPECT_FALSE(actor.bag.BakeItem(&weapon));
    ASSERT_TRUE(actor.bag.BakeItem(&baked));
    EXPECT_TRUE(IsItemOf(*actor.bag.Items()[0], eItemCategory::Food, eFoodType::BurntWaffle));

    auto food = std::make_unique<RottingFood>();
    ASSERT_TRUE(food->SetKind(eFoodType::BakedWaffle, eItemCategory::Food));
    // Adopt takes the ownership out of the unique_ptr, and the bag then receives the plain
    // pointer. The kind has to be set while the test still holds the object.
    IItemImpl& bakeable = *actor.bag.AddItem(Dungeon().Adopt(std::move(food)));
    ASSERT_TRUE(actor.bag.BakeItem(&bakeable));
    EXPECT_TRUE(IsItemOf(*actor.bag.Items()[2], eItemCategory::Food, eFoodType::BurntWaffle));

    auto spoiling = std::make_unique<RottingFood>();
    ASSERT_TRUE(spoiling->SetKind(eFoodType::Waffle, eItemCategory::Food));
    IItemImpl& unpaid = *actor.bag.AddItem(Dungeon().Adopt(std::move(spoiling)));
    unpaid.SetForSale();
    // The price is read before the food rots, because afterwards position 3 holds a different kind
    // that is no longer for sale. The debt must equal the price of the ware as it was.
    const int price = unpaid.GetBuyPrice();
    ASSERT_TRUE(actor.bag.RotFood(&unpaid));
    const IItemImpl& rotten = *actor.bag.Items()[3];
    EXPECT_TRUE(IsItemOf(rotten, eItemCategory::Food, eFoodType::MockWaffle));
    EXPECT_FALSE(rotten.IsForSale());
    EXPECT_THAT(shopDebts, ElementsAre(price));
    EXPECT_EQ(rotten.OwnerActor(), &actor);
}

// A saved bag: the count and the serial numbers.
std::vector<std::uint8_t> BagRecord(const std::vector<std::uint32_t>& serials) {
    // Every number is a 32-bit value, so three serials give 4 + 3 * 4 = 16 bytes.
    Serializer out;
    out.WriteU32(static_cast<std::uint32_t>(serials.size()));
    for (const std::uint32_t serial : serials) {
        out.WriteU32(serial);
    }
    return out.Data();
}

TEST_F(Bag, ALoadedBagTakesOnlyKnownItemsThatLieNowhereElse) {
    FakeOwner actor;
    actor.bag.AddNewItem(0, eItemCategory::Drug);
    actor.bag.AddNewItem(1, eItemCategory::Drug);
    Serializer out;
    Dungeon().Serialize(out);
    actor.bag.Save(out);
    Serializer bag;
    actor.bag.Save(bag);

    FakeOwner other;
    Deserializer in(bag.Data());
    // The load succeeds with nothing taken: an item that lies in another bag is skipped and does
    // not make the record invalid.
    EXPECT_TRUE(other.bag.Load(in));
    EXPECT_TRUE(other.bag.Items().empty()) << "the items still lie in the first bag";

    actor.bag.Clear();
    IItemImpl& loose = Make(eItemCategory::Drug, 2);
    // The loose drug gets the number 1, so that the list's first entry finds it, while 9 and
    // 0x80000001 match no item and are passed over.
    loose.SetSerialId(1);
    Deserializer listed(BagRecord({1, 9, 0x80000001u}));
    EXPECT_TRUE(actor.bag.Load(listed));
    EXPECT_THAT(actor.bag.Items(), ElementsAre(&loose)) << "unknown numbers are dropped";
}

TEST_F(Bag, ADamagedBagListLoadsNothing) {
    FakeOwner actor;
    IItemImpl& loose = Make(eItemCategory::Drug, 2);
    loose.SetSerialId(1);
    // One number more than the capacity, rewritten by iota as 1, 2, 3 and so on. With no number
    // repeated, the length is what makes this list fail, whereas {1, 9, 1} is short enough but
    // names item 1 twice.
    std::vector<std::uint32_t> overFull(CInventory::kCapacity + 1, 9);
    std::iota(overFull.begin(), overFull.end(), 1u);
    for (const auto& serials : {std::vector<std::uint32_t>{1, 9, 1}, overFull}) {
        // A drug is put in before each load, so the empty bag afterwards shows that a failed load
        // also drops what was carried before.
        actor.bag.AddNewItem(0, eItemCategory::Drug);
        const std::vector<std::uint8_t> record = BagRecord(serials);
        Deserializer in(record);
        EXPECT_FALSE(actor.bag.Load(in)) << serials.size() << " numbers";
        EXPECT_TRUE(actor.bag.Items().empty());
        // Number 1 stands in both lists and belongs to the loose drug. It must not be left marked
        // as lying in the bag by a load that failed.
        EXPECT_EQ(loose.Location(), ItemLocation::None);
    }
    // Regression: a count past the end of the data read the numbers that were there and passed.
    std::vector<std::uint8_t> cut = BagRecord({1, 9, 4});
    // The count still says three while 12 of the 16 bytes remain, enough for two serials.
    cut.resize(cut.size() - 4);
    Deserializer in(cut);
    EXPECT_FALSE(actor.bag.Load(in));
    EXPECT_EQ(loose.Location(), ItemLocation::None);
}

TEST_F(Bag, LeavingTheDungeonSendsEverythingButUnpaidWaresToStorage) {
    FakeOwner actor;
    IItemImpl& sword = *actor.bag.AddNewItem(0, eItemCategory::Weapon);
    sword.Equip();
    actor.bag.AddNewItem(0, eItemCategory::Drug)->SetForSale();
    // Of the three items the worn sword and the frozen drug are stored and the unpaid drug is not,
    // which gives the two entries expected below. Both would carry a flag if storing did not clear
    // it.
    actor.bag.AddNewItem(1, eItemCategory::Drug)->SetFlags(ItemFlag::Frozen);
    actor.bag.ReturnAll();
    EXPECT_TRUE(actor.bag.Items().empty());
    EXPECT_EQ(actor.Weapon(), nullptr);
    EXPECT_TRUE(Dungeon().Items().empty());
    ASSERT_EQ(Storage().Entries().size(), 2u);
    for (const StorageDatum& entry : Storage().Entries()) {
        EXPECT_EQ(entry.item->Flags(), 0) << "stored items are thawed and not worn";
    }
}

}  // namespace
