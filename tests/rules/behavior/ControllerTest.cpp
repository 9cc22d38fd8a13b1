/*
 * Drives the controllers' decisions with prepared random draws and checks the answers and the
 * pushes they leave in the recorder. The floor tests lay out the hall, place actors and then
 * question the controller that the actor's category gave it. Draws are queued right before the
 * decision that uses them, so a threshold can be tested from both sides. A pushed move is only
 * recorded, so a second decision starts from the same cell as the first.
 */
#include <gtest/gtest.h>

#include "BehaviorFloor.h"
#include "map/Cell.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/EnemyController.h"
#include "rules/behavior/FriendController.h"
#include "rules/behavior/NpcController.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;

// A room (1..7, 1..3) with a corridor leaving east from (8, 2).
constexpr const char* kHall =
    "%%%%%%%%%%%%\n"
    "%.......   %\n"
    "%.......+##%\n"
    "%.......   %\n"
    "%%%%%%%%%%%%\n";

class ControllerTest : public BehaviorFloor {
protected:
    void UseHall() { Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 7, 3)}); }
};

TEST_F(ControllerTest, ACategoryGetsItsController) {
    UseHall();
    EXPECT_NE(dynamic_cast<CFriendController*>(Place({1, 1}, Category::Friend)->GetController()), nullptr);
    EXPECT_NE(dynamic_cast<CNpcController*>(Place({2, 1}, Category::NonPlayer)->GetController()), nullptr);
    // Enemies and bosses share one controller class, and it must not pass for a partner's.
    for (int category : {Category::Enemy, Category::Boss}) {
        IActorController* controller = Place({3, 1}, category)->GetController();
        EXPECT_NE(dynamic_cast<CEnemyController*>(controller), nullptr);
        EXPECT_EQ(dynamic_cast<CFriendController*>(controller), nullptr);
    }
}

TEST_F(ControllerTest, AConfusedEnemyAttacksOneTurnInFourAndMostlyStaggers) {
    UseHall();
    CActor* enemy = Place({4, 2}, Category::Enemy);
    Place({5, 2}, Category::Player);
    Arm(*enemy, RangeAdjacent);
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Confusion, -1));
    // The attack needs a draw of 75 or more: 74 is the last that refuses, 75 the first that
    // attacks, which leaves 25 of 100 draws.
    for (std::uint32_t draw : {74u, 75u, 99u}) {
        world.random.Queue({draw});
        EXPECT_EQ(enemy->GetController()->ThinkAttack(), draw >= 75 ? 1 : 0) << draw;
    }
    // 70 in 100 a random step (the next draw picks among the free cells), else toward its target.
    world.random.Queue({69, 0});
    ASSERT_TRUE(enemy->GetController()->ThinkMove());
    EXPECT_EQ(actions.pushed.back().cell, (TaPoint{4, 1}));  // the first free neighbour
    world.random.Queue({70, 0});
    ASSERT_TRUE(enemy->GetController()->ThinkMove());
    // The draw of 70 is the first that heads for the player at (5, 2). The test asks only for a
    // step next to the player, not for one particular cell.
    EXPECT_EQ(GetDistance(actions.pushed.back().cell, {5, 2}), 1);
}

TEST_F(ControllerTest, AFollowingPartnerAwayFromTheLeaderStepsTowardItInsteadOfAttacking) {
    UseHall();
    Place({1, 2}, Category::Player);
    CActor* partner = Place({3, 2}, Category::Friend);
    partner->GetStatus().tactics = 0;
    Place({4, 2}, Category::Enemy);
    Arm(*partner, RangeAdjacent);
    // The enemy at (4, 2) is within reach, but the leader at (1, 2) is two columns away; with
    // tactics 0 closing that gap comes first.
    EXPECT_EQ(partner->GetController()->ThinkAttack(), 0);
    ASSERT_TRUE(partner->GetController()->ThinkMove());
    EXPECT_EQ(GetDistance(actions.pushed.back().cell, {1, 2}), 1);
    // Free tactics: the enemy beside it is attacked.
    partner->GetStatus().tactics = 2;
    EXPECT_EQ(partner->GetController()->ThinkAttack(), 1);
}

TEST_F(ControllerTest, APartnerBesideTheLeaderStepsTowardItsTargetOnlyToStayBesideIt) {
    UseHall();
    Place({4, 2}, Category::Player);
    CActor* partner = Place({3, 2}, Category::Friend);
    partner->GetStatus().tactics = 0;
    CActor* enemy = Place({5, 1}, Category::Enemy);
    Arm(*partner, RangeAdjacent);
    // FollowStep works from the target found by this call, so ThinkAttack has to run before it,
    // and again after the enemy has moved.
    partner->GetController()->ThinkAttack();  // sees the enemy next to the leader
    auto& follower = static_cast<CFriendController&>(*partner->GetController());
    CCell* step = follower.FollowStep();
    ASSERT_NE(step, nullptr);
    // The enemy at (5, 1) is two columns from the partner, and the step toward it must end on a
    // cell that still touches the leader at (4, 2).
    EXPECT_EQ(GetDistance({step->GetX(), step->GetY()}, {4, 2}), 1);
    // From column 6 the enemy is two columns from the leader, so there is no step left to offer
    // and the partner keeps its place.
    floor->map.PutObject(*enemy, 6, 1);  // no longer beside the leader
    partner->GetController()->ThinkAttack();
    EXPECT_EQ(follower.FollowStep(), nullptr);
}

