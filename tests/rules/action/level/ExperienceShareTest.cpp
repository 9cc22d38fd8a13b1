/*
 * Checks the arithmetic of experience without any queue or picture. MakeExpTakers turns an amount
 * into a list of takers with their scaled gain, ComputeExpChanges works out the level change for
 * each entry, and SumVictimExperience adds up what a group of deaths is worth. The tests steer
 * them through the fixture's world, which supplies the floor flags, the player and the list of
 * actors, and through the level and experience set on each actor.
 */
#include <gtest/gtest.h>

#include "actor/ExperienceTable.h"
#include "rules/action/level/ExperienceShare.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"

namespace {

using O = eOrbType;
using Category = eActorCategory;

class ExperienceShare : public ActorTest {
protected:
    // A party member at level 1 without experience.
    std::unique_ptr<CActor> Member(int category) {
        auto actor = Make(0, category);
        actor->GetStatus().level = 1;
        actor->GetStatus().experience = 0;
        return actor;
    }
};

// The same three seals add 40 to a friend's 100 points but only 20 to the player's. Floor flag
// 0x80 alone turns 100 into 200, and a friend with two ExpGainHigh seals gets 60 above that.
TEST_F(ExperienceShare, TheAmuletAndTheFloorScaleThePartysGain) {
    const struct {
        int category;
        std::vector<int> amulet;
        int floorFlags;
        int gain;
    } cases[] = {
        {Category::Friend, {O::ExpGainLow, O::ExpGainLow, O::ExpGainMid}, 0, 140},
        {Category::Player, {O::ExpGainLow, O::ExpGainLow, O::ExpGainMid}, 0, 120},
        {Category::Friend, {}, 0, 100},
        {Category::Player, {}, 0x80, 200},
        {Category::Friend, {O::ExpGainHigh, O::ExpGainHigh}, 0x80, 260},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "category " << row.category << " seals " << row.amulet.size());
        auto member = Member(row.category);
        if (!row.amulet.empty()) {
            member->EquipAmulet(&GiveAmulet(*member, row.amulet), true);
        }
        world.floorFlags = row.floorFlags;
        // A last argument of 0 means a gain without victims: it goes to this one member alone and
        // is not announced.
        std::vector<ExpTakerInfo> takers = MakeExpTakers(*member, 100, 0);
        ASSERT_EQ(takers.size(), 1u);
        EXPECT_FALSE(takers[0].announce) << "a direct gain is not announced";
        ComputeExpChanges(takers);
        EXPECT_EQ(takers[0].experience, row.gain);
    }
}

// The 30 points are not divided: the player and the partner each get 30. The enemy and the friend
// with 0 hit points are in the actor list too, but are no takers. Only the entry of the killer,
// here the partner, is marked for announcement.
TEST_F(ExperienceShare, AKillIsSharedInFullByTheLivingPartyAndAnnouncedForTheKiller) {
    auto player = Member(Category::Player);
    auto partner = Member(Category::Friend);
    auto fallen = Member(Category::Friend);
    auto enemy = Make(3, Category::Enemy);
    fallen->SetHitpoint(0);
    world.player = player.get();
    world.actors = {player.get(), enemy.get(), partner.get(), fallen.get()};

    std::vector<ExpTakerInfo> takers = MakeExpTakers(*partner, 30, 1);
    ASSERT_EQ(takers.size(), 2u);
    EXPECT_EQ(takers[0].taker, player.get());
    EXPECT_FALSE(takers[0].announce);
    EXPECT_EQ(takers[1].taker, partner.get());
    EXPECT_TRUE(takers[1].announce);
    for (const ExpTakerInfo& taker : takers) {
        EXPECT_EQ(taker.experience, 30);
    }
    ComputeExpChanges(takers);
    EXPECT_EQ(takers[0].change, 3) << "30 points reach level 4";
}

