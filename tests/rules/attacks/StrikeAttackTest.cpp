/*
 * Checks the close-range strike: its timing, the cells it reaches, what weapon seals add to it,
 * the walls it breaks and the lines it logs. One strike object and one command controller belong
 * to the fixture. A test either prepares the strike directly and reads its targets and timeline,
 * or pushes it in an attack action and steps the queue until something happens. Since the strike
 * is reused within a test, each Prepare has to build its targets and results afresh.
 */
#include "rules/attacks/StrikeAttack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "command/CommandController.h"
#include "map/Room.h"
#include "rules/action/AttackAction.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

using C = eConditionType;
using O = eOrbType;

// One room 1..5 × 1..5 inside a hard border, with a plain wall block at (6, 3) east of the middle.
constexpr const char* kRoom =
    "%%%%%%%%\n"
    "%.....%%\n"
    "%.....%%\n"
    "%..... %\n"
    "%.....%%\n"
    "%.....%%\n"
    "%%%%%%%%\n";

class Strike : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 5, 5)});
    }
    CActor* PlayerAt(TaPoint cell, int facing) {
        CActor* player = Place(0, eActorCategory::Player, cell);
        player->GetStatus().facing = static_cast<std::uint8_t>(facing);
        return player;
    }
    // A weapon in the player's hand.
    IItemImpl& Arm(CActor& player) {
        IItemImpl& weapon = Give(player, eItemCategory::Weapon);
        player.EquipWeapon(&weapon, true);
        return weapon;
    }
    // The seal `count` times on the piece, and nothing else.
    static void Seal(IItemImpl& piece, int seal, int count) {
        // A count of 0 gives an empty list, which strips the piece of its seals.
        SetSeals(piece, std::vector<int>(count, seal));
    }
    // Sets the strike up and runs it as the attack action does, without presenting it.
    void Prepare(CActor& user, IGameObj* target) {
        strike.Setup(&user, target, &commands);
        // A failing ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(strike.Prepare());
    }
    // Plays the strike's action and answers the clock reading of the first update at which `happened`
    // holds (−1 when it never does).
    template <typename Event>
    float PlayUntil(Event happened) {
        // The clock starts from 0 on each call while the queue carries on, so a second call
        // measures from where the first one stopped. The limit is 200 steps, or 2 seconds.
        float clock = 0;
        for (int i = 0; i < 200; ++i) {
            queue.Update(kFrame);
            clock += kFrame;
            if (happened()) {
                return clock;
            }
        }
        return -1;
    }

    static constexpr float kFrame = 0.01f;
    CStrikeAttack strike;
    CCommandController commands;
};

TEST_F(Strike, OneLandedSwingMeetsItsTargetAtAQuarterSecondAndEndsAt033) {
    CActor* player = PlayerAt({3, 3}, eDirectionType::East);
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 3});
    // With a single hit point left, the landed swing is sure to beat the enemy, which lets the
    // test time the death as well.
    enemy->GetStatus().hitPoints = 1;
    ASSERT_TRUE(queue.Push(new CAttackAction(player, enemy, &strike)));
    ASSERT_EQ(strike.GetTimeline().size(), 1U);
    EXPECT_FLOAT_EQ(strike.GetTimeline()[0].start, 0);
    EXPECT_FLOAT_EQ(strike.GetTimeline()[0].end, 0.33f);
    EXPECT_EQ(enemy->GetStatus().hitPoints, 1);  // nothing applied before its picture

    EXPECT_NEAR(PlayUntil([&] { return enemy->GetStatus().hitPoints == 0; }), 0.25f, 1.5f * kFrame);
    // The second wait is about 0.08 seconds; adding the first 0.25 gives the end of the swing at
    // 0.33. Two waits are measured, so the tolerance is wider.
    EXPECT_NEAR(PlayUntil([&] { return !turns->GetDeaths().empty(); }) + 0.25f, 0.33f, 2 * kFrame);
    EXPECT_EQ(objects->GetObjects(eGameObjType::Effect).Count(), 1);  // the impact
}

