/*
 * Checks how an actor picks its next cell on small drawn floors: toward a goal, onward without
 * one, or away from a threat, and which exit of a room it heads for. The functions under test
 * return a cell of the map and leave the actor where it is, with null for no answer. Facing, the
 * cell last walked from and the occupants of nearby cells steer the choice, so each test arranges
 * them before it asks. Where candidates tie at random, a number queued in the world's random
 * source settles it.
 */
#include "rules/behavior/Movement.h"

#include <gtest/gtest.h>

#include "BehaviorFloor.h"
#include "map/Cell.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"

namespace {

using Category = eActorCategory;

// Null becomes (-1, -1), which matches no expected cell, so a missing answer fails the comparison
// instead of crashing the test.
TaPoint At(const CCell* cell) {
    return cell != nullptr ? TaPoint{cell->GetX(), cell->GetY()} : TaPoint{-1, -1};
}

bool Same(TaPoint a, TaPoint b) {
    return a.x == b.x && a.y == b.y;
}

// A room (3..6, 1..3) with entrances west (2, 1), east (7, 2) and south (4, 4), each leading into a
// corridor.
constexpr const char* kRoom =
    "%%%%%%%%%%\n"
    "%#+....  %\n"
    "%  ....+#%\n"
    "%  ....  %\n"
    "%   +    %\n"
    "%   #    %\n"
    "%%%%%%%%%%\n";

class MovementTest : public BehaviorFloor {
protected:
    // The room's rectangle covers only its floor; the entrances at columns 2 and 7 and in row 4
    // lie just outside it.
    void UseRoom() { Layout(kRoom, {MakeRoom(eRoomType::Normal, 3, 1, 6, 3)}); }
    void Face(CActor& actor, int facing) { actor.GetStatus().facing = static_cast<std::uint8_t>(facing); }
};

TEST_F(MovementTest, NoStepOntoTheCellTheActorStandsOn) {
    UseRoom();
    CActor* enemy = Place({4, 2}, Category::Enemy);
    EXPECT_EQ(StepToward(*enemy, TaPoint{4, 2}), nullptr);
}

TEST_F(MovementTest, AnUnreachableDestinationMakesAnEnemyWanderAndAPartnerStand) {
    Layout(
        "%%%%%%%%\n"
        "%### ##%\n"
        "%%%%%%%%\n");
    CActor* enemy = Place({1, 1}, Category::Enemy);
    // The gap at (4, 1) cuts the corridor, so the goal can't be reached. The enemy wanders
    // instead, and (2, 1) is its only neighbour.
    EXPECT_TRUE(Same(At(StepToward(*enemy, TaPoint{5, 1})), {2, 1}));
    // The enemy moves to the far piece so that (1, 1) is free for the partner and nothing blocks
    // its way.
    floor->map.PutObject(*enemy, 6, 1);
    CActor* partner = Place({1, 1}, Category::Friend);
    EXPECT_EQ(StepToward(*partner, TaPoint{5, 1}), nullptr);
}

TEST_F(MovementTest, AVisibleDestinationIsApproachedGreedilyTiesAtRandom) {
    // The straight step east is taken; with it blocked the two diagonals tie and the draw decides.
    struct Case {
        bool blocked;
        std::uint32_t draw;
        TaPoint answer;
    };
    for (const Case& c : {Case{false, 0, {4, 2}}, Case{true, 0, {4, 1}}, Case{true, 1, {4, 3}}}) {
        SCOPED_TRACE(testing::Message() << "blocked " << c.blocked << " draw " << c.draw);
        UseRoom();
        CActor* enemy = Place({3, 2}, Category::Enemy);
        if (c.blocked) {
            Place({4, 2}, Category::Enemy);
        }
        // Queued before the call that uses it. Both diagonals end at a squared distance of 1 + 1 =
        // 2 from the goal, so draw 0 takes the first, (4, 1), and draw 1 the second, (4, 3).
        world.random.Queue({c.draw});
        EXPECT_TRUE(Same(At(StepToward(*enemy, TaPoint{5, 2})), c.answer));
    }
}

TEST_F(MovementTest, WanderingPrefersEntrancesAndTurnsBackAtADeadEnd) {
    UseRoom();
    CActor* walker = Place({3, 1}, Category::Enemy);
    Face(*walker, eDirectionType::West);
    EXPECT_TRUE(Same(At(StepForward(*walker)), {2, 1}));  // not the floor to the south
    CActor* stuck = Place({4, 5}, Category::Enemy);
    Face(*stuck, eDirectionType::South);
    // (4, 5) is the end of the corridor with a wall to the south, so the cell behind the actor is
    // the only way left.
    EXPECT_TRUE(Same(At(StepForward(*stuck)), {4, 4}));
}

TEST_F(MovementTest, ARandomExitIsNotTheEntranceJustCameThroughUnlessItIsTheOnlyOne) {
    UseRoom();
    CActor* walker = Place({2, 1}, Category::Enemy);
    // Walking in from the entrance records (2, 1) as the cell just left, which is what the choice
    // excludes.
    Walk(*walker, {3, 1});
    // Three entrances less the one used leave two candidates, so draws 0 and 1 cover both of them.
    for (std::uint32_t draw : {0u, 1u}) {
        world.random.Queue({draw});
        const CCell* exit = PickRandomExit(*walker);
        ASSERT_NE(exit, nullptr);
        EXPECT_FALSE(Same(At(exit), {2, 1}));
    }

    Layout(
        "%%%%%%\n"
        "%....%\n"
        "%....%\n"
        "%%+%%%\n"
        "%%#%%%\n",
        {MakeRoom(eRoomType::Normal, 1, 1, 4, 2)});
    CActor* single = Place({2, 3}, Category::Enemy);
    Walk(*single, {2, 2});
    // The room has a single entrance, so excluding it would leave no exit, and the exclusion gives
    // way.
    EXPECT_TRUE(Same(At(PickRandomExit(*single)), {2, 3}));
    Walk(*single, {2, 4});
    EXPECT_EQ(PickRandomExit(*single), nullptr);  // no exits from a corridor
}

TEST_F(MovementTest, TheNearestExitSkipsOnesTheOtherSideBlocks) {
    struct Case {
        int blocker;  // category on the cell beyond the east entrance; -1 none
        TaPoint answer;
    };
    for (const Case& c :
         {Case{-1, {7, 2}}, Case{Category::Friend, {4, 4}}, Case{Category::NonPlayer, {7, 2}}}) {
        SCOPED_TRACE(c.blocker);
        UseRoom();
        CActor* enemy = Place({6, 3}, Category::Enemy);
        if (c.blocker >= 0) {
            Place({8, 2}, c.blocker);
        }
        // From (6, 3) the east entrance is one diagonal step away and the south one two. A friend
        // on (8, 2), just beyond the east entrance, blocks it for an enemy and the answer becomes
        // (4, 4); a neutral actor there doesn't count.
        EXPECT_TRUE(Same(At(FindNearestExit(*enemy)), c.answer));
    }
}

TEST_F(MovementTest, FleeingTakesTheFreeNeighbourFarthestFromTheThreatTiesByTheFacing) {
    // The player two cells west: the cells beside it score 0, those 3..8 away 1, the farther ones
    // their squared distance, so the two far corners (10) tie and the facing decides.
    struct Case {
        int facing;
        TaPoint step;
    };
    for (const Case& c : {Case{eDirectionType::SouthEast, {6, 3}}, Case{eDirectionType::NorthEast, {6, 1}},
                          Case{eDirectionType::West, {6, 1}}}) {
        SCOPED_TRACE(c.facing);
        UseRoom();
        Place({3, 2}, Category::Player);
        CActor* enemy = Place({5, 2}, Category::Enemy);
        // Collects the threats StepAway flees from. The check below makes sure the player is among
        // them, since without a candidate the scores would have nothing to measure against.
        ActorImplOf(*enemy)->WillAttack();
        ASSERT_EQ(ActorImplOf(*enemy)->GetCandidates().size(), 1u);
        Face(*enemy, c.facing);
        // West lies 135 degrees from either far corner and so favours neither; (6, 1) is the one
        // kept.
        EXPECT_TRUE(Same(At(StepAway(*enemy)), c.step));
    }
}

}  // namespace
