#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "InventoryFixture.h"
#include "item/equipment/Equipment.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/Digits.h"
#include "ui/inventory/InventoryLayout.h"
#include "ui/inventory/ItemInfoPanel.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/inventory/WrappedText.h"

namespace {

using Talos::Graphics::TaRect;

bool Same(const TaRect& a, const TaRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class ItemPanels : public InventoryTest {
protected:
    ItemEntryCanvas Canvas() { return {screen.GetSprites(), menuTexture, screen.fonts.fonts}; }
    std::vector<const DrawnQuad*> QuadsFrom(const TaRect& source) {
        std::vector<const DrawnQuad*> found;
        for (const DrawnQuad& quad : screen.Quads()) {
            if (quad.texture == "menu" && Same(quad.source, source)) {
                found.push_back(&quad);
            }
        }
        return found;
    }

    FakeTexture menuTexture{"menu", 1024, 1024};
};

TEST_F(ItemPanels, ASealStepPassesOverEmptyCellsIntoTheAbilitiesAndWrapsPast39) {
    struct Case {
        int seals, abilities, cursor, step;
        int expectedCursor;
        bool selects;
    };
    const Case cases[] = {
        {3, 0, 0, 0, 0, true},    // settles on the first seal
        {3, 2, 2, 1, 20, true},   // past the last seal into the abilities
        {3, 2, 21, 1, 0, true},   // past the last ability round to the first seal
        {3, 0, 0, -1, 2, true},   // backwards from the first seal to the last
        {0, 2, 0, 0, 20, true},   // no seals: the first ability
        {3, 2, 0, 10, 20, true},  // down from the seal row to the abilities
        {0, 0, 5, 1, 5, false},   // nothing to select: the cursor stays
        {2, 1, 25, 0, 0, true},   // a step of 0 on an empty ability cell goes on forwards
    };
    for (const Case& c : cases) {
        std::vector<int> seals(c.seals, 42);
        const int kinds[] = {59, 116};
        std::vector<int> abilities(kinds, kinds + c.abilities);
        IItemImpl& weapon = CarrySealed(seals, abilities);
        ASSERT_EQ(static_cast<int>(weapon.Seals().size()), c.seals);
        SealListPanel panel;
        panel.item = &weapon;
        panel.cursor = c.cursor;
        panel.Step(c.step);
        EXPECT_EQ(panel.cursor, c.expectedCursor) << c.seals << " " << c.abilities << " " << c.cursor;
        EXPECT_EQ(panel.selected != -1, c.selects) << c.seals << " " << c.abilities << " " << c.cursor;
        player->Inventory().Clear();
    }
}

TEST_F(ItemPanels, EverySealKindHasAGlyphAndIdsOutsideTheKindsNone) {
    EXPECT_EQ(SealGlyph(0), "耳");  // Ear
    for (int seal = 0; seal < 282; ++seal) {
        EXPECT_EQ(SealGlyph(seal).size(), 2u) << seal;
    }
    EXPECT_TRUE(SealGlyph(282).empty());
    EXPECT_TRUE(SealGlyph(-1).empty());
}

TEST_F(ItemPanels, TheSealGridsStartAtTheirCornersAndAnItemWithoutRoomShowsNone) {
    IItemImpl& weapon = CarrySealed({42, 59}, {116}, 5);
    SealListPanel panel;
    panel.Show(&weapon);
    panel.timer = SealListPanel::kHighlightSeconds;
    panel.Draw(Canvas(), Talos::Graphics::kWhite);
    const auto seals = QuadsFrom(inventory_layout::kSealCell);
    ASSERT_EQ(seals.size(), 2u);
    // The cursor cell (the first) is scaled by 1.3 about its centre.
    EXPECT_FLOAT_EQ(seals[0]->destination.left, 825 + 16 - 16 * 1.3f);
    EXPECT_FLOAT_EQ(seals[1]->destination.left, 825 + 42);
    EXPECT_FLOAT_EQ(seals[1]->destination.top, 170);
    const auto abilities = QuadsFrom(inventory_layout::kAbilityCell);
    ASSERT_EQ(abilities.size(), 1u);
    EXPECT_FLOAT_EQ(abilities[0]->destination.left, 825);
    EXPECT_FLOAT_EQ(abilities[0]->destination.top, 300);
    EXPECT_EQ(QuadsFrom(inventory_layout::kEmptySealCell).size(),
              3u);  // the capacity's rest; no cell past it

    screen.Quads().clear();
    IItemImpl& food = Carry(eItemCategory::Food, eFoodType::Waffle);
    ASSERT_EQ(food.SealCapacity(), 0);
    panel.Show(&food);
    panel.Draw(Canvas(), Talos::Graphics::kWhite);
    EXPECT_TRUE(screen.Quads().empty());
}

TEST_F(ItemPanels, ButtonNineWithADirectionMovesTheSealCursor) {
    IItemImpl& weapon = CarrySealed({42, 59}, {});
    SealListPanel panel;
    panel.Show(&weapon);
    screen.device.down = {9, 1};
    screen.keys.Update();
    screen.keys.Update();  // the first repeat of the held direction
    panel.Update(screen, 0.01f);
    EXPECT_EQ(panel.cursor, 1);
    EXPECT_EQ(panel.selected, 59);
    EXPECT_EQ(screen.sounds, std::vector<int>{2});
    EXPECT_FLOAT_EQ(panel.timer, 0.01f);
}

TEST_F(ItemPanels, TheComparisonUsesTheShownBaseOfAtMost50) {
    IItemImpl& worn = Carry(eItemCategory::Weapon, 0);
    IItemImpl& strong = Carry(eItemCategory::Weapon, 0);
    worn.Equip();
    struct Case {
        int wornBase, wornCorrection, base, correction;
        Comparison expected;
    };
    const Case cases[] = {
        {50, 0, 60, 0, Comparison::Equal},  // 60 shows and compares as 50
        {10, 4, 12, 0, Comparison::Equal},  // 2 x 10 + 4 = 2 x 12
        {10, 0, 10, 1, Comparison::Better},
        {20, 0, 10, -3, Comparison::Worse},
    };
    for (const Case& c : cases) {
        SetStrength(worn, c.wornBase, c.wornCorrection);
        SetStrength(strong, c.base, c.correction);
        EXPECT_EQ(CompareWithEquipped(strong, player.get()), c.expected) << c.base << " " << c.correction;
    }
    SetStrength(strong, 60, 0);
    EXPECT_EQ(ShownBaseValue(strong), 50);
    EXPECT_EQ(CompareWithEquipped(strong, nullptr), Comparison::Equal);
}

TEST_F(ItemPanels, ANegativeCorrectionShowsItsMagnitudeAfterTheBase) {
    IItemImpl& weapon = Carry(eItemCategory::Weapon, 0);
    SetStrength(weapon, 12, -7);
    ItemInfoPanel panel;
    panel.Show(&weapon, nullptr);
    panel.Draw(Canvas(), Talos::Graphics::kWhite, -1);
    // The digits 1 and 2 of the base, then the 7 of the correction after the sign.
    const auto sevens = QuadsFrom(kSmallDigitRects[7]);
    ASSERT_FALSE(sevens.empty());
    EXPECT_FLOAT_EQ(sevens.front()->destination.top, 659);
    EXPECT_GT(sevens.front()->destination.left, 948 + 12);
}

}  // namespace

namespace {

// A long description used to run past the panel's right edge on one line.
TEST(WrappedText, LinesBreakBeforeTheWidthAndAtLineBreaks) {
    FakeMenuScreen screen;
    DrawWrappedText(screen.fonts.fonts[1], "abcdefghij klm\nno", 100, 50, 55, Talos::Graphics::kWhite);
    std::map<float, int> glyphs;  // per line
    for (const DrawnQuad& quad : screen.Quads()) {
        ++glyphs[quad.destination.top];
    }
    // Ten-pixel characters in 55 pixels: five to a line (the space draws no glyph), then "no" after
    // the line break.
    std::vector<int> counts;
    for (const auto& [top, count] : glyphs) {
        counts.push_back(count);
    }
    EXPECT_EQ(counts, (std::vector<int>{5, 5, 3, 2}));
}

}  // namespace
