/*
 * The weighted choice of an enemy row is checked alone, then invocation, stair and taboo traps are
 * fired in one room. SetUp gives the trap world a table with one row and a spawn callback, and the
 * tests count the enemies that arrive in the shared actor list. Taboo calls do not use that
 * callback: the trap world records them as type and level pairs. Queued draws must be in place
 * before each firing.
 */
#include <gtest/gtest.h>

#include "TrapFixture.h"
#include "command/CommandController.h"
#include "rules/items/trap/SummoningTraps.h"
#include "rules/items/trap/WeightedPick.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/Utf8.h"

namespace {

using T = eTrapType;

// One room; (1, 1) is a corner with three open neighbours.
constexpr const char* kRoom =
    "%%%%%%%\n"
    "%.....%\n"
    "%.....%\n"
    "%.....%\n"
    "%%%%%%%\n";

class SummoningTraps : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 5, 3)});
        player = Place(0, eActorCategory::Player, {1, 1});
        // The row is for type 3, the type that the eradication case rules out, and its weight is
        // the seventh value, 10.
        trapWorld.enemyRows = {EnemyRow{3, 1, 2, -1, -1, 4, 10, -1}};
        // CountEnemies reads world.actors, so the callback has to list each enemy it places.
        // Without a callback the trap world refuses every call.
        trapWorld.spawn = [this](int type, TaPoint cell) {
            CActor* enemy = Place(type, eActorCategory::Enemy, cell);
            world.actors.push_back(enemy);
            return enemy;
        };
    }
    int CountEnemies() const {
        return static_cast<int>(std::count_if(world.actors.begin(), world.actors.end(), [](CActor* actor) {
            return actor->GetStatus().category == eActorCategory::Enemy;
        }));
    }

    CActor* player = nullptr;
};

TEST(WeightedPick, PicksByWeightEvenlyWithoutWeightAndNothingWithoutRows) {
    ScriptedRandom random;
    // Builds rows that differ in weight alone, the one field these cases vary.
    const auto rows = [](std::vector<int> weights) {
        std::vector<EnemyRow> table;
        for (const int weight : weights) {
            table.push_back(EnemyRow{0, 0, 0, 0, 0, 0, weight, 0});
        }
        return table;
    };
    struct Case {
        std::vector<int> weights;
        std::uint32_t draw;
        int expected;
    };
    // With weights 3 and 2, draw 2 falls in the first row's share and draw 3 opens the second's.
    // Without any positive weight the draw is spread over the rows: 4 over three rows gives 1, and
    // 7 over two gives 1. A negative weight counts as none. In the last case the total is
    // 4294967298; cut to 32 bits it would be 2, and the last row would lose its share.
    const Case cases[] = {
        {{0, 0, 5}, 0, 2},
        {{0, 0, 5}, 4, 2},
        {{0, 0, 0}, 4, 1},
        {{3, 2}, 2, 0},
        {{3, 2}, 3, 1},
        {{-5, 3}, 0, 1},
        {{-5, 0}, 7, 1},
        // The total passes 32 bits: summed wide, the last row still covers its share.
        {{0x7fffffff, 0x7fffffff, 4}, 0xfffffffe, 2},
    };
    for (const Case& c : cases) {
        random.Queue({c.draw});
        EXPECT_EQ(PickWeightedEntry(rows(c.weights), random), c.expected) << c.draw;
    }
    EXPECT_EQ(PickWeightedEntry({}, random), -1);
}

TEST_F(SummoningTraps, AnInvocationInACornerCallsAtMostItsThreeOpenNeighbours) {
    world.random.Queue({0, 0, 0, 0, 0, 0, 99});
    Fire(Lay(T::Invocation, {1, 1}), *player);
    // The cells (2, 1), (1, 2) and (2, 2) are the only open ones around the corner; the rest is
    // wall, so space limits the count here.
    EXPECT_EQ(CountEnemies(), 3);
    EXPECT_TRUE(Logged(u8"敵が召喚された！"));
}

TEST_F(SummoningTraps, NobodyComesToAFullFloorOrFromAnEradicatedTable) {
    struct Case {
        int maxEnemies;
        int eradicated;
    };
    // The first case leaves no room for an enemy; the second has room for 20 but its only row is
    // of the eradicated type.
    for (const Case& c : {Case{0, -1}, Case{20, 3}}) {
        trapWorld.maxEnemies = c.maxEnemies;
        trapWorld.eradicated = c.eradicated;
        for (const int kind : {T::Invocation, T::Stair}) {
            SCOPED_TRACE(kind);
            world.random.Queue({0, 0, 0});
            const std::size_t lines = BacklogLines().size();
            Fire(Lay(kind, {1, 1}), *player);
            EXPECT_EQ(CountEnemies(), 0);
            // Logged searches the whole backlog and would also find the line of an earlier pass,
            // so the growth by two lines ties the message to this firing.
            EXPECT_EQ(BacklogLines().size(), lines + 2);
            EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));
        }
    }
}

