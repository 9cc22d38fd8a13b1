/*
 * Drives the item model through the factory, the ItemWorld fixture and a fake owner's bag. Most
 * tests take an item from Make, change its flags, name, seals or place, run one operation and
 * compare the result with a value worked out by hand. What is known of a kind is shared state in
 * the dungeon manager, not in the item, so the display-name tests begin by forgetting it. The
 * record tests write an item into bytes, edit them by offset and read them into a second item made
 * by the factory.
 */
#include "item/model/ItemImpl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemFactory.h"
#include "item/model/PlainItem.h"
#include "rules/items/ItemFamilies.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ItemFixtures.h"
#include "support/Utf8.h"

namespace {

using ItemModel = ItemWorld;

TEST(ItemFactory, MakesTheClassOfTheCategoryAndRefusesKindsOutsideTheClassTable) {
    // Food and amulets are made by registered families, so this must run before the factory is
    // asked for them.
    RegisterItemFamilies();
    struct Case {
        int category;
        int kind;
        bool made;
    };
    // The rows sit on both sides of the bounds: food 25 is made and 26 refused, container 8 is
    // made and 15 refused. Weapon 900 and amulet 500 are made too, so a non-null result does not
    // prove that the kind is valid; SetKind decides that and refuses amulet 500 below.
    const Case cases[] = {
        {eItemCategory::Food, 26, false},   {eItemCategory::Food, 25, true},
        {eItemCategory::Amulet, 500, true}, {eItemCategory::Newspaper, 0, false},
        {eItemCategory::Sukima, 8, true},   {eItemCategory::Sukima, 15, false},
        {eItemCategory::Weapon, 900, true}, {eItemCategory::Other, -1, false},
        {eItemCategory::MaxItem, 0, false}, {-1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CreateItemImpl(c.category, c.kind) != nullptr, c.made) << c.category << "/" << c.kind;
    }
    // The factory's temporary owner lives until the end of the whole expression, so the raw
    // pointer is still valid during the cast and the comparison.
    EXPECT_NE(dynamic_cast<CWeaponImpl*>(CreateItemImpl(eItemCategory::Weapon, 3).get()), nullptr);
    EXPECT_FALSE(CreateItemImpl(eItemCategory::Amulet, 500)->SetKind(500, eItemCategory::Amulet));
}

// In a process of its own, where no family is registered yet: a family's kind ends the game with the
// factory's error instead of a plain item standing in, and the model's own classes are made.
TEST(ItemFactoryDeathTest, AFamilysKindBeforeTheFamiliesAreRegisteredIsAnError) {
    // The threadsafe style runs the test binary again for each death statement, so a registration
    // made earlier by another test in this process is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With noexcept, an exception leaving the factory ends the child through std::terminate. If it
    // escaped the statement instead, the death test would count as failed.
    auto make = [](int category, int kind) noexcept { return CreateItemImpl(category, kind) != nullptr; };
    EXPECT_DEATH(make(eItemCategory::Food, 0), "no item class is registered for category");
    EXPECT_DEATH(make(eItemCategory::Amulet, 500), "no item class is registered for category");
    // The child turns a made weapon into exit code 0, so this passes only if weapons need no
    // registered family.
    EXPECT_EXIT(std::exit(make(eItemCategory::Weapon, 3) ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(ItemModel, ImpossibleKindsBecomeJunkAndANewspaperIsJunkUnderItsOwnCategory) {
    // Weapon kinds run from 0 to 44, so 45 is the first impossible one.
    IItemImpl& weapon = Make(eItemCategory::Weapon, 45);
    EXPECT_TRUE(IsItemOf(weapon, eItemCategory::Other, eOtherType::Junk));

    IItemImpl& paper = Make(eItemCategory::Newspaper, 0);
    // The junk item serves as the yardstick, so the comparison holds whatever name and price the
    // descriptions give to junk.
    const IItemImpl& junk = Make(eItemCategory::Other, eOtherType::Junk);
    EXPECT_EQ(paper.Category(), eItemCategory::Newspaper);
    EXPECT_EQ(paper.GetName(), junk.GetName());
    EXPECT_EQ(paper.GetBuyPrice(), junk.GetBuyPrice());
    EXPECT_FALSE(paper.CanSell()) << "newspapers are never sold";
}

TEST_F(ItemModel, ValidationKeepsOnlyTheFlagsTheCategoryMayCarry) {
    IItemImpl& food = Make(eItemCategory::Food, 0);
    // Validate repairs flags instead of rejecting the item: it returns true here although two of
    // the three flags are dropped.
    food.SetFlags(ItemFlag::Equipped | ItemFlag::Unidentified | ItemFlag::Cursed);
    EXPECT_TRUE(food.Validate());
    EXPECT_EQ(food.Flags(), ItemFlag::Cursed);

    IItemImpl& weapon = Make(eItemCategory::Weapon, 0);
    weapon.SetFlags(ItemFlag::Equipped | ItemFlag::Unidentified | 0x1000);
    EXPECT_TRUE(weapon.Validate());
    EXPECT_EQ(weapon.Flags(), ItemFlag::Equipped | ItemFlag::Unidentified) << "the high byte is cleared";

    // Equipped survived the validation above, so its absence below comes from setting the hidden
    // enemy and validating again.
    weapon.SetHiddenEnemy(2, 10);
    EXPECT_TRUE(weapon.Validate());
    EXPECT_FALSE(weapon.HasFlag(ItemFlag::Equipped)) << "a disguise is never worn";
}

TEST_F(ItemModel, AWeaponCarryingAShieldSealIsInvalid) {
    auto& weapon = static_cast<CEquipmentImpl&>(Make(eItemCategory::Weapon, 0));
    EXPECT_FALSE(weapon.AddSeal(eOrbType::AntiEar)) << "a shield seal does not join a weapon";
    // This valid seal gives the record an entry in its seal list, which the edit below then
    // overwrites.
    ASSERT_TRUE(weapon.AddSeal(eOrbType::Ear));
    EXPECT_TRUE(weapon.Validate());

    // A record that carries the shield seal anyway.
    std::vector<std::uint8_t> record(weapon.RecordSize());
    weapon.WriteRecord(record);
    // Seals follow the head at two bytes each, so the last of n starts at head size + 2 * (n - 1);
    // with one seal that is the first byte after the head. Only the type byte is changed.
    record[kItemRecordHeadSize + 2 * (weapon.Seals().size() - 1)] = eOrbType::AntiEar;
    auto loaded = CreateItemImpl(eItemCategory::Weapon, 0);
    loaded->SetKind(0, eItemCategory::Weapon);
    ASSERT_TRUE(loaded->ReadRecord(record));
    // The read succeeds with the foreign seal in place, so refusing it is left to Validate, which
    // runs once the capacity has been refreshed.
    loaded->RefreshSealCapacity();
    EXPECT_FALSE(loaded->Validate());
}

TEST_F(ItemModel, EqualityTakesEveryFlag) {
    IItemImpl& a = Make(eItemCategory::Drug, 3);
    IItemImpl& b = Make(eItemCategory::Drug, 3);
    // The two are separate objects, so equality goes by content and not by identity.
    EXPECT_TRUE(a.Equals(b));
    b.SetFlags(ItemFlag::Frozen);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.Equals(Make(eItemCategory::Drug, 4)));
}

TEST_F(ItemModel, CursedAndProtectedPricesHalveAtTheRightStep) {
    // Each card row has the buy price 101 and the sell price 40, so the results do not hang on the
    // shipped descriptions. The odd 101 also shows which way the halving rounds.
    ReadDesc(eItemCategory::Card, "Desc = {}\nfor k = 1, 32 do Desc[k] = { { -1, -1, -1 }, 101, 40, 1 } end");
    IItemImpl& card = Make(eItemCategory::Card, 0);
    card.SetFlags(ItemFlag::Cursed | ItemFlag::Protected);
    // A card is halved first and raised after: 101 / 2 = 50, then 1000 for the protection gives
    // 1050. Raising first would give 550.
    EXPECT_EQ(card.GetBuyPrice(), 50 + 1000);
    EXPECT_EQ(card.GetSellPrice(), 20 + 1000);

    ReadDesc(
        eItemCategory::Weapon,
        "Desc = {}\nDesc.Ranks = {}\nfor k = 1, 45 do Desc[k] = { 10, 60 }; Desc.Ranks[k] = { { 3, 8, 3, "
        "101, "
        "25, {}, { -1, -1, -1 }, 1, 0, { { -1, { 255, 255, 255, 255 } }, { -1 } }, { { -1, { 255, 255, 255, "
        "255 } }, { -1 } } } } end");
    IItemImpl& weapon = Make(eItemCategory::Weapon, 0);
    weapon.SetFlags(ItemFlag::Cursed | ItemFlag::Protected);
    // Equipment goes the other way round: 101 + 1000 = 1101, halved to 550.
    EXPECT_EQ(weapon.GetBuyPrice(), (101 + 1000) / 2);
    auto& equipment = static_cast<CEquipmentImpl&>(weapon);
    equipment.SetCorrection(-8);
    // The flags are cleared first, because the 1000 for the protection would be added to 60 * -8 +
    // 101 = -379 and hide the lower bound of zero.
    weapon.ClearFlags(ItemFlag::Cursed | ItemFlag::Protected);
    EXPECT_EQ(weapon.GetBuyPrice(), 0) << "60 × (−8) + 101 is below 0";
}

TEST_F(ItemModel, OnlyOrdinaryItemsWithAPriceCanBeSold) {
    IItemImpl& drug = Make(eItemCategory::Drug, 0);
    EXPECT_TRUE(drug.CanSell());
    drug.SetForSale();
    EXPECT_FALSE(drug.CanSell());
    for (int category : {eItemCategory::Trap, eItemCategory::Power, eItemCategory::Stair}) {
        IItemImpl& item = Make(category, 0);
        // Protection adds 1000 to the price of cards and weapons in the price test; these
        // categories refuse a sale even with the flag set.
        item.SetFlags(ItemFlag::Protected);
        EXPECT_FALSE(item.CanSell()) << category;
    }
}

// Returns constants that differ from the results of the other rules: a damage of 12 can come only
// from the formula, while 1 points to the curse.
class FixedFormulas : public IThrowFormulas {
public:
    int HitChance(const IItemImpl&) override { return 85; }
    int Damage(const IItemImpl&) override { return 12; }
};

TEST_F(ItemModel, AThrownItemHurtsByItsFormulaOrByOneWhenCursed) {
    FixedFormulas formulas;
    struct Case {
        int category;
        bool cursed;
        bool hurts;
        int damage;
    };
    // An uncursed card takes the formula's 12 and an uncursed drug does not hurt at all. The
    // cursed tag and the cursed weapon both do 1, so the curse replaces the formula instead of
    // adding to it.
    for (const Case& c :
         {Case{eItemCategory::Card, false, true, 12}, Case{eItemCategory::Drug, false, false, 0},
          Case{eItemCategory::Tag, true, true, 1}, Case{eItemCategory::Weapon, true, true, 1}}) {
        IItemImpl& item = Make(c.category, 0);
        if (c.cursed) {
            item.SetFlags(ItemFlag::Cursed);
        }
        ThrownHit hit;
        EXPECT_EQ(item.ResolveThrowHit(hit, formulas), c.hurts) << c.category;
        EXPECT_EQ(hit.damage, c.damage) << c.category;
        // The hit chance is filled in even when the item does not hurt, as for the drug.
        EXPECT_EQ(hit.hitPercent, 85);
    }
}

TEST_F(ItemModel, TheDisplayNameShowsTheIconAndTheColourOfTheState) {
    // Rows with identify set to false need their kind to be unknown at the start.
    Dungeon().ForgetKinds();
    struct Case {
        int category;
        int kind;
        std::uint16_t flags;
        bool identify;
        std::string prefix;
    };
    // Being unknown outranks the cursed colour: card 5 shows the cursed icon 43 but the unknown
    // colour 255, 239, 148. The unidentified weapon gives no sign of its curse and keeps icon 0.
    // Colour parts are padded to three columns, hence the two spaces before 63.
    const Case cases[] = {
        {eItemCategory::Stair, 0, ItemFlag::Frozen, true, "<icon = 44><color =  63, 164, 247>"},
        {eItemCategory::Stair, 0, ItemFlag::Cursed, true, "<icon = 43><color = 245, 142, 141>"},
        {eItemCategory::Newspaper, 0, 0, true, ""},
        {eItemCategory::Card, 5, ItemFlag::Cursed, false, "<icon = 43><color = 255, 239, 148>"},
        {eItemCategory::Weapon, 0, ItemFlag::Cursed | ItemFlag::Unidentified, false,
         "<icon = 0><color = 255, 239, 148>"},
        {eItemCategory::Weapon, 0, ItemFlag::Cursed, true, "<icon = 43><color = 245, 142, 141>"},
        {eItemCategory::Amulet, 40, 0, false, "<icon = 13>"},
        {eItemCategory::Trap, 3, 0, true, "<icon = 20>"},
        {eItemCategory::Trap, eTrapType::Stair, 0, true, "<icon = 9>"},
        {eItemCategory::Other, eOtherType::Mimic, 0, true, "<icon = 46>"},
    };
    for (const Case& c : cases) {
        IItemImpl& item = Make(c.category, c.kind);
        // Identification stays with the kind for the rows that follow, so a row that needs an
        // unknown kind must come before one that identifies it.
        if (c.identify) {
            Dungeon().IdentifyKind(c.category, c.kind);
        }
        item.SetFlags(c.flags);
        item.RefreshDisplayName();
        const std::string& shown = item.BuildDisplayName();
        EXPECT_EQ(shown.substr(0, c.prefix.size()), c.prefix) << c.category << "/" << c.kind;
        EXPECT_NE(shown.find(item.GetDisplayName()), std::string::npos);
        // A prefix without a colour would also match a text that goes on with one, so the closing
        // tag is what rules a colour out in those rows.
        const bool coloured = c.prefix.find("<color") != std::string::npos;
        EXPECT_EQ(shown.ends_with("</color>"), coloured) << c.category << "/" << c.kind;
    }
}

TEST_F(ItemModel, APlayersNameForAKindIsEscapedAndGreenAndIdentifyingBringsTheTrueName) {
    Dungeon().ForgetKinds();
    IItemImpl& drug = Make(eItemCategory::Drug, 2);
    // GetName gives the true name even while the kind is unknown, so it can be kept here for the
    // comparison after Identify.
    const std::string trueName = drug.GetName();
    ASSERT_TRUE(drug.CanRename());
    // The bracket in the player's text is doubled when shown, "<b>red" becoming "<<b>red", while
    // the model's own tags keep a single one. The stored name stays as typed, which the second
    // drug's GetDisplayName shows.
    drug.SetPlayerName("<b>red");
    const std::string shown = drug.BuildDisplayName();
    EXPECT_EQ(shown, "<icon = 4><color = 255, 239, 148><<b>red</color>") << "unknown, so the unknown colour";
    IItemImpl& other = Make(eItemCategory::Drug, 2);
    EXPECT_EQ(other.GetDisplayName(), "<b>red") << "the name belongs to the kind";

    drug.Identify();
    EXPECT_EQ(drug.BuildDisplayName(), "<icon = 4>" + trueName);
    EXPECT_FALSE(drug.CanRename());
}

TEST_F(ItemModel, TwoItemsOfOneBagExchangePlacesWhicheverStartsTheSwap) {
    FakeOwner actor;
    IItemImpl& a = *actor.bag.AddNewItem(0, eItemCategory::Drug);
    IItemImpl& b = *actor.bag.AddNewItem(1, eItemCategory::Drug);
    IItemImpl& c = *actor.bag.AddNewItem(2, eItemCategory::Drug);
    c.SwapPlaces(a);
    EXPECT_THAT(actor.bag.Items(), ::testing::ElementsAre(&c, &b, &a));
    // The caller is the same as before but now stands in front of its partner, so this covers the
    // opposite direction and restores the first order.
    c.SwapPlaces(a);
    EXPECT_THAT(actor.bag.Items(), ::testing::ElementsAre(&a, &b, &c));
    for (const IItemImpl* item : actor.bag.Items()) {
        EXPECT_EQ(item->Location(), ItemLocation::Bag);
        EXPECT_EQ(item->OwnerActor(), &actor);
    }
}

TEST_F(ItemModel, SwappingMovesItemsBetweenHoldersAndUnequipsThem) {
    FakeOwner actor;
    IItemImpl& sword = *actor.bag.AddNewItem(0, eItemCategory::Weapon);
    sword.Equip();
    ASSERT_EQ(actor.Weapon(), &sword);
    IItemImpl& loose = Make(eItemCategory::Weapon, 1);
    IItemImpl& stored = Make(eItemCategory::Drug, 1);
    stored.SetPlace(ItemLocation::Storage, nullptr);
    sword.SwapPlaces(stored);
    EXPECT_EQ(actor.Weapon(), &sword) << "nothing happens with an item in storage";

    // The trade is one-sided: the loose item takes the sword's place in the bag and the sword ends
    // up nowhere. The sword must also come off, or the actor would go on wielding an item outside
    // the bag.
    loose.SwapPlaces(sword);
    EXPECT_EQ(actor.Weapon(), nullptr);
    EXPECT_FALSE(sword.HasFlag(ItemFlag::Equipped));
    EXPECT_THAT(actor.bag.Items(), ::testing::ElementsAre(&loose));
    EXPECT_EQ(sword.Location(), ItemLocation::None) << "the loose item had no place to give";
}

TEST_F(ItemModel, AnAmuletComesOffThroughItsSlot) {
    FakeOwner actor;
    IItemImpl& amulet = *actor.bag.AddNewItem(3, eItemCategory::Amulet);
    amulet.Equip();
    ASSERT_EQ(actor.Amulet(), &amulet);
    // Read after Equip, so that only the recalculations caused by Unequip count.
    const int recalcs = actor.recalcs;
    amulet.Unequip();
    EXPECT_EQ(actor.Amulet(), nullptr);
    EXPECT_FALSE(amulet.HasFlag(ItemFlag::Equipped));
    EXPECT_GT(actor.recalcs, recalcs);
    IItemImpl& drug = *actor.bag.AddNewItem(0, eItemCategory::Drug);
    drug.Equip();
    EXPECT_FALSE(drug.HasFlag(ItemFlag::Equipped)) << "a drug is not worn";
}

// A record of a drug with seals, edited by each case.
std::vector<std::uint8_t> SealedRecord(IItemImpl& item, int seals) {
    // Each seal takes two bytes after the head, so 25 seals add 50 bytes. WriteRecord fills the
    // buffer first, because the size in byte 0, the seal count in byte 9 and the seal offset in
    // byte 10 are then overwritten. The size must fit in one byte.
    std::vector<std::uint8_t> record(kItemRecordHeadSize + 2 * seals);
    item.WriteRecord(record);
    record[0] = static_cast<std::uint8_t>(record.size());
    record[9] = static_cast<std::uint8_t>(seals);
    record[10] = kItemRecordHeadSize;
    for (int i = 0; i < seals; ++i) {
        // Types count up from 1, so no entry has type 0; the second byte of each pair stays as it
        // was.
        record[kItemRecordHeadSize + 2 * i] = static_cast<std::uint8_t>(i + 1);
    }
    return record;
}

TEST_F(ItemModel, ARecordsSealListIsReadOnlyAsFarAsItHoldsTogether) {
    IItemImpl& drug = Make(eItemCategory::Drug, 0);
    auto loaded = CreateItemImpl(eItemCategory::Drug, 0);

    std::vector<std::uint8_t> record = SealedRecord(drug, 25);
    ASSERT_TRUE(loaded->ReadRecord(record));
    EXPECT_EQ(loaded->Seals().size(), 20u) << "at most twenty";

    // The count byte still says 25. The same item is read into again, so the empty list also shows
    // that a read discards the earlier twenty seals.
    record[10] = 0;
    ASSERT_TRUE(loaded->ReadRecord(record));
    EXPECT_TRUE(loaded->Seals().empty()) << "no seal offset, no seals";

    record = SealedRecord(drug, 4);
    // Three bytes hold one whole seal and half of the next, while the count byte still says 4.
    record.resize(kItemRecordHeadSize + 3);
    ASSERT_TRUE(loaded->ReadRecord(record));
    EXPECT_EQ(loaded->Seals().size(), 1u) << "only the seals inside the record";

    // A damaged seal list only shortens the result, but a record shorter than its head is refused.
    record.resize(kItemRecordHeadSize - 1);
    EXPECT_FALSE(loaded->ReadRecord(record));
}

}  // namespace
