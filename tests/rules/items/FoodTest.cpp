/*
 * Checks what a meal does to the player's fullness and its maximum, what partners gain from food,
 * and which kinds can be cursed, baked or rotted. The central test runs a table of stomach states
 * through the fixture, which sets the state, marks the log and eats; the results are compared as
 * numbers and as messages. Partners get their share through worn orbs, either when the player eats
 * near them or when a food is thrown at them. The last tests ask the foods for their flags and
 * then let the bag act on them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ConsumableFixture.h"
#include "rules/items/food/FoodImpl.h"
#include "script/enums/OrbType.h"

namespace {

using F = eFoodType;
using O = eOrbType;

class FoodTest : public ConsumableTest {
protected:
    void Eat(int kind, int fullness, int maximum) {
        // The casts keep the exact values of the table, including a maximum of 250 that lies above
        // the cap. Setting both numbers before each meal makes a case independent of the one
        // before it.
        player->GetStatus().maxFullness = static_cast<std::uint16_t>(maximum);
        player->GetStatus().fullness = static_cast<std::uint16_t>(fullness);
        MarkLog();
        UseItem(Food(kind), *player);
    }
};

struct EatCase {
    int kind;
    int fullness, maximum;
    bool edacity;
    int fullnessAfter, maximumAfter;
    // Each listed message must appear once. An empty list means that the meal logs nothing about
    // fullness at all.
    std::vector<const char8_t*> lines;
};

// A Waffle gives 50: 20 becomes 70, and 80 stops at 100 although the message still says 50. A full
// stomach raises the maximum instead, 100 to 102, and is full again. Edacity adds 10, so 20
// becomes 80. The maximum stops at 200, which is why a BigWaffle at 199 reports a gain of 1.
TEST_F(FoodTest, EatingFillsTheStomachAndRaisesItsMaximum) {
    const std::vector<EatCase> cases = {
        {F::Waffle, 20, 100, false, 70, 100, {u8"まんぷくが50回復した！", u8"すこしものたりなかった……"}},
        {F::Waffle, 80, 100, false, 100, 100, {u8"まんぷくが50回復した！", u8"おなかがいっぱいになった！"}},
        {F::Waffle, 100, 100, false, 102, 102, {u8"まんぷくの最大値が2あがった！"}},
        {F::Waffle, 20, 100, true, 80, 100, {u8"まんぷくが60回復した！"}},
        {F::SpecialWaffle,
         30,
         100,
         false,
         105,
         105,
         {u8"まんぷくの最大値が5あがった！", u8"おなかがいっぱいになった！"}},
        // Edacity adds nothing to the foods that fill up or only raise the maximum.
        {F::SpecialWaffle, 30, 100, true, 105, 105, {u8"まんぷくの最大値が5あがった！"}},
        {F::RockCherry, 30, 100, true, 30, 110, {u8"まんぷくの最大値が10あがった！"}},
        {F::BigWaffle, 199, 199, false, 200, 200, {u8"まんぷくの最大値が1あがった！"}},
        // At the cap a fill-up food fills up instead of raising the maximum.
        {F::SpecialWaffle,
         150,
         200,
         false,
         200,
         200,
         {u8"まんぷくが50回復した！", u8"おなかがいっぱいになった！"}},
        {F::SmallWaffle, 100, 100, false, 100, 100, {}},
        // A maximum above the cap (from a save) neither shrinks nor lowers the fullness.
        {F::SpecialWaffle, 250, 250, false, 250, 250, {}},
    };
    for (const EatCase& c : cases) {
        // Edacity must not carry over from one case to the next, since cases with and without it
        // alternate in the table.
        player->UnequipAmulet(true);
        if (c.edacity) {
            Wear(*player, {O::Edacity});
        }
        Eat(c.kind, c.fullness, c.maximum);
        EXPECT_EQ(player->GetStatus().fullness, c.fullnessAfter) << c.kind << " at " << c.fullness;
        EXPECT_EQ(player->GetStatus().maxFullness, c.maximumAfter) << c.kind << " at " << c.fullness;
        for (const char8_t* line : c.lines) {
            EXPECT_EQ(Lines(line), 1)
                << c.kind << " at " << c.fullness << ": " << reinterpret_cast<const char*>(line);
        }
        // The word for fullness occurs in the messages of gain and of a raised maximum, so a count
        // of 0 rules out both.
        if (c.lines.empty()) {
            EXPECT_EQ(Lines(u8"まんぷく"), 0) << c.kind << " at " << c.fullness;
        }
    }
}

TEST_F(FoodTest, OnlyThePlayersStomachChanges) {
    CActor* partner = Place(0, eActorCategory::Friend, {3, 1});
    partner->GetStatus().fullness = 20;
    // The reference cast throws if the factory did not make a CFoodImpl, which fails the test
    // before Eat is called.
    auto& waffle = dynamic_cast<CFoodImpl&>(Food(F::Waffle));
    EXPECT_FALSE(waffle.Eat(commands, *partner, 0));
    // A refused meal must leave no command behind, as a queued one would still act when the
    // commands are played.
    EXPECT_TRUE(commands.IsEmpty());
}

TEST_F(FoodTest, PartnersWithCherryPickingNibbleAShare) {
    CActor* greedy = Place(0, eActorCategory::Friend, {3, 1});
    CActor* modest = Place(0, eActorCategory::Friend, {1, 2});
    CActor* distant = Place(0, eActorCategory::Friend, {5, 2});
    // The orb counts per copy: two give 75 hit points, 1 to 76, and one gives 50, 1 to 51. The
    // distant partner wears one as well, so its unchanged 1 is due to its place.
    Wear(*greedy, {O::CherryPicking, O::CherryPicking});
    Wear(*modest, {O::CherryPicking});
    Wear(*distant, {O::CherryPicking});
    for (CActor* partner : {greedy, modest, distant}) {
        SetHitpoints(*partner, 1, 100);
    }
    Eat(F::Waffle, 20, 100);
    EXPECT_EQ(greedy->GetStatus().hitPoints, 76);
    EXPECT_EQ(modest->GetStatus().hitPoints, 51);
    EXPECT_EQ(distant->GetStatus().hitPoints, 1);
    // One line for each partner that nibbled; the distant one adds none.
    EXPECT_EQ(Lines(u8"につまみ食いされた！"), 2);
    // The nibbling costs the player nothing: the full 50 arrives, 20 to 70.
    EXPECT_EQ(player->GetStatus().fullness, 70);
}

TEST_F(FoodTest, APartnerWhoLovesSweetsIsHealedByAThrownFood) {
    CActor* sweet = Place(0, eActorCategory::Friend, {3, 1});
    CActor* plain = Place(0, eActorCategory::Friend, {4, 1});
    Wear(*sweet, {O::Sweets});
    SetHitpoints(*sweet, 10, 100);
    SetHitpoints(*plain, 10, 100);
    // Both partners are hit by the same food from the same state, so the worn orb alone decides
    // between 100 and 10.
    Hit(Food(F::Waffle), player, *sweet);
    Hit(Food(F::Waffle), player, *plain);
    EXPECT_EQ(sweet->GetStatus().hitPoints, 100);
    EXPECT_EQ(plain->GetStatus().hitPoints, 10);
}

// The three answers are independent: a JunkWaffle can be cursed and baked but not rotted, a
// BakedWaffle can only be baked further, and a BurntWaffle refuses everything.
TEST_F(FoodTest, TheBakedAndSpoiledKindsRefuseCursesBakingAndRot) {
    struct Case {
        int kind;
        bool cursable, bakes, rots;
    };
    const std::vector<Case> cases = {
        {F::Waffle, true, true, true},        {F::MockWaffle, true, true, true},
        {F::BakedWaffle, false, true, false}, {F::BurntWaffle, false, false, false},
        {F::JunkWaffle, true, true, false},   {F::BakedBambooShoot, false, true, false},
        {F::WonderCandy, false, true, false}, {F::LargeWonderCandy, false, true, false},
    };
    for (const Case& c : cases) {
        const IItemImpl& food = Food(c.kind);
        EXPECT_EQ(food.CanBeCursed(), c.cursable) << c.kind;
        EXPECT_EQ(food.CanBake(), c.bakes) << c.kind;
        EXPECT_EQ(food.CanRot(), c.rots) << c.kind;
    }
    IItemImpl& blessed = Food(F::MockWaffle);
    // The table above shows that a MockWaffle can rot, so the refusal here comes from the
    // protection.
    blessed.SetFlags(ItemFlag::Protected);
    EXPECT_FALSE(blessed.CanRot());
}

TEST_F(FoodTest, TheBagBakesAndRotsByTheFoodsFlags) {
    IItemImpl& baked = Give(*player, eItemCategory::Food, F::BakedWaffle);
    ASSERT_TRUE(player->Inventory().BakeItem(&baked));
    // The result is read from the bag's slot: a BakedWaffle bakes into a BurntWaffle at the same
    // position, and that one can be neither baked nor rotted again.
    EXPECT_EQ(player->GetItemAt(0)->Kind(), F::BurntWaffle);
    EXPECT_FALSE(player->Inventory().BakeItem(player->GetItemAt(0)));
    EXPECT_FALSE(player->Inventory().RotFood(player->GetItemAt(0)));

    IItemImpl& waffle = Give(*player, eItemCategory::Food, F::Waffle);
    ASSERT_TRUE(player->Inventory().RotFood(&waffle));
    // The second food sits in slot 1 behind the burnt one, and rot turns it into a MockWaffle
    // there.
    EXPECT_EQ(player->GetItemAt(1)->Kind(), F::MockWaffle);
}

}  // namespace