TEST_F(Strike, AMissEndsAtAQuarterSecondWithoutAnImpact) {
    world.missEnabled = false;
    CActor* player = PlayerAt({3, 3}, eDirectionType::East);
    Place(3, eActorCategory::Enemy, {4, 3});
    Prepare(*player, nullptr);
    // A landed swing lasts until 0.33; without a hit the last 0.08 seconds fall away.
    EXPECT_FLOAT_EQ(strike.GetTimeline()[0].end, 0.25f);
    // Marked as shown, so that a hidden strike cannot be the reason for the missing impact.
    strike.shown = 1;
    strike.Execute();
    EXPECT_EQ(objects->GetObjects(eGameObjType::Effect).Count(), 0);
}

TEST_F(Strike, TheSecondHitStartsAfterTheFirstImpactHasPlayed) {
    CActor* player = PlayerAt({3, 3}, eDirectionType::East);
    Place(3, eActorCategory::Enemy, {4, 3});
    strike.hits = 2;
    Prepare(*player, nullptr);
    ASSERT_EQ(strike.GetTimeline().size(), 2U);
    // The first swing ends at 0.33, yet the second waits until 0.65. It then lasts as long as the
    // first: 0.65 + 0.33 = 0.98.
    EXPECT_NEAR(strike.GetTimeline()[1].start, 0.65f, 1e-5f);
    EXPECT_NEAR(strike.GetTimeline()[1].end, 0.98f, 1e-5f);
}

TEST_F(Strike, BroadRangeSealsWidenTheSwingToFiveAndSevenDirections) {
    CActor* player = PlayerAt({3, 3}, eDirectionType::North);
    for (int d = 0; d < 8; ++d) {
        // Enemies fill all eight neighbouring cells, so the number of actors affected equals the
        // number of directions struck.
        Place(3, eActorCategory::Enemy, {3 + kDirectionDx[d], 3 + kDirectionDy[d]});
    }
    IItemImpl& weapon = Arm(*player);
    const struct {
        int seals;
        int reached;
    } kFans[] = {{0, 1}, {1, 3}, {2, 5}, {3, 7}, {5, 7}};
    for (const auto& fan : kFans) {
        Seal(weapon, O::BroadRange, fan.seals);
        Prepare(*player, nullptr);
        EXPECT_EQ(strike.GetAffected().size(), static_cast<std::size_t>(fan.reached))
            << fan.seals << " seals";
    }
}

TEST_F(Strike, TheSealOfId112WeakensALandedHitTheSealNamedWeakeningDoesNot) {
    CActor* player = PlayerAt({3, 3}, eDirectionType::East);
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 3});
    // Enough hit points to survive both rounds, and a base power of 5 leaves room for a loss.
    enemy->GetStatus().hitPoints = enemy->GetStatus().maxHitPoints = 999;
    enemy->SetBasePower(5);
    enemy->RecalcStats();
    IItemImpl& weapon = Arm(*player);
    // The named seal goes first, while the enemy is still unweakened; after the round with 112 the
    // condition would already be there and its absence could not be checked.
    for (const int seal : {int{O::Weakening}, 112}) {
        SCOPED_TRACE(seal);
        Seal(weapon, seal, 1);
        // Read anew each round, so the expected loss of one point is that round's own.
        const int power = enemy->GetStatus().basePower;
        ASSERT_TRUE(queue.Push(new CAttackAction(player, enemy, &strike)));
        PlayQueue(kFrame);
        EXPECT_EQ(enemy->GetStatus().basePower, seal == 112 ? power - 1 : power);
        EXPECT_EQ(enemy->HasCondition(C::Weaken), seal == 112);
    }
}

TEST_F(Strike, LengthenReachesTheSecondOfTwoEnemiesInARow) {
    CActor* player = PlayerAt({1, 3}, eDirectionType::East);
    Place(3, eActorCategory::Enemy, {2, 3});
    Place(3, eActorCategory::Enemy, {3, 3});
    IItemImpl& weapon = Arm(*player);
    Prepare(*player, nullptr);
    // The nearer enemy is hit and the one behind it is out of reach until the seal is on.
    EXPECT_EQ(strike.GetAffected().size(), 1U);
    Seal(weapon, O::Lengthen, 1);
    Prepare(*player, nullptr);
    EXPECT_EQ(strike.GetAffected().size(), 2U);
}

