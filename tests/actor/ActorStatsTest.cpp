/*
 * Checks the figures RecalcStats works out from an actor's base values, equipment seals,
 * conditions and landform, and the bounds the setters keep. Most tests follow one path: make an
 * actor, change what its stats depend on, have them recalculated, then read the status block.
 * Setting a condition or changing a worn item's seals is followed by an explicit RecalcStats
 * before the result is read, while the last equip or unequip passes true and is read directly.
 */
#include <gtest/gtest.h>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"

namespace {

using C = eConditionType;
using O = eOrbType;

class ActorStats : public ActorTest {};

TEST_F(ActorStats, LifeSealsRaiseThePlayersAndThePartnersMaximumHitPoints) {
    auto player = Make(0, eActorCategory::Player);
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    SetSeals(weapon, {O::LifeBooster}, {O::LifeBooster});
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    SetSeals(shield, {O::LifeBoosterSmall});
    // The first equip passes false and the second true; the total is read once both items are
    // worn.
    player->EquipWeapon(&weapon, false);
    player->EquipShield(&shield, true);
    EXPECT_EQ(player->GetStatus().maxHitPoints, 176);

    auto partner = Make(0, eActorCategory::Friend);
    IItemImpl& amulet = GiveAmulet(*partner, {O::LifeBoosterHigh}, {O::LifeUpMid});
    partner->EquipAmulet(&amulet, true);
    EXPECT_EQ(partner->GetStatus().maxHitPoints, 170);
    ASSERT_TRUE(partner->GetConditions().SetCondition(C::Neurotoxin, -1));
    partner->RecalcStats();
    // Neurotoxin halves the maximum, 170 to 85, with the amulet's bonus included.
    EXPECT_EQ(partner->GetStatus().maxHitPoints, 85);
}

TEST_F(ActorStats, ThePartnersSealPenaltyAndBonusesLapseUnderMochel) {
    auto partner = Make(0, eActorCategory::Friend);
    IItemImpl& amulet = GiveAmulet(*partner, {O::Seal});
    partner->EquipAmulet(&amulet, true);
    // The seal leaves three quarters of the attack: 150 here against 200 once Mochel suspends it.
    EXPECT_EQ(partner->GetStatus().attack, 150);
    EXPECT_EQ(partner->GetStatus().defence, 30);
    ASSERT_TRUE(partner->GetConditions().SetCondition(C::Mochel, -1));
    partner->RecalcStats();
    EXPECT_EQ(partner->GetStatus().attack, 200);
}

TEST_F(ActorStats, ThePoisonSwampWeakensEnemiesAndStrengthensItsOwn) {
    // The swamp has to lie there before the actors are made, since their attack is read straight
    // after Make, with no move or recalculation between.
    world.landforms[{1, 1}] = eLandformType::Poisonswamp;
    const struct {
        int type, category, attack;
    } cases[] = {{3, eActorCategory::Enemy, 85},
                 {31, eActorCategory::Enemy, 120},
                 {66, eActorCategory::Enemy, 120},
                 {66, eActorCategory::Boss, 100}};
    // Type 66 appears twice: as an enemy it gains 20 from the swamp over the 100 it has as a boss,
    // so the category matters as well as the type.
    for (const auto& c : cases) {
        auto actor = Make(c.type, c.category);
        EXPECT_EQ(actor->GetStatus().attack, c.attack) << c.type << "/" << c.category;
    }
}

TEST_F(ActorStats, FlaccidLeavesOnePowerAndTheFloorsOfTheStats) {
    auto player = Make(0, eActorCategory::Player);
    player->SetBasePower(15);
    player->SetPower(15);
    ASSERT_TRUE(player->GetConditions().SetCondition(C::Flaccid, -1));
    player->RecalcStats();
    EXPECT_EQ(player->GetStatus().power, 1);
    // Only the current power drops; the maximum stays at 15, so the loss can end with the
    // condition.
    EXPECT_EQ(player->GetStatus().maxPower, 15);

    // Zero bases show the lower bounds: attack and maximum hit points stop at 1, while defence may
    // reach 0.
    player->GetStatus().baseAttack = 0;
    player->GetStatus().baseDefence = 0;
    player->GetStatus().baseMaxHitPoints = 0;
    player->RecalcStats();
    EXPECT_EQ(player->GetStatus().attack, 1);
    EXPECT_EQ(player->GetStatus().defence, 0);
    EXPECT_EQ(player->GetStatus().maxHitPoints, 1);
}

TEST_F(ActorStats, SpeedFollowsTheSpeedConditionsInTheirOrder) {
    // Silence takes away a quick base, Quick2 to Normal, but does not lift a slow one: Slow2 stays
    // Slow2. Slow still works on a silenced actor, Normal to Slow. Quick does not pull a Quick2
    // base down, and Quick2 wins over Slow. A base of 9 falls back to Slow2. The points are those
    // of the final speed, from 33 for Slow2 to 300 for Quick2.
    const struct {
        int base;
        std::vector<int> conditions;
        int speed;
        int points;
    } cases[] = {
        {eSpeedType::Slow2, {}, eSpeedType::Slow2, 33},
        {eSpeedType::Slow2, {C::Silence, C::Slow}, eSpeedType::Slow2, 33},
        {eSpeedType::Quick2, {C::Silence}, eSpeedType::Normal, 100},
        {eSpeedType::Normal, {C::Silence, C::Slow}, eSpeedType::Slow, 50},
        {eSpeedType::Normal, {C::Quick}, eSpeedType::Quick, 200},
        {eSpeedType::Quick2, {C::Quick}, eSpeedType::Quick2, 300},
        {eSpeedType::Slow, {C::Slow, C::Quick2}, eSpeedType::Quick2, 300},
        {9, {}, eSpeedType::Slow2, 33},
    };
    for (const auto& c : cases) {
        // A new enemy for each case, so that no condition is left over from the one before.
        auto enemy = Make(3, eActorCategory::Enemy);
        enemy->GetStatus().baseSpeed = static_cast<std::uint8_t>(c.base);
        for (int condition : c.conditions) {
            enemy->GetConditions().SetCondition(condition, -1);
        }
        // RecalcStats returns the speed it settled on and has to run before the points are read.
        EXPECT_EQ(enemy->RecalcStats(), c.speed) << c.base << " with " << c.conditions.size();
        EXPECT_EQ(enemy->GetActionSpeed(), c.points);
    }
}

TEST_F(ActorStats, AmuletSealsGiveThePartnerItsPermanentConditions) {
    auto partner = Make(0, eActorCategory::Friend);
    IItemImpl& amulet = GiveAmulet(*partner, {O::Levitation}, {O::LongLasting});
    partner->EquipAmulet(&amulet, true);
    EXPECT_TRUE(partner->GetConditions().IsPermanent(C::Float));
    EXPECT_TRUE(partner->HasCondition(C::StandLongUse));
    // The seal is added while the amulet is worn, so the partner takes it up only with the
    // recalculation.
    amulet.AppendSeal(O::WeightUp);
    partner->RecalcStats();
    EXPECT_FALSE(partner->HasCondition(C::Float)) << "WeightUp wins over Levitation";
    partner->UnequipAmulet(true);
    EXPECT_FALSE(partner->HasCondition(C::StandLongUse));
}

TEST_F(ActorStats, TheSettersKeepTheirBounds) {
    auto player = Make(0, eActorCategory::Player);
    // Below zero the hit points stop at 0, above the maximum at 100.
    player->SetHitpoint(-5);
    EXPECT_EQ(player->GetStatus().hitPoints, 0);
    player->SetHitpoint(1000);
    EXPECT_EQ(player->GetStatus().hitPoints, 100);
    player->SetBasePower(40);
    EXPECT_EQ(player->GetStatus().baseMaxPower, 15);
    player->SetPower(0);
    EXPECT_EQ(player->GetStatus().basePower, 1);
    // The warning rises in steps as fullness falls: 50 gives none, 20 the first, 10 the second and
    // 0 the third.
    const struct { int fullness, warning; } hunger[] = {{50, 0}, {20, 1}, {10, 2}, {0, 3}};
    for (const auto& h : hunger) {
        // Written directly, past the setter, so that every case starts from 0 and not from the
        // value of the case before.
        player->GetStatus().fullness = 0;
        player->SetFullness(h.fullness);
        EXPECT_EQ(player->GetController()->hungerWarning, h.warning) << h.fullness;
    }
}

// The record's dozing rate is read but not applied: every actor dozes at the status block's 20.
class DozingRecord : public ActorTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = ActorTest::Chunks();
        // The record asks for 90, far from the 20 expected, so applying it could not go unnoticed.
        chunks[4] = R"(Status = { enemy = { { name = "眠り屋", texture = 9, hp = 30, dozing_rate = 90 } } })";
        return chunks;
    }
};

TEST_F(DozingRecord, TheRecordsRateStaysUnapplied) {
    auto enemy = Make(4, eActorCategory::Enemy);
    // Were the record not applied at all, the rate of 20 below would prove nothing.
    ASSERT_EQ(enemy->GetStatus().maxHitPoints, 30) << "the record is the one applied";
    EXPECT_EQ(enemy->GetStatus().dozingRate, 20);
}

}  // namespace
