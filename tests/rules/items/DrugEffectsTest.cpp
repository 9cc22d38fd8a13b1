/*
 * Checks the effects of single drugs on conditions, power, fullness, level, traps and detonations.
 * A test makes a new item and drinks it through UseItem or throws it through Hit, which normally
 * play the queued commands to their end before the outcome is read. Results come from the actor's
 * status, from recorders that stand in for level changes and explosions, and from the log. Lines
 * counts log text written since the last MarkLog, so a test that repeats a drug has to mark the
 * log in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ConsumableFixture.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;
using D = eDrugType;
using O = eOrbType;

class DrugEffects : public ConsumableTest {
protected:
    void SetUp() override {
        // The base must run first: it lays out the floor and the player that the enemy is placed
        // beside.
        ConsumableTest::SetUp();
        enemy = Place(3, eActorCategory::Enemy, {3, 1});
    }
    // Writes the base values and then lets RecalcPower derive the rest. Both are stored as 8-bit
    // numbers, so arguments must lie between 0 and 255.
    static void SetPower(CActor& actor, int power, int maximum) {
        actor.GetStatus().baseMaxPower = static_cast<std::uint8_t>(maximum);
        actor.GetStatus().basePower = static_cast<std::uint8_t>(power);
        actor.RecalcPower();
    }

    CActor* enemy = nullptr;
};

TEST_F(DrugEffects, ConditionDrugsPutTheirConditionOnTheTarget) {
    const std::vector<std::pair<int, int>> cases = {
        {D::SleepingDrink, C::Sleep}, {D::ConfusionDrink, C::Confusion}, {D::SlowmoDrink, C::Slow},
        {D::Sake, C::Drunk},          {D::SpeedUpDrink, C::Quick},       {D::WaftagePotion, C::Float}};
    for (const auto& [kind, condition] : cases) {
        // Removes what the previous drug left, so each condition has to come from the drug of its
        // own row.
        enemy->GetConditions().ClearAll();
        Hit(Drug(kind), player, *enemy);
        EXPECT_TRUE(enemy->HasCondition(condition)) << kind;
    }
}

TEST_F(DrugEffects, MuscleDrinkRaisesPowerAndItsMaximumUpTo15) {
    // From 10 of 12 both values rise, to 11 of 13. From 14 of 15 the maximum is at its limit and
    // only the power rises. At 15 of 15 nothing changes, and the null line means that no text
    // about power may appear.
    const std::vector<std::tuple<int, int, int, int, const char8_t*>> cases = {
        {10, 12, 11, 13, u8"ちからの最大値が1あがった！"},
        {14, 15, 15, 15, u8"ちからが1回復した！"},
        {15, 15, 15, 15, nullptr}};
    for (const auto& [power, maximum, powerAfter, maximumAfter, line] : cases) {
        SetPower(*player, power, maximum);
        MarkLog();
        UseItem(Drug(D::MuscleDrink), *player);
        EXPECT_EQ(player->GetStatus().basePower, powerAfter) << power;
        EXPECT_EQ(player->GetStatus().baseMaxPower, maximumAfter) << power;
        EXPECT_EQ(Lines(line != nullptr ? line : u8"ちから"), line != nullptr ? 1 : 0) << power;
    }
}

TEST_F(DrugEffects, KonowataFillsTheStomachBy15) {
    player->GetStatus().fullness = 95;
    UseItem(Drug(D::Konowata), *player);
    // 95 + 15 would be 110, so the value stops at 100, while the log still names the nominal 15.
    EXPECT_EQ(player->GetStatus().fullness, 100);
    EXPECT_EQ(Lines(u8"まんぷくが15回復した！"), 1);
    EXPECT_EQ(Lines(u8"おなかがいっぱいになった！"), 1);

    MarkLog();
    UseItem(Drug(D::Konowata), *player);
    EXPECT_EQ(Lines(u8"まんぷくが15回復した！"), 1);
    // The stomach was already full before the second drink, so the line about becoming full isn't
    // written again.
    EXPECT_EQ(Lines(u8"おなかがいっぱいになった！"), 0);
}

TEST_F(DrugEffects, PoisonWeakensSlowsAndHurtsButStrengthensAPoisonCreature) {
    // Power starts at 1, where the drug has nothing left to lower: the line about a drop must not
    // appear, though the slowness and the damage still do.
    SetPower(*enemy, 1, 8);
    const int hp = enemy->GetStatus().hitPoints;
    Hit(Drug(D::PoisonDrink), player, *enemy);
    EXPECT_TRUE(enemy->HasCondition(C::Slow));
    EXPECT_LT(enemy->GetStatus().hitPoints, hp);
    EXPECT_EQ(Lines(u8"さがった！"), 0);

    CActor* lothra = Place(66, eActorCategory::Enemy, {4, 1});
    lothra->GetStatus().level = 3;
    Hit(Drug(D::PoisonDrink), player, *lothra);
    // Comparing the whole list also proves that the first enemy's poisoning asked for no level
    // change.
    EXPECT_EQ(levels.changes, std::vector<std::int64_t>{20});
    EXPECT_FALSE(lothra->HasCondition(C::Slow));
}

TEST_F(DrugEffects, TheDangerousDrugFindsNothingOnAGuardedWeakTarget) {
    // The guard condition, a power of 1 and level 1 together leave the drug nothing to do, which
    // must produce its single line saying so.
    enemy->GetConditions().SetCondition(C::MightyGuard, -1);
    ASSERT_TRUE(enemy->HasCondition(C::MightyGuard));
    SetPower(*enemy, 1, 8);
    enemy->GetStatus().level = 1;
    Hit(Drug(D::DangerousDrug), player, *enemy);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
    EXPECT_FALSE(Drug(D::DangerousDrug).CanBeCursed());
}

TEST_F(DrugEffects, WaterQuenchesTheDrinkerAndNothingElse) {
    UseItem(Drug(D::NaturalWater), *player);
    EXPECT_EQ(Lines(u8"すこしのどがうるおった"), 1);
    MarkLog();
    Hit(Drug(D::NaturalWater), player, *enemy);
    EXPECT_EQ(Lines(u8"うるおった"), 0);
}

// The first reveal on a floor may break the seal (5 %); the second drink on it never does.
TEST_F(DrugEffects, TrapSearchRevealsTrapsAndMayBreakOnlyOnce) {
    IItemImpl& amulet = GiveAmulet(*player, {O::TrapSearch, O::TrapSearch});
    player->EquipAmulet(&amulet, true);
    // A draw of 4 falls inside the 5 % chance, so one of the two seals breaks and one remains.
    world.random.Queue({4});
    UseItem(Drug(D::GreenTea), *player);
    EXPECT_NE(world.floorFlags & 0x08, 0);
    EXPECT_EQ(amulet.CountSeal(O::TrapSearch), 1);
    EXPECT_EQ(Lines(u8"印は壊れてしまった"), 1);

    // A draw of 0 would break a seal too, but the floor flag set by the first drink prevents a
    // second break.
    world.random.Queue({0});
    UseItem(Drug(D::EyeDrops), *player);
    EXPECT_EQ(amulet.CountSeal(O::TrapSearch), 1);
}

// Stores each requested explosion without setting it off, so a test can check its cell, strength
// and attack id.
class RecordedDetonations : public IDetonations {
public:
    void Push(CActor& actor, TaPoint cell, int strength, int attackId) override {
        pushed.push_back({&actor, cell.x, cell.y, strength, attackId});
    }
    struct Blast {
        CActor* actor;
        int x, y, strength, attackId;
    };
    std::vector<Blast> pushed;
};

// The powder goes off where it hit once the picture gets there; thrown, it makes no splash.
TEST_F(DrugEffects, ThePowderExplodesAtTheTargetsCell) {
    RecordedDetonations blasts;
    InstallDetonations(&blasts);
    // Passing false leaves the commands queued but not played, which lets the test see that the
    // blast is still pending.
    Hit(Drug(D::DetonatingPowder), player, *enemy, false);
    EXPECT_EQ(commands.GetCount(), 1U);
    EXPECT_TRUE(blasts.pushed.empty());
    Play();
    ASSERT_EQ(blasts.pushed.size(), 1U);
    EXPECT_EQ(blasts.pushed[0].actor, enemy);
    EXPECT_EQ(blasts.pushed[0].x, 3);
    EXPECT_EQ(blasts.pushed[0].y, 1);
    EXPECT_EQ(blasts.pushed[0].strength, 1);
    EXPECT_EQ(blasts.pushed[0].attackId, 226);
}

}  // namespace
