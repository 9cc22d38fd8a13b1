/*
 * Feeds foods to the player and checks the effects that go beyond filling the stomach: lost levels
 * and power, conditions, barrage stocks, floor flags and help for partners. A case prepares the
 * player's state, eats through the fixture, then compares status values, recorded level changes
 * and log lines. The fixture marks the log before a meal, so several meals can follow one another
 * in one test without earlier lines being counted again. The last case throws its food at an enemy
 * instead of eating it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ConsumableFixture.h"
#include "actor/ExperienceTable.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;
using F = eFoodType;

class FoodKinds : public ConsumableTest {
protected:
    void Eat(int kind) {
        // The mark has to come before the meal: Lines counts from here, which lets a test expect
        // one message once after each of several meals.
        MarkLog();
        UseItem(Food(kind), *player);
    }
    // Power, level and hit points decide which misfortunes can strike.
    void Weaken(int power, int level, int hp) {
        player->GetStatus().baseMaxPower = 8;
        player->GetStatus().basePower = static_cast<std::uint8_t>(power);
        player->GetStatus().level = static_cast<std::uint8_t>(level);
        // Experience must agree with the level, because a level loss is recorded as a change in
        // experience. Entry 0 belongs to level 1, so level 10 reads entry 9; a level of 0 would
        // index far outside the table.
        player->GetStatus().experience = kLevelExperience[static_cast<std::size_t>(level - 1)];
        player->SetHitpoint(hp);
    }
};

TEST_F(FoodKinds, JunkWaffleTakesThreeLevelsOrThreePower) {
    // The recorded change is -161: from 300 points at level 10 down to 139, one short of the 140
    // that level 8 needs.
    Weaken(1, 10, 1);  // only the level loss applies
    Eat(F::JunkWaffle);
    // One point below level 8's experience: level 7.
    EXPECT_EQ(levels.changes, std::vector<std::int64_t>{140 - 300 - 1});
    EXPECT_EQ(Lines(u8"もうダメかもしれない……"), 1);

    Weaken(4, 1, 1);  // only the power loss applies
    Eat(F::JunkWaffle);
    // Power goes from 4 to 1, the full three points.
    EXPECT_EQ(player->GetStatus().basePower, 1);
    EXPECT_EQ(Lines(u8"ちからが3さがった！"), 1);

    // With power and level both at 1 neither loss has anything to take, so the food reports that
    // nothing happened.
    Weaken(1, 1, 1);
    Eat(F::JunkWaffle);
    EXPECT_EQ(Lines(u8"しかし何も起こらなかった"), 1);
}

TEST_F(FoodKinds, BurntWaffleStrikesWithUpToThreeDistinctMisfortunes) {
    const std::vector<const char8_t*> misfortunes = {
        u8"体にちからがはいらない……", u8"もうダメかもしれない……",     u8"おかしなものが見えはじめた……",
        u8"すこし錯乱している！",     u8"体が重くて歩くのも面倒だ……", u8"走馬灯が見えてきた……"};
    // A message may appear at most once, so the sum is the number of different misfortunes, and a
    // repeated one fails with its own text.
    const auto struck = [&] {
        int count = 0;
        for (const char8_t* line : misfortunes) {
            const int n = Lines(line);
            EXPECT_LE(n, 1) << reinterpret_cast<const char*>(line);
            count += n;
        }
        return count;
    };
    Weaken(8, 10, 50);
    Eat(F::BurntWaffle);
    EXPECT_EQ(struck(), 3);

    // Only the two conditions apply besides the ones the guard blocks: both strike.
    player->GetConditions().ClearAll();
    Weaken(1, 1, 1);
    player->GetConditions().SetCondition(C::Trip, -1);
    Eat(F::BurntWaffle);
    // The expected count depends on whether the player has Trip once the meal is over: 2 with it,
    // otherwise 3.
    EXPECT_EQ(struck(), player->HasCondition(C::Trip) ? 2 : 3);
}

TEST_F(FoodKinds, IronStomachOnTheShieldEatsAnything) {
    IItemImpl& shield = Give(*player, eItemCategory::Shield, 0);
    SetSeals(shield, {eOrbType::IronStomach}, {});
    player->EquipShield(&shield, true);
    // Power 8 and level 10 give the food something to take, so unchanged values show that the seal
    // held.
    Weaken(8, 10, 50);
    Eat(F::MockWaffle);
    EXPECT_TRUE(levels.changes.empty());
    EXPECT_EQ(player->GetStatus().basePower, 8);
    EXPECT_EQ(Lines(u8"しかし何も起こらなかった"), 0);
}

TEST_F(FoodKinds, MiracleWaffleRaisesPowerTowards15) {
    // At a maximum of 15 the power only refills, 9 + 6 = 15. Below that the maximum grows, 8 + 1 =
    // 9, and power jumps from 3 to the new maximum without a recovery line.
    const std::vector<std::tuple<int, int, int, int, const char8_t*>> cases = {
        {15, 9, 15, 15, u8"ちからが6回復した！"}, {8, 3, 9, 9, u8"ちからの最大値が1あがった！"}};
    for (const auto& [base, power, baseAfter, powerAfter, line] : cases) {
        player->GetStatus().baseMaxPower = static_cast<std::uint8_t>(base);
        player->GetStatus().basePower = static_cast<std::uint8_t>(power);
        Eat(F::MiracleWaffle);
        EXPECT_EQ(player->GetStatus().baseMaxPower, baseAfter) << base;
        EXPECT_EQ(player->GetStatus().basePower, powerAfter) << base;
        EXPECT_EQ(Lines(line), 1) << base;
        EXPECT_EQ(Lines(u8"回復した"), base == 15 ? 1 : 0) << base;
    }
}

TEST_F(FoodKinds, StarWaffleFillsTheBarrageStocksWithinTheirCaps) {
    // Stock 0 ends at 5 although 8 was set, while stock 3 goes from 10 to 20.
    player->SetBarrageStock(0, 8);
    player->SetBarrageStock(3, 10);
    Eat(F::StarWaffle);
    EXPECT_EQ(player->BarrageStock(0), 5);
    EXPECT_EQ(player->BarrageStock(3), 20);
}

TEST_F(FoodKinds, SweetsHelpThePartnersInTheRoom) {
    CActor* near = Place(0, eActorCategory::Friend, {5, 2});
    CActor* away = Place(0, eActorCategory::Friend, {8, 1});
    const std::vector<std::pair<int, int>> cases = {{F::Eclair, 31}, {F::CreamPuff, 51}};
    for (const auto& [kind, after] : cases) {
        // Both partners go back to 1 of 100 for each food, so the heals of 30 and 50 neither add
        // up nor hit the maximum.
        SetHitpoints(*near, 1, 100);
        SetHitpoints(*away, 1, 100);
        Eat(kind);
        EXPECT_EQ(near->GetStatus().hitPoints, after) << kind;
        EXPECT_EQ(away->GetStatus().hitPoints, 1) << kind;
    }
    Eat(F::FieryWaffle);
    EXPECT_TRUE(near->HasCondition(C::Quick));
    EXPECT_FALSE(away->HasCondition(C::Quick));
}

TEST_F(FoodKinds, FruitWaffleWithEveryBonusSpentDoesNothing) {
    world.floorFlags = 0x40 | 0x80;
    player->GetConditions().SetCondition(C::MightyGuard, -1);
    // If the guard had not taken hold, one bonus would still be open and the meal below could
    // grant it.
    ASSERT_TRUE(player->HasCondition(C::MightyGuard));
    Eat(F::FruitWaffle);
    EXPECT_EQ(Lines(u8"しかし何も起こらなかった"), 1);

    // Clearing 0x40 leaves one bonus to grant: the meal stops hunger and sets that flag again.
    world.floorFlags = 0x80;
    Eat(F::FruitWaffle);
    EXPECT_EQ(Lines(u8"おなかが減らなくなった！"), 1);
    EXPECT_NE(world.floorFlags & 0x40, 0);
}

TEST_F(FoodKinds, HarvestMoonParfaitRaisesTheMaximumHitpointsBy15) {
    SetHitpoints(*player, 50, 100);
    Eat(F::HarvestMoonParfait);
    EXPECT_EQ(player->GetStatus().maxHitPoints, 115);
}

TEST_F(FoodKinds, TheShortCakeDefeatsTheCakeLoverAtOnce) {
    CActor* lover = Place(3, eActorCategory::Enemy, {3, 1});
    lover->GetStatus().type = eActorType::Corlis;
    Hit(Food(F::EchigoShort), player, *lover);
    // The size is asserted first because the next checks index the list of deaths.
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].victim, lover);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 191);
}

}  // namespace