// For the player the sum is 7 + 5 = 12 over two victims. The partner is on the player's own side,
// and the second entry for the first enemy has flags 0; counting that one would give 19.
TEST_F(ExperienceShare, OnlyFlaggedVictimsOfTheOtherSideCount) {
    auto player = Member(Category::Player);
    auto partner = Member(Category::Friend);
    auto a = Make(3, Category::Enemy);
    auto b = Make(3, Category::Enemy);
    a->GetStatus().experience = 7;
    b->GetStatus().experience = 5;
    // This bit makes the enemy the quiet victim. It still counts in full for a kill by the
    // player's side.
    b->GetStatus().stateFlags |= 0x20;
    auto death = [](CActor& victim, int flags) {
        DeadInfo info;
        info.victim = &victim;
        info.flags = static_cast<std::uint8_t>(flags);
        return info;
    };
    const std::vector<DeadInfo> deaths = {death(*a, 1), death(*b, 1), death(*partner, 1), death(*a, 0)};
    int count = 0;
    EXPECT_EQ(SumVictimExperience(deaths, *player, count), 12);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(SumVictimExperience(deaths, *a, count), 12 + partner->GetStatus().experience);
    EXPECT_EQ(count, 2) << "an enemy's kill leaves out the quiet victim";
}

// Four takers share one list, and the checks go by index, so the order in which the lists are
// joined matters. The loser has 50 points and loses 60, which leaves nothing: level 5 falls to 1,
// a change of -4.
TEST_F(ExperienceShare, LevelsStopAtTheirLimits) {
    auto veteran = Member(Category::Player);
    veteran->GetStatus().level = 99;
    veteran->GetStatus().experience = kMaxActorExperience;
    // An enemy at level 98 that felled two actors; one of a type without ranks to climb.
    auto enemy = Make(3, Category::Enemy);
    enemy->GetStatus().level = 98;
    auto ranked = Make(3, Category::Enemy);
    ranked->GetStatus().level = 0;
    auto loser = Member(Category::Player);
    loser->GetStatus().level = 5;
    loser->GetStatus().experience = 50;

    world.floorFlags = 0x80;
    // Flag 0x80 doubles this to 4,000,000,000, more than a 32-bit int can hold, so the product has
    // to be formed in a wider type before the cap is applied.
    std::vector<ExpTakerInfo> takers = MakeExpTakers(*veteran, 2'000'000'000, 0);
    // For enemies the result is counted in levels: two victims would lift level 98 to 100, but the
    // limit of 99 leaves a change of 1. The direct amount of 3 is held to the last rank of the
    // actor's type, or to 0 if the type has no ranks.
    for (auto& more :
         {MakeExpTakers(*enemy, 40, 2), MakeExpTakers(*ranked, 3, 0), MakeExpTakers(*loser, -60, 0)}) {
        takers.insert(takers.end(), more.begin(), more.end());
    }
    ComputeExpChanges(takers);
    EXPECT_EQ(takers[0].experience, static_cast<int>(kMaxActorExperience))
        << "doubled in 64 bits, then capped";
    EXPECT_EQ(takers[0].change, 0) << "level 99 stays";
    EXPECT_EQ(takers[1].change, 1);
    EXPECT_EQ(takers[2].change, ranked->GetRankCount() > 0 ? std::min(3, ranked->GetRankCount() - 1) : 0);
    EXPECT_EQ(takers[3].change, -4) << "no experience left is level 1";
}

// A partner whose experience lags its level (set up at level 25 without its experience) used to
// fall to the level of its experience at its first gain.
TEST_F(ExperienceShare, AGainNeverLowersALevelItsExperienceLagsBehind) {
    auto partner = Member(Category::Friend);
    partner->GetStatus().level = 25;
    const struct {
        int value;
        int change;
    } cases[] = {{10, 0}, {0, 0}, {static_cast<int>(kLevelExperience[25]), 1}, {-10, -24}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        std::vector<ExpTakerInfo> takers = MakeExpTakers(*partner, row.value, 0);
        ComputeExpChanges(takers);
        EXPECT_EQ(takers[0].change, row.change);
    }
}

}  // namespace
