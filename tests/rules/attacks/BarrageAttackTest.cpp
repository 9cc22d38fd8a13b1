/*
 * Fires the player's barrage methods down a long hall and checks whom they hit, at what time and
 * with what power. Most tests place actors, build a method on the player, call Setup and then
 * Prepare, and read the prepared results without playing anything. Tests that need real damage
 * push an attack action into the inherited queue and play it to the end. Facing matters
 * throughout: these barrages are set up without a target, so the actors standing ahead decide the
 * outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "map/DirectionType.h"
#include "rules/action/AttackAction.h"
#include "rules/attacks/CounterMethod.h"
#include "rules/attacks/barrage/BarrageAttack.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using O = eOrbType;

// One long room, 1..18 × 1..3, with a pillar at (6, 1).
constexpr const char* kHall =
    "%%%%%%%%%%%%%%%%%%%%\n"
    "%.....%............%\n"
    "%..................%\n"
    "%..................%\n"
    "%%%%%%%%%%%%%%%%%%%%\n";

constexpr float kFrame = 0.01f;

class Barrages : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 18, 3)});
    }
    void TearDown() override {
        // Emptied first, while the actors that the queued actions were given are still standing.
        queue.Clear();
        BattleTest::TearDown();
    }
    CActor* Player(TaPoint cell, int facing) {
        CActor* player = Place(0, Category::Player, cell);
        player->GetStatus().facing = static_cast<std::uint8_t>(facing);
        return player;
    }
    // Has 999 hit points so that a hit leaves the actor standing. The raised base is worked into
    // the maximum before the current hit points are set, so 999 is already within the limit by
    // then.
    CActor* Sturdy(int category, TaPoint cell) {
        CActor* actor = Place(category == Category::Friend ? 0 : 3, category, cell);
        actor->SetBaseMaxHitpoint(999);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(999);
        return actor;
    }
    template <class Method>
    std::unique_ptr<Method> Prepared(CActor* user) {
        // The caller owns the method, which keeps a pointer to the user. A failed Prepare is
        // recorded but does not stop the test, so callers check the result count with ASSERT
        // before they index.
        auto method = std::make_unique<Method>(user);
        method->Setup(user, nullptr, nullptr);
        EXPECT_TRUE(method->Prepare());
        return method;
    }
    // Each target appears once however many results name it, so comparing this set's size with the
    // number of results shows whether somebody was hit twice.
    static std::set<const IGameObj*> Struck(const std::vector<DamageResult>& results) {
        std::set<const IGameObj*> struck;
        for (const DamageResult& result : results) {
            struck.insert(result.target);
        }
        return struck;
    }
};

TEST_F(Barrages, AStraightShotReachesATargetFiveCellsOnInAboutHalfASecond) {
    CActor* player = Player({2, 2}, eDirectionType::East);
    CActor* enemy = Sturdy(Category::Enemy, {7, 2});
    auto shot = Prepared<CBarrageAttack>(player);
    ASSERT_EQ(shot->GetResults().size(), 1U);
    EXPECT_EQ(shot->GetResults()[0].target, enemy);
    // 450 pixels from the muzzle half a cell ahead to the target.
    EXPECT_NEAR(shot->GetResults()[0].time,
                450 * CBarrageAttack::kFlightPerPixel + CBarrageAttack::kLaunchTime, 0.01f);
    // The check above follows the constants wherever they go; this one pins the resulting time
    // itself.
    EXPECT_NEAR(shot->GetResults()[0].time, 0.54f, 0.01f);
}

TEST_F(Barrages, TheCannonShotSealReachesTwelveAndPassesWalls) {
    CActor* player = Player({2, 1}, eDirectionType::East);
    // Twelve cells from the player, exactly the sealed range, with the pillar at x = 6 in the same
    // row.
    CActor* behindThePillar = Sturdy(Category::Enemy, {14, 1});
    CBarrageAttack plain(player);
    // Prepared is not used here because it demands that Prepare succeed, and this shot finds
    // nobody.
    plain.Setup(player, nullptr, nullptr);
    plain.Prepare();
    EXPECT_EQ(plain.range, 10);
    EXPECT_TRUE(plain.GetResults().empty()) << "the pillar stops the shot";

    // Worn before the second method is built and prepared, so that the seal counts when its range
    // and targets are worked out.
    player->EquipAmulet(&GiveAmulet(*player, {O::CannonShot}), true);
    auto cannon = Prepared<CBarrageAttack>(player);
    EXPECT_EQ(cannon->range, 12);
    ASSERT_EQ(cannon->GetResults().size(), 1U);
    EXPECT_EQ(cannon->GetResults()[0].target, behindThePillar);
}

TEST_F(Barrages, TheSpreadNeverFiresTheForwardDiagonalsNorStraightBack) {
    for (int facing = 0; facing < 8; ++facing) {
        SCOPED_TRACE(testing::Message() << "facing " << facing);
        const std::array<int, 5> directions = CSpreadBarrageAttack::Directions(facing);
        EXPECT_EQ(directions[0], facing);
        for (int direction : directions) {
            // Directions run from 0 to 7 and wrap, so + 7 means one step back. For facing 6 the
            // barred directions are 7, 5 and 2.
            EXPECT_NE(direction, (facing + 1) % 8);
            EXPECT_NE(direction, (facing + 7) % 8);
            EXPECT_NE(direction, (facing + 4) % 8);
        }
    }
    // Pins the order as well as the choice: ahead, the two sides, then the two rear diagonals.
    // Missing are 1 and 7 (forward diagonals) and 4 (back).
    EXPECT_EQ(CSpreadBarrageAttack::Directions(eDirectionType::North), (std::array<int, 5>{0, 2, 6, 3, 5}));
}

TEST_F(Barrages, ABurstSparesTheStruckTargetAndTheUsersAllies) {
    CActor* player = Player({2, 2}, eDirectionType::East);
    CActor* target = Sturdy(Category::Enemy, {6, 2});
    // Diagonally next to the target, so within the burst; the partner at (6, 3) is just as close
    // and differs in its side.
    CActor* beside = Sturdy(Category::Enemy, {7, 3});
    CActor* partner = Sturdy(Category::Friend, {6, 3});
    auto burst = Prepared<CBurstBarrageAttack>(player);
    const std::set<const IGameObj*> bursts = Struck(burst->GetBursts());
    EXPECT_EQ(bursts, (std::set<const IGameObj*>{beside}));
    EXPECT_FALSE(bursts.count(target));
    EXPECT_FALSE(bursts.count(partner));
    // The burst follows the direct hit by 0.2 seconds instead of sharing its time.
    EXPECT_NEAR(burst->GetBursts()[0].time, burst->GetResults()[0].time + 0.2f, 1e-5f);
}

TEST_F(Barrages, TransmitHopsNeverRevisitAndWeakenToATenth) {
    // Power is 0.6 less 0.1 per generation, held at 0.1 from the fifth on: generation 9 would
    // otherwise come to −0.3.
    const struct {
        int generation;
        float power;
    } powers[] = {{1, 0.5f}, {2, 0.4f}, {3, 0.3f}, {4, 0.2f}, {5, 0.1f}, {9, 0.1f}};
    for (const auto& row : powers) {
        EXPECT_FLOAT_EQ(CTransmitBarrageAttack::HopPower(row.generation), row.power) << row.generation;
    }

    CActor* player = Player({2, 2}, eDirectionType::East);
    std::vector<CActor*> chain;
    // Nine enemies in a zigzag, even columns in row 2 and odd ones in row 3. The first stands in
    // the line of fire, and each next one touches the one before it diagonally.
    for (int x = 4; x <= 12; ++x) {
        chain.push_back(Sturdy(Category::Enemy, {x, x % 2 == 0 ? 2 : 3}));
    }
    auto transmit = Prepared<CTransmitBarrageAttack>(player);
    EXPECT_EQ(transmit->GetResults().size(), chain.size()) << "every actor of the chain once";
    // Nine results with nine different targets: nobody is left out and nobody is hit twice.
    EXPECT_EQ(Struck(transmit->GetResults()).size(), chain.size());
}

TEST_F(Barrages, FiredThroughTheQueueTheShotIsNamedShownAndApplied) {
    CActor* player = Player({2, 2}, eDirectionType::East);
    CActor* enemy = Sturdy(Category::Enemy, {7, 2});
    CBarrageAttack shot(player);
    // The action works on this very method through the pointer, so the shot has to live until the
    // queue has played out.
    ASSERT_TRUE(queue.Push(new CAttackAction(player, nullptr, &shot)));
    EXPECT_EQ(enemy->GetStatus().hitPoints, 999) << "applied when the bullets arrive";
    PlayQueue(kFrame);
    EXPECT_LT(enemy->GetStatus().hitPoints, 999);
    const std::vector<std::string> lines = BacklogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(Utf8(u8"は弾幕をはなった")) != std::string::npos;
    }));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(Utf8(u8"平均")) != std::string::npos;
    })) << "one hit writes no average";
    EXPECT_GE(effects.kept.size(), 5U) << "the muzzle and four bullets";
}

TEST_F(Barrages, ThePlayersMethodsAreTheStrikeTheFourBarragesAndTheTwoCounters) {
    CActor* player = Player({2, 2}, eDirectionType::East);
    std::vector<int> kinds;
    for (const auto& method : ActorImplOf(*player)->GetMethods()) {
        kinds.push_back(method->GetKind());
    }
    // The first counter shares kind 0 with the strike, so a kind alone does not identify a method;
    // the order of the list is checked too.
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3, 4, 0, 283}));
}

TEST_F(Barrages, TheGrudgeCounterReachesAnywhereAndAlwaysLands) {
    CActor* player = Player({2, 2}, eDirectionType::East);
    // Fifteen columns away and one row off the facing, so neither distance nor line can be what
    // lets the counter through.
    CActor* far = Sturdy(Category::Enemy, {17, 3});
    CPhysicalCounterMethod grudge(CPhysicalCounterMethod::kGrudgeCounter);
    // With a fixed power the loss is exact: 999 − 40 = 959.
    grudge.fixedPower = 40;
    EXPECT_TRUE(grudge.IsInRange(far, player));
    ASSERT_TRUE(queue.Push(new CAttackAction(player, far, &grudge)));
    PlayQueue(kFrame);
    EXPECT_EQ(far->GetStatus().hitPoints, 999 - 40);
}

}  // namespace