TEST_F(ControllerTest, PartnersRegainOnePercentAtMostOnePointEightDoubledByVitalityUp) {
    struct Case {
        int maxHp;
        bool vitality;
        int gainedInTenRounds;
    };
    // One percent of 150 is 1.5 a round, so 15 in ten rounds. One percent of 300 would be 3, which
    // is cut to 1.8 and gives 18; VitalityUp doubles that to 3.6 and gives 36.
    for (const Case& c : {Case{150, false, 15}, Case{300, false, 18}, Case{300, true, 36}}) {
        SCOPED_TRACE(c.maxHp);
        UseHall();
        CActor* partner = Place({1, 1}, Category::Friend);
        if (c.vitality) {
            partner->EquipAmulet(&GiveAmulet(*partner, {eOrbType::VitalityUp}), true);
        }
        partner->GetStatus().maxHitPoints = static_cast<std::uint16_t>(c.maxHp);
        // Starting at 1 leaves room for the whole gain, so the maximum never cuts it short.
        partner->GetStatus().hitPoints = 1;
        std::vector<int> gains;
        for (int round = 0; round < 10; ++round) {
            const int before = partner->GetStatus().hitPoints;
            partner->GetController()->TurnUpkeep();
            gains.push_back(partner->GetStatus().hitPoints - before);
        }
        // Hit points are whole numbers, so the part of a point not yet paid out may leave the
        // total one off.
        EXPECT_NEAR(partner->GetStatus().hitPoints - 1, c.gainedInTenRounds, 1);
        if (c.maxHp == 150) {
            // The half point is carried over: 1.5 pays 1 and keeps 0.5, the next round has 2 and
            // pays 2.
            EXPECT_EQ(gains, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2}));
        }
        if (!c.vitality) {  // VitalityUp keeps Debility away
            ASSERT_TRUE(partner->GetConditions().SetCondition(C::Debility, -1));
            const int before = partner->GetStatus().hitPoints;
            // Under Debility the upkeep gives nothing, not even a carried fraction.
            partner->GetController()->TurnUpkeep();
            EXPECT_EQ(partner->GetStatus().hitPoints, before);
        }
    }
}

TEST_F(ControllerTest, APartnerRaisedToLevelTwentyFiveChangesRankAndBehaviourObject) {
    UseHall();
    CActor* partner = Place({1, 1}, Category::Friend);
    auto& controller = static_cast<CFriendController&>(*partner->GetController());
    controller.SetLevel(24);
    ASSERT_EQ(partner->GetStatus().rank, eActorRank::Rank03);
    // Kept only to compare addresses. The replaced object is retired and not yet deleted, so a new
    // one cannot be given the same address and the comparison below stays meaningful.
    const IActorImpl* before = ActorImplOf(*partner);
    controller.SetLevel(24);
    EXPECT_EQ(ActorImplOf(*partner), before);  // same rank: kept
    controller.SetLevel(25);
    EXPECT_EQ(partner->GetStatus().rank, eActorRank::Rank04);
    EXPECT_EQ(partner->GetStatus().level, 25);
    EXPECT_NE(ActorImplOf(*partner), before);
    EXPECT_GE(CountRetiredActorParts(), 1);  // the old one waits for the queue
    // The retired parts are counted outside any fixture, so they are freed here and do not show up
    // in another test's count.
    FreeRetiredActorParts();
}

TEST(ExperienceLevels, TheThresholdTableGivesTheLevel) {
    // A level begins exactly at its threshold: 4 is still level 1 and 5 is level 2, 14 is still
    // level 2 and 15 is level 3.
    const std::pair<std::uint32_t, int> cases[] = {{0, 1},  {4, 1},        {5, 2},       {14, 2},
                                                   {15, 3}, {2600000, 98}, {2660000, 99}};
    for (const auto& [experience, level] : cases) {
        EXPECT_EQ(LevelForExperience(experience), level) << experience;
    }
}

TEST_F(ControllerTest, AnOrdinaryNeutralStandsSevenTurnsInTenOnARoomFloorAndAlwaysWalksInACorridor) {
    UseHall();
    CActor* neutral = Place({4, 2}, Category::NonPlayer);
    // Here ThinkAttack answers 1 for standing still: 69 is the last draw that stands, 70 the first
    // that walks.
    for (std::uint32_t draw : {69u, 70u}) {
        world.random.Queue({draw});
        EXPECT_EQ(neutral->GetController()->ThinkAttack(), draw < 70 ? 1 : 0);
    }
    EXPECT_FALSE(neutral->GetController()->ChooseAction());  // standing still pushes nothing
    floor->map.PutObject(*neutral, 9, 2);
    // In the corridor the answer must come without a draw, so the counter is compared as well; a
    // result of 0 alone could also come from a high draw.
    const int draws = world.random.draws;
    EXPECT_EQ(neutral->GetController()->ThinkAttack(), 0);
    EXPECT_EQ(world.random.draws, draws);
}

}  // namespace
