/*
 * Weapons and shields are tested for growth, seals, combining and naming, followed by the other
 * usable items: money, power, the surprise ball and the mimic. A piece of equipment has a rank,
 * which selects its stage, and a level, and the two together give its base, seal capacity,
 * correction limit and level seals. Combining changes the object it is called on and reads the
 * other. Items that are used do not act at once but queue calls on a RecordingCommands, so their
 * effect shows after RunCalls. Prices, messages, level tables and enemy names pass through members
 * of the shared fixture.
 */
#include "item/equipment/Equipment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "item/equipment/OtherItems.h"
#include "item/equipment/PowerAndStair.h"
#include "item/model/ByteSpan.h"
#include "item/model/DungeonItemManager.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ItemFixtures.h"

using ::testing::ElementsAre;

namespace {

class Equipment : public ItemWorld {
protected:
    // The SpiritOrb: three stages of attack 3, 6, 9, correction limit 8, 13, 18 and capacity 3, 4, 5;
    // the first stage's level seal is Spirit at 0, the second's adds Specter at 30.
    CEquipmentImpl& Orb() { return static_cast<CEquipmentImpl&>(Make(eItemCategory::Weapon, 0)); }
    CEquipmentImpl& Sword() { return static_cast<CEquipmentImpl&>(Make(eItemCategory::Weapon, 2)); }
};

TEST_F(Equipment, LevelsRaiseTheBaseTheCapacityAndTheCorrectionLimitUpToTheirTop) {
    struct Case {
        int level;
        int base;
        int capacity;
        int maxCorrection;
        std::vector<std::int16_t> levelSeals;
    };
    // The last level is a jump and not one more step: from level 50 to 99 the base gains 12, and
    // from 99 to 100 it gains 20. The first stage has no second level seal, so Spirit stays alone
    // even at 100.
    const Case cases[] = {
        {0, 3, 3, 8, {eOrbType::Spirit}},
        {50, 18, 8, 38, {eOrbType::Spirit}},
        {99, 30, 12, 67, {eOrbType::Spirit}},
        {100, 50, 20, 99, {eOrbType::Spirit}},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh orb, because AddLevel adds to the level the orb already has.
        CEquipmentImpl& orb = Orb();
        orb.AddLevel(c.level);
        EXPECT_EQ(orb.Base(), c.base) << c.level;
        EXPECT_EQ(orb.SealCapacity(), c.capacity) << c.level;
        EXPECT_EQ(orb.GetMaxCorrection(), c.maxCorrection) << c.level;
        EXPECT_EQ(orb.LevelSeals(), c.levelSeals) << c.level;
    }
    CEquipmentImpl& orb = Orb();
    // The result tells whether the value changed after clamping: 40 becomes 8 and differs from 0,
    // while 12 becomes 8 again and changes nothing.
    EXPECT_TRUE(orb.SetCorrection(40));
    EXPECT_EQ(orb.Correction(), 8) << "clamped to the limit";
    EXPECT_FALSE(orb.SetCorrection(12)) << "the clamped value is the current one";
    orb.AddLevel(500);
    EXPECT_EQ(orb.Level(), 100);
    // Specter needs the second stage and level 30. It appears right after the rank rises, so
    // RankUp must keep the level of 100.
    orb.RankUp();
    EXPECT_EQ(orb.LevelSeals(), (std::vector<std::int16_t>{eOrbType::Spirit, eOrbType::Specter}));
}

TEST_F(Equipment, ExpandSealsWidenTheCapacityAndSurplusSealsDropFromTheEnd) {
    CEquipmentImpl& orb = Orb();
    ASSERT_TRUE(orb.AddSeal(eOrbType::Expand));
    // The seal raises the capacity from 3 to 6, and removing it takes those 3 away again. Ear
    // still fits into the remaining 3 and therefore stays.
    EXPECT_EQ(orb.SealCapacity(), 6);
    ASSERT_TRUE(orb.AddSeal(eOrbType::Ear));
    orb.RemoveSeal(eOrbType::Expand);
    EXPECT_EQ(orb.SealCapacity(), 3);
    EXPECT_THAT(orb.Seals(), ElementsAre(eOrbType::Ear));
}

TEST_F(Equipment, CombiningTheSameKindRanksUpAndOtherKindsAddTheirLevelAndRank) {
    CEquipmentImpl& orb = Orb();
    CEquipmentImpl& twin = Orb();
    twin.AddLevel(4);
    ASSERT_TRUE(orb.CombineWith(twin));
    EXPECT_EQ(orb.Rank(), 1);
    EXPECT_EQ(orb.Level(), 4);
    // The second stage's attack of 6 and 1 more from the level of 4.
    EXPECT_EQ(orb.Base(), 6 + 1);
    EXPECT_EQ(progress.weaponTables[0].levels.size(), 2u) << "the level table records the new stage";
    EXPECT_EQ(progress.weaponTables[0].levels[1], 4);

    CEquipmentImpl& last = Orb();
    last.RankUp();
    last.RankUp();
    ASSERT_TRUE(last.IsAtLastRank());
    CEquipmentImpl& lastTwin = Orb();
    lastTwin.RankUp();
    lastTwin.RankUp();
    lastTwin.AddLevel(95);
    last.CombineWith(lastTwin);
    // At the last stage no rank is left to gain, so the same kind gives levels instead: 10 + 95 =
    // 105, held to 100.
    EXPECT_EQ(last.Level(), 100) << "10 levels and the other's 95, capped";

    CEquipmentImpl& sword = Sword();
    sword.RankUp();
    sword.RankUp();
    sword.AddLevel(5);
    CEquipmentImpl& plain = Orb();
    plain.CombineWith(sword);
    // Another kind passes on its level of 5 and 2 to the power of its rank, here 2 * 2 = 4. The
    // rank of the receiving orb does not change.
    EXPECT_EQ(plain.Level(), 5 + 4);
    EXPECT_EQ(plain.Rank(), 0);
}

TEST_F(Equipment, ARankBeyondTheStagesOfASavedItemIsHeldToThemWhenCombined) {
    CEquipmentImpl& sword = Sword();
    std::vector<std::uint8_t> extra(sword.GetExtraSize());
    sword.WriteExtra(extra);
    // The first byte of the extra data holds the rank. ReadExtra accepts 200 as it stands, so
    // CombineWith must limit it before raising 2 to that power, or the level would hit its cap of
    // 100 instead of 32.
    extra[0] = 200;
    ASSERT_TRUE(sword.ReadExtra(extra));
    EXPECT_EQ(sword.Base(), 5) << "the stored base is trusted";
    CEquipmentImpl& orb = Orb();
    orb.CombineWith(sword);
    EXPECT_EQ(orb.Level(), 32) << "2 to the sword's last stage (5)";
}

TEST_F(Equipment, AShieldGivesAWeaponItsSealsButNotItsGrowth) {
    auto& shield = static_cast<CEquipmentImpl&>(Make(eItemCategory::Shield, 0));
    shield.AddLevel(30);
    shield.SetCorrection(3);
    ASSERT_TRUE(shield.AddSeal(eOrbType::Expand));
    ASSERT_TRUE(shield.AddSeal(eOrbType::AntiEar));
    // The shield carries both flags, but the weapon ends up with the protection alone.
    shield.SetFlags(ItemFlag::Cursed | ItemFlag::Protected);
    CEquipmentImpl& orb = Orb();
    ASSERT_TRUE(orb.CanCombine(shield));
    ASSERT_TRUE(orb.CombineWith(shield));
    EXPECT_THAT(orb.Seals(), ElementsAre(eOrbType::Expand)) << "the shield seal does not fit a weapon";
    EXPECT_EQ(orb.Level(), 0);
    EXPECT_EQ(orb.Correction(), 0);
    EXPECT_TRUE(orb.HasFlag(ItemFlag::Protected));
    EXPECT_FALSE(orb.HasFlag(ItemFlag::Cursed)) << "protection lifts the curse";

    // The shield is used again here, so CombineWith must not delete the item it combines with. The
    // hidden enemy is now the one thing that has changed for CanCombine.
    shield.SetHiddenEnemy(1, 1);
    EXPECT_FALSE(orb.CanCombine(shield));
}

TEST_F(Equipment, TheNameShowsTheCorrectionOnlyWhenTheItemIsKnown) {
    CEquipmentImpl& orb = Orb();
    const std::string name = orb.GetName();
    orb.SetCorrection(-3);
    EXPECT_EQ(orb.GetDisplayName(), name + "-3");
    orb.MarkUnidentified();
    EXPECT_EQ(orb.GetDisplayName(), name);
    // The item is identified again before the last check. An unknown item shows no correction, and
    // its name would then differ from the text with "-3" whatever the stage's name was.
    orb.Identify();
    orb.RankUp();
    EXPECT_NE(orb.GetDisplayName(), name + "-3") << "each stage has its own name";
}

TEST_F(Equipment, TheEquippedAttackCountsTheBoostersOfAllThreePieces) {
    FakeOwner actor;
    auto& orb = static_cast<CEquipmentImpl&>(*actor.bag.AddNewItem(0, eItemCategory::Weapon));
    orb.SetCorrection(5);
    ASSERT_TRUE(orb.AddSeal(eOrbType::AttackBooster));
    ASSERT_TRUE(orb.AddSeal(eOrbType::AttackBoosterMid));
    orb.Equip();
    // The terms add up to 11.5, a fraction, so the attack has to be computed as a floating point
    // number and must not be cut to a whole one.
    EXPECT_FLOAT_EQ(CalcWeaponAttack(actor, orb), 3 + 1 + 5 + 2.5f);
    actor.mochel = true;
    EXPECT_FLOAT_EQ(CalcWeaponAttack(actor, orb), 0);

    // The counter is compared with its earlier value, since putting the orb on may already have
    // raised it. At least one more refresh is required, not an exact number.
    const int recalcs = actor.recalcs;
    orb.AddLevel(30);
    EXPECT_GT(actor.recalcs, recalcs) << "new level seals refresh the wearer";
    orb.RankUp();
    EXPECT_EQ(actor.Weapon(), &orb) << "ranking up keeps the weapon worn";
}

TEST_F(Equipment, MoneyCombinesUpToItsCapAndSavesItsAmount) {
    auto& a = static_cast<Money&>(Make(eItemCategory::Other, eOtherType::Money));
    auto& b = static_cast<Money&>(Make(eItemCategory::Other, eOtherType::Money));
    a.SetAmount(150);
    b.SetAmount(250);
    ASSERT_TRUE(a.CombineWith(b));
    EXPECT_EQ(a.GetDisplayName(), "￥400");
    b.SetAmount(999999999);
    // 400 + 999999999 is over the cap, so the surplus is dropped and the combination still takes
    // place.
    a.CombineWith(b);
    EXPECT_EQ(a.Amount(), 999999999) << "the sum is capped, so it stays valid when read again";

    auto& endowed = static_cast<Money&>(Make(eItemCategory::Other, eOtherType::EndowedMoney));
    // The amount of endowed money is checked as a range, since it is not a fixed number. It
    // combines with ordinary money in neither direction.
    EXPECT_GE(endowed.Amount(), 1);
    EXPECT_LE(endowed.Amount(), 100);
    EXPECT_FALSE(endowed.CombineWith(b));
    EXPECT_FALSE(b.CombineWith(endowed));

    std::vector<std::uint8_t> extra(4);
    // One above the cap. Reading takes the value without complaint and Validate rejects it, so a
    // loader has to call both.
    PutU32(extra, 0, 1000000000);
    ASSERT_TRUE(b.ReadExtra(extra));
    EXPECT_FALSE(b.Validate());
}

TEST_F(Equipment, PowerFillsTheFourStocksUpToTheirLimits) {
    auto& power = static_cast<CPowerImpl&>(Make(eItemCategory::Power, ePowerType::LargePower));
    power.SetAmount(3);
    FakeOwner actor;
    // Each stock starts one below its own limit, so an amount of 3 shows four different caps at
    // once: 5, 15, 25 and 50.
    actor.stocks[0] = 4;
    actor.stocks[1] = 14;
    actor.stocks[2] = 24;
    actor.stocks[3] = 49;
    RecordingCommands commands;
    // Use passes the delay on to the queued call and leaves the stocks alone until RunCalls.
    power.Use(commands, &actor, nullptr, 0.5f);
    ASSERT_EQ(commands.calls.size(), 1u);
    EXPECT_EQ(commands.calls[0].second, 0.5f);
    commands.RunCalls();
    EXPECT_THAT(actor.stocks, ElementsAre(5, 15, 25, 50));
    // A large negative amount must stop at 0 in each stock.
    power.SetAmount(-100);
    power.ApplyTo(actor);
    EXPECT_THAT(actor.stocks, ElementsAre(0, 0, 0, 0));
}

TEST_F(Equipment, TheSurpriseBallRaisesARevisionAndChargesAnUnpaidWare) {
    IItemImpl& ball = Make(eItemCategory::Other, eOtherType::SurpriseBall);
    RecordingCommands commands;
    // An amulet has no level to raise, so the ball answers with a line of text.
    ball.Use(commands, nullptr, &Make(eItemCategory::Amulet, 0), 0);
    ASSERT_EQ(commands.lines.size(), 1u);
    EXPECT_EQ(commands.lines[0].first, "しかし何も起きなかった");

    CEquipmentImpl& orb = Orb();
    orb.SetForSale();
    ball.Use(commands, nullptr, &orb, 0);
    commands.RunCalls();
    EXPECT_EQ(orb.Level(), 1);
    EXPECT_FALSE(orb.IsForSale());
    // The price is read after the level has risen, so the debt must be worked out after the raise
    // too.
    EXPECT_THAT(shopDebts, ElementsAre(orb.GetBuyPrice())) << "the price of the raised revision";
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("リビジョンがあがった"), std::string::npos);

