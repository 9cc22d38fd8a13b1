/*
 * Checks how item entries, equipment slots and stored records are drawn by looking at the quads a
 * fake screen collects. A mark, label or digit is recognised by its source rectangle in the menu
 * texture, and text by quads from another texture. The fixture builds items from the catalogue,
 * and its Draw helper clears the screen before drawing so that the counting helpers see one entry.
 * The icon and name colour rules are also tested directly, as functions of the item's kind and
 * state.
 */
#include "ui/draw/ItemEntry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "item/equipment/Equipment.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/draw/Digits.h"

using Talos::Graphics::TaRect;

namespace {

// Exact comparison of floats is enough here, because the rectangles are fixed numbers and not
// results of arithmetic.
bool Same(const TaRect& a, const TaRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ItemIconRect, SpecialKindsAndFrozenItemsHaveIconsOfTheirOwn) {
    struct Case {
        int category, kind;
        bool frozen, forEntry;
        TaRect expected;
    };
    // Being frozen replaces the weapon's icon. Amulet 38 and Other 4, 5 and 6 show that the kind
    // matters as well as the category, and the two rows for Other 6 differ only in forEntry. A
    // stair shares the icon that a stored Other 6 gets.
    const Case cases[] = {
        {eItemCategory::Weapon, 3, false, true, {53, 257, 104, 308}},
        {eItemCategory::Weapon, 3, true, true, {956, 760, 1008, 812}},
        {eItemCategory::Amulet, 37, false, true, {157, 257, 208, 308}},
        {eItemCategory::Amulet, 38, false, true, {416, 256, 467, 307}},
        {eItemCategory::Food, 15, false, true, {365, 257, 416, 308}},
        {eItemCategory::Orb, 189, false, true, {752, 710, 804, 762}},
        {eItemCategory::Other, 4, false, true, {313, 327, 364, 378}},
        {eItemCategory::Other, 5, false, true, {313, 257, 364, 308}},
        {eItemCategory::Other, 6, false, true, {882, 140, 934, 192}},
        {eItemCategory::Other, 6, false, false, {209, 327, 260, 378}},  // a stored record
        {eItemCategory::Stair, 0, false, true, {209, 327, 260, 378}},   // 10 and above: Other
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Same(ItemIconRect(c.category, c.kind, c.frozen, c.forEntry), c.expected))
            << c.category << " " << c.kind;
    }
}

// The built item catalogue and actors of the test database, whose bags hold catalogue items.
class ItemEntry : public ActorTest {
protected:
    // Returns the screen's own list, not a copy, so the next Draw empties what a caller still
    // holds.
    std::vector<DrawnQuad>& Draw(const IItemImpl& item, const IItemOwner* owner) {
        screen.Quads().clear();
        DrawItemEntry(&item, Canvas(), owner, 40, 254, Talos::Graphics::kWhite);
        return screen.Quads();
    }
    IItemImpl& NewItem(int category, int kind) { return ItemWorld::Make(category, kind); }
    ItemEntryCanvas Canvas() { return {screen.GetSprites(), menu, screen.fonts.fonts}; }
    // The quads drawn from the menu texture with the source.
    int CountFromMenu(const TaRect& source) {
        return static_cast<int>(
            std::count_if(screen.Quads().begin(), screen.Quads().end(),
                          [&](const DrawnQuad& q) { return q.texture == "menu" && Same(q.source, source); }));
    }
    // Counts digits of any number in the entry, be it a level or a price, so a test must draw an
    // item that shows just one of them.
    int CountDigits() {
        return static_cast<int>(
            std::count_if(screen.Quads().begin(), screen.Quads().end(), [](const DrawnQuad& q) {
                return std::any_of(kSmallDigitRects.begin(), kSmallDigitRects.end(),
                                   [&](const TaRect& digit) { return Same(q.source, digit); });
            }));
    }

    // Glyphs drawn from the second line's column on (the catalogue's names draw none in the
    // fixture's fonts).
    int CountGlyphsRightOf(float left) {
        return static_cast<int>(std::count_if(
            screen.Quads().begin(), screen.Quads().end(),
            [&](const DrawnQuad& q) { return q.texture != "menu" && q.destination.left >= left; }));
    }

    FakeMenuScreen screen;
    FakeTexture menu{"menu", 1024, 1024};
    // Source rectangles in the menu texture by which the tests recognise the equipped mark, the
    // curse mark, the level label and the mark for level 100.
    static constexpr TaRect kEquipped{64, 0, 88, 24};
    static constexpr TaRect kCursed{112, 0, 136, 24};
    static constexpr TaRect kLabel{64, 24, 78, 40};
    static constexpr TaRect kLevel100{78, 24, 114, 40};
};