TEST_F(Strike, DiggingBreaksTheWallStraightAheadButNeverADiagonalOne) {
    CActor* player = PlayerAt({5, 3}, eDirectionType::East);
    Seal(Arm(*player), O::Digging, 1);
    strike.Setup(player, nullptr, &commands);
    // Works on the faced cell after Setup alone; no Prepare is needed for the digging.
    strike.ApplyToFacedCell();
    ASSERT_EQ(strikeWorld.broken.size(), 1U);
    EXPECT_EQ(strikeWorld.broken[0], (TaPoint{6, 3}));

    player->GetStatus().facing = eDirectionType::NorthEast;
    // North-east of (5, 3) is (6, 2). It is turned into a plain wall so that the diagonal is the
    // one thing left to prevent the break.
    map->GetCell(6, 2)->SetKind(eCellType::Wall);
    strike.ApplyToFacedCell();
    // The list still holds the first wall, so an unchanged size means nothing more was broken.
    EXPECT_EQ(strikeWorld.broken.size(), 1U);

    // Bare hands dig only where the route allows it; hard walls never break.
    CActor* other = Place(0, eActorCategory::Player, {1, 1});
    // From (1, 1) this player faces the border at (0, 1). Digging by hand is then allowed, which
    // leaves the hardness of the wall as the reason it stands.
    other->GetStatus().facing = eDirectionType::West;
    strikeWorld.handDigging = true;
    strike.Setup(other, nullptr, &commands);
    strike.ApplyToFacedCell();
    EXPECT_EQ(strikeWorld.broken.size(), 1U);
}

TEST_F(Strike, ASilencedEnemyStrikesOnceAHit) {
    PlayerAt({1, 1}, eDirectionType::South);
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 3});
    CActor* partner = Place(0, eActorCategory::Friend, {4, 3});
    enemy->GetStatus().facing = eDirectionType::East;
    strike.Setup(enemy, partner, &commands);
    // Set after Setup and before Prepare, which turns the three strikes into three results on the
    // one target.
    strike.strikes = 3;
    ASSERT_TRUE(strike.Prepare());
    EXPECT_EQ(strike.GetTargets()[0].results.size(), 3U);

    enemy->GetConditions().SetCondition(C::Silence, -1);
    ASSERT_TRUE(enemy->HasCondition(C::Silence));
    // Prepared again without another Setup: strikes is still 3, but silence brings the results
    // down to one, and the three earlier ones are not kept.
    ASSERT_TRUE(strike.Prepare());
    EXPECT_EQ(strike.GetTargets()[0].results.size(), 1U);
}

// True when at least one line holds the text anywhere within it; an empty list gives false.
bool AnyContains(const std::vector<std::string>& lines, std::u8string_view text) {
    const std::string part = Utf8(text);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST_F(Strike, TotalLinesNeedSeveralHitsOnATargetAndTheAverageSeveralTargets) {
    CActor* player = PlayerAt({3, 3}, eDirectionType::East);
    Place(3, eActorCategory::Enemy, {4, 3});
    // North-east of the player, so a plain swing to the east misses this enemy and the fan of
    // three directions given by one seal takes both.
    Place(3, eActorCategory::Enemy, {4, 2});
    IItemImpl& weapon = Arm(*player);

    Prepare(*player, nullptr);
    strike.Execute();  // hidden: the lines go straight into the log
    EXPECT_FALSE(AnyContains(ScreenLines(), u8"合計"));
    EXPECT_FALSE(AnyContains(ScreenLines(), u8"平均"));

    Seal(weapon, O::BroadRange, 1);
    Prepare(*player, nullptr);
    strike.Execute();
    EXPECT_TRUE(AnyContains(ScreenLines(), u8"平均"));
    // Two targets with one hit each: there is an average but no total. This also shows that the
    // log is still free of a total before the last part.
    EXPECT_FALSE(AnyContains(ScreenLines(), u8"合計"));

    Seal(weapon, O::BroadRange, 0);
    strike.Setup(player, nullptr, &commands);
    // Back to one target, now hit twice, which calls for a total. The average is not checked
    // again, as its earlier line may still be in the log.
    strike.hits = 2;
    ASSERT_TRUE(strike.Prepare());
    strike.Execute();
    EXPECT_TRUE(AnyContains(ScreenLines(), u8"合計"));
}

}  // namespace