    // The level is brought to its top of 100 first, so that RaiseLevel has nothing left to add and
    // reports the maximum.
    orb.AddLevel(200);
    SurpriseBall::RaiseLevel(orb);
    EXPECT_NE(log.back().find("リビジョンは最大だ"), std::string::npos);
}

// In a process of its own, without the items' services: a mimic naming its enemy is an error.
TEST(EquipmentDeathTest, AMimicWithoutTheEnemyNamesIsAnError) {
    // The threadsafe style starts the test program anew for the child, so no state from earlier
    // tests reaches it. TEST instead of TEST_F keeps the fixture from being set up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An exception that tries to leave a noexcept function calls std::terminate, so a thrown error
    // also ends the process and counts as a death.
    auto name = []() noexcept {
        MimicItem mimic;
        mimic.SetHiddenEnemy(2, 10);
    };
    EXPECT_DEATH(name(), "no enemy names");
}

TEST_F(Equipment, AMimicShowsItsHiddenEnemysNameWithTheLastTwoDigitsOfItsLevel) {
    enemyNames = [](int type) { return "enemy" + std::to_string(type) + ":"; };
    IItemImpl& mimic = Make(eItemCategory::Other, eOtherType::Mimic);
    struct Case {
        int type;
        int level;
        std::string name;
    };
    // Level 5 shows as "5" and level 0 as nothing, but 105 shows as "05": the zero is kept once
    // the level has three digits.
    const Case cases[] = {
        {7, 12, "enemy7:12"}, {3, 5, "enemy3:5"}, {3, 0, "enemy3:"}, {120, 105, "enemy120:05"}};
    for (const Case& c : cases) {
        mimic.SetHiddenEnemy(c.type, c.level);
        EXPECT_EQ(mimic.GetDisplayName(), c.name) << c.type << "/" << c.level;
    }
    // The enemy is removed with -1, and the shown name must then fall back to GetName without
    // asking for an enemy's name.
    mimic.SetHiddenEnemy(-1, -1);
    EXPECT_EQ(mimic.GetDisplayName(), mimic.GetName()) << "no enemy: the catalogue's name";
}

}  // namespace