TEST_F(ItemEntry, AWeaponShowsItsLevelAsLabelAndDigitsOrAsTheMarkFrom100On) {
    // AddLevel belongs to equipment, hence the cast. On a reference it throws if the item is of
    // another class, which fails the test at once.
    auto& weapon = dynamic_cast<CEquipmentImpl&>(NewItem(eItemCategory::Weapon, 0));
    weapon.Identify();
    struct Case {
        int addLevels;
        int labels, marks, digits;
    };
    // Levels 0, 7, 12, 100.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{7, 1, 0, 1}, Case{5, 1, 0, 2}, Case{88, 0, 1, 0}}) {
        // Levels add up on one weapon, so the order of the cases matters: 0 + 7 = 7, + 5 = 12, +
        // 88 = 100. Level 0 shows nothing, 7 the label and one digit, 12 the label and two digits,
        // and 100 the mark in place of both.
        weapon.AddLevel(c.addLevels);
        Draw(weapon, nullptr);
        EXPECT_EQ(CountFromMenu(kLabel), c.labels) << weapon.Level();
        EXPECT_EQ(CountFromMenu(kLevel100), c.marks) << weapon.Level();
        EXPECT_EQ(CountDigits(), c.digits) << weapon.Level();
    }
}

TEST_F(ItemEntry, UnpaidWareShowsItsPriceEvenUnidentified) {
    IItemImpl& drug = NewItem(eItemCategory::Drug, 0);
    drug.SetFlags(ItemFlag::Unidentified | ItemFlag::ForSale);
    // With a price of 0 the loop below would expect no digits, and the test would prove nothing.
    ASSERT_GT(drug.GetBuyPrice(), 0);
    Draw(drug, nullptr);
    int digits = 0;
    for (int price = drug.GetBuyPrice(); price > 0; price /= 10) {
        ++digits;
    }
    EXPECT_EQ(CountDigits(), digits);
    // The last digit ends the price at the row's x + 508.
    const auto last = std::find_if(screen.Quads().begin(), screen.Quads().end(), [](const DrawnQuad& q) {
        // That is 548 across and 286 down for an entry drawn at 40, 254. The price is aligned by
        // its last digit, so this place does not depend on its length.
        return q.destination.left == 40 + 508 && q.destination.top == 254 + 32;
    });
    EXPECT_NE(last, screen.Quads().end());
}

TEST_F(ItemEntry, TheEquippedMarkNeedsTheOwnersBagAndAnUnknownPieceHidesItsCurse) {
    FakeOwner owner;
    FakeOwner stranger;
    IItemImpl& weapon = NewItem(eItemCategory::Weapon, 0);
    weapon.Identify();
    weapon.SetFlags(ItemFlag::Cursed);
    // The weapon goes into the bag before it is equipped, and the assertion below makes sure that
    // equipping took effect before any mark is counted.
    ASSERT_NE(owner.bag.AddItem(&weapon), nullptr);
    weapon.Equip();
    ASSERT_TRUE(weapon.HasFlag(ItemFlag::Equipped));
    Draw(weapon, &owner);
    EXPECT_EQ(CountFromMenu(kEquipped), 1);
    EXPECT_EQ(CountFromMenu(kCursed), 1);
    // The weapon is still equipped, but this owner's bag does not hold it, so the mark must be
    // missing.
    Draw(weapon, &stranger);
    EXPECT_EQ(CountFromMenu(kEquipped), 0);
    weapon.SetFlags(ItemFlag::Unidentified);
    Draw(weapon, &owner);
    EXPECT_EQ(CountFromMenu(kCursed), 0);
    // A drug shows its curse whatever is known of it.
    IItemImpl& drug = NewItem(eItemCategory::Drug, 0);
    drug.SetFlags(ItemFlag::Unidentified | ItemFlag::Cursed);
    Draw(drug, nullptr);
    EXPECT_EQ(CountFromMenu(kCursed), 1);
}

TEST_F(ItemEntry, ASecondLineNamesThePartnerWhoseBagHoldsTheItem) {
    std::unique_ptr<CActor> partner = Make(0, eActorCategory::Friend);
    std::unique_ptr<CActor> player = Make(0, eActorCategory::Player);
    partner->GetStatus().displayName = "Pal";
    player->GetStatus().displayName = "Me";
    Draw(Give(*partner, eItemCategory::Weapon), partner.get());
    // One glyph for each letter of "Pal". The second line starts 150 to the right of the entry, at
    // 190. An item in the player's own bag gets no such line, although the player has a name too.
    EXPECT_EQ(CountGlyphsRightOf(40 + 150), 3);
    Draw(Give(*player, eItemCategory::Weapon), player.get());
    EXPECT_EQ(CountGlyphsRightOf(40 + 150), 0);
}