TEST_F(SummoningTraps, AnInvocationUnderAnEnemyPullsTheLivingPartyBesideIt) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 2});
    CActor* partner = Place(0, eActorCategory::Friend, {1, 3});
    CActor* fallen = Place(0, eActorCategory::Friend, {2, 3});
    fallen->GetStatus().hitPoints = 0;
    world.random.Queue({0, 0, 0, 0, 0, 0, 0, 0, 0, 99});
    Fire(Lay(T::Invocation, {4, 2}), *enemy);
    // True for the trap's cell and its eight neighbours. The fallen friend at (2, 3) is two
    // columns away, so staying there means it was not pulled.
    const auto beside = [&](const CActor& actor) {
        const TaPoint at = actor.GetCellPosition();
        return std::abs(at.x - 4) <= 1 && std::abs(at.y - 2) <= 1;
    };
    EXPECT_TRUE(beside(*player));
    EXPECT_TRUE(beside(*partner));
    EXPECT_EQ(fallen->GetCellPosition(), (TaPoint{2, 3}));
    EXPECT_TRUE(Logged(u8"味方が召喚された！"));
}

TEST_F(SummoningTraps, AStairTrapRefusesOthersAndWorksAtOnceOutOfSight) {
    CTrapImpl& seen = Lay(T::Stair, {4, 2});
    EXPECT_TRUE(seen.IsFound());  // a magic circle is drawn from the start
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 2});
    Fire(seen, *enemy);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));
    PlayQueue(0.05f);
    // Calling nobody does not spare the trap: it is gone once the queue has played.
    EXPECT_FALSE(Alive(&seen));

    world.unseen.insert({1, 1});
    CTrapImpl& hidden = Lay(T::Stair, {1, 1});
    CCommandController commands;
    world.random.Queue({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The victim's cell is unseen, so there is no list to play; the enemies and the removal of the
    // trap are checked with no update in between.
    EXPECT_FALSE(hidden.Trigger(commands, player));
    EXPECT_TRUE(Logged(u8"敵が召喚された！"));
    EXPECT_FALSE(Alive(&hidden));
}

TEST_F(SummoningTraps, ATabooTrapDescendsAfterItsSilenceAndOffersOneCandidateAFloor) {
    CActor* partner = Place(0, eActorCategory::Friend, {3, 3});
    world.random.Queue({99});
    Fire(Lay(T::Taboo, {3, 3}), *partner);
    EXPECT_TRUE(trapWorld.descended.empty());
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));

    trapWorld.collectsPartners = true;
    // Together with collectsPartners this meets what the trap world is asked before a candidate is
    // offered: HasRecordedActor answers true for this type alone.
    trapWorld.recordedType = CTabooTrap::kDescendingType;
    CTrapImpl& trap = Lay(T::Taboo, {1, 1});
    CCommandController commands;
    ASSERT_TRUE(trap.Trigger(commands, player));
    // The test steps this list by hand instead of using Fire, so that it can look at the state
    // halfway through.
    commands.Arm();
    for (int i = 0; i < 108; ++i) {
        commands.Update(0.05f);  // 5.4 s: still silent
    }
    // The recorder notes StopMusic as -1, so a single -1 means the music has stopped and nothing
    // has started since.
    EXPECT_EQ(trapWorld.music, std::vector<int>{-1});
    EXPECT_EQ(trapWorld.pulses, 1);
    EXPECT_TRUE(trapWorld.descended.empty());
    // At most one more second, 20 steps of 0.05 s, for the list to finish.
    for (int i = 0; i < 20 && !commands.IsFinished(); ++i) {
        commands.Update(0.05f);
    }
    const std::pair<int, int> quisse{CTabooTrap::kDescendingType, trapWorld.floorNumber};
    const std::vector<std::pair<int, int>> four(4, quisse);
    EXPECT_EQ(trapWorld.descended, four);
    ASSERT_EQ(trapWorld.addedRows.size(), 1U);
    // The values are percent, type and level; the level is the fixture's floor number, 3.
    EXPECT_EQ(trapWorld.addedRows[0], (std::array<int, 3>{50, CTabooTrap::kDescendingType, 3}));
    EXPECT_EQ(trapWorld.music.back(), CTabooTrap::kMusic);
    EXPECT_EQ(trapWorld.candidates, std::vector<int>{CTabooTrap::kDescendingType});

    // A floor number past the last level calls them at level 99, no higher.
    trapWorld.floorNumber = 150;
    Fire(Lay(T::Taboo, {1, 1}), *player);
    EXPECT_EQ(trapWorld.descended.size(), 8U);
    EXPECT_EQ(trapWorld.descended.back().second, 99);
    EXPECT_EQ(trapWorld.addedRows.size(), 2U);
    // The second firing adds four more calls and a second row but no candidate: the floor state
    // bit was taken by the first, and TakeFloorStateBit returns true only while the bit is clear.
    EXPECT_EQ(trapWorld.candidates.size(), 1U);
}

}  // namespace