TEST_F(ItemEntry, TheNameColourFollowsTheFirstStateThatHolds) {
    IItemImpl& weapon = NewItem(eItemCategory::Weapon, 0);
    weapon.Identify();
    const auto colour = [&] {
        const Talos::Graphics::DrawColor c = ItemNameColor(weapon);
        return std::array{c.r, c.g, c.b};
    };
    EXPECT_EQ(colour(), (std::array{1.0f, 1.0f, 1.0f}));
    weapon.SetFlags(ItemFlag::Cursed);
    // The components are bytes divided by 255: 245, 142 and 141 here. They are compared exactly,
    // so the colour constants must keep this precision.
    EXPECT_EQ(colour(), (std::array{0.9607844f, 0.5568628f, 0.5529412f}));
    weapon.SetFlags(ItemFlag::Unidentified);
    EXPECT_EQ(colour(), (std::array{1.0f, 0.93725497f, 0.5803922f}));
    // Frozen is set last, and its blue is what shows.
    weapon.SetFlags(ItemFlag::Frozen);
    EXPECT_EQ(colour(), (std::array{0.24705884f, 0.6431373f, 0.9686275f}));
}

TEST_F(ItemEntry, NothingIsDrawnForNoItemAndASlotEntryOnlyForSpecialAccessoriesAndOrbs) {
    DrawItemEntry(nullptr, Canvas(), nullptr, 0, 0, Talos::Graphics::kWhite);
    EXPECT_TRUE(screen.Quads().empty());
    // A weapon draws nothing at all in a slot entry, not even the equipped mark that the orb below
    // gets with the same true argument.
    DrawEquipSlotEntry(&NewItem(eItemCategory::Weapon, 0), Canvas(), 0, 0, Talos::Graphics::kWhite, true,
                       "x");
    EXPECT_TRUE(screen.Quads().empty());
    DrawEquipSlotEntry(&NewItem(eItemCategory::Orb, 3), Canvas(), 240, 578, Talos::Graphics::kWhite, true,
                       "x");
    // Kind 3 gives the same icon as kind 189 in the icon table above.
    EXPECT_EQ(CountFromMenu({752, 710, 804, 762}), 1);  // an orb of any kind
    EXPECT_EQ(CountFromMenu(kEquipped), 1);
}

TEST_F(ItemEntry, AStoredRecordShowsItsLevelWhateverItsCategoryAndItsCorrectionWithASign) {
    ItemRecord record;
    record.category = eItemCategory::Drug;
    record.flags = ItemRecord::kInUse | ItemFlag::Cursed;
    record.level = 5;
    DrawItemRecordIcon(record, screen.GetSprites(), menu, 0, 0, Talos::Graphics::kWhite);
    // For a real item the level belongs to equipment, but a record of a drug with level 5 still
    // gets the label and one digit.
    EXPECT_EQ(CountFromMenu(kLabel), 1);
    EXPECT_EQ(CountFromMenu(kCursed), 1);
    EXPECT_EQ(CountDigits(), 1);

    const Talos::FontLib::CBmpFont& font = screen.fonts.fonts[1];
    // Redraws the name with another correction and returns where the glyphs begin. It changes the
    // captured record, including its category, so the checks on the drug must come before the
    // first call.
    const auto glyphLefts = [&](std::int8_t correction) {
        screen.Quads().clear();
        record.category = eItemCategory::Weapon;
        record.correction = correction;
        DrawItemRecordName(record, font, 100, 0, Talos::Graphics::kWhite, 2);
        std::vector<float> lefts;
        for (const DrawnQuad& q : screen.Quads()) {
            lefts.push_back(q.destination.left);
        }
        return lefts;
    };
    EXPECT_TRUE(glyphLefts(0).empty());  // the fixture's fonts draw no kana of the name
    const std::vector<float> plus = glyphLefts(3);
    ASSERT_EQ(plus.size(), 2u);  // "+", "3"
    // The distance is a glyph's 10 plus the 2 passed as the last argument of DrawItemRecordName.
    EXPECT_EQ(plus[1] - plus[0], 10 + 2);
    const std::vector<float> minus = glyphLefts(-3);
    // Two glyphs and not three: a plus is put before positive corrections only, while -3 already
    // carries its sign.
    ASSERT_EQ(minus.size(), 2u);  // "-", "3": the number's own sign
    EXPECT_EQ(minus[0], plus[0]);
}

}  // namespace
