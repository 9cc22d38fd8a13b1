/*
 * Checks the path search on small drawn floors, then its open list by itself. FindPath takes the
 * start, the goal and the cell the walker came from, stores the steps in the context and leaves
 * each reached cell's cost in the map, where some tests read it back. The context points at the
 * current floor's map, so a test lays the floor and places its actors before it builds one. The
 * open list belongs to the map and is made and freed with it.
 */
#include "rules/behavior/PathSearch.h"

#include <gtest/gtest.h>

#include "BehaviorFloor.h"
#include "map/Cell.h"
#include "map/PathOpenList.h"
#include "script/enums/ActorEnums.h"

namespace {

// Turns the stored path, which has the goal first, into walking order. The start cell is not part
// of it.
std::vector<TaPoint> PathOf(const PathContext& context) {
    return {context.path.rbegin(), context.path.rend()};
}

class PathSearchTest : public BehaviorFloor {
protected:
    // The context only borrows the map and the actor, so it must be built after Layout and not
    // outlive that floor.
    PathContext Searcher(const CActor* actor) {
        PathContext context;
        context.map = &floor->map;
        context.actor = actor;
        return context;
    }
};

// A ring around one wall cell: going north or south around it costs the same.
constexpr const char* kRing =
    "%%%%%\n"
    "%...%\n"
    "%. .%\n"
    "%...%\n"
    "%%%%%\n";

TEST_F(PathSearchTest, OfTwoEqualPathsTheFirstFoundIsKept) {
    // Regression guard: a heap that swaps equal keys explores the southern side first and walks it.
    Layout(kRing);
    CActor* walker = Place({1, 2}, eActorCategory::Enemy);
    PathContext context = Searcher(walker);
    // The last cell is the start itself, so neither side of the ring carries the surcharge for
    // turning back and the costs stay equal.
    ASSERT_TRUE(FindPath(context, {1, 2}, {3, 2}, {1, 2}));
    // Four steps rather than two diagonal ones: the walker may not cut the corners of the wall at
    // (2, 2).
    const std::vector<TaPoint> north = {{1, 1}, {2, 1}, {3, 1}, {3, 2}};
    EXPECT_EQ(PathOf(context), north);
}

TEST_F(PathSearchTest, TheBackOfThePathIsTheFirstStepAndTheFrontTheGoal) {
    Layout(
        "%%%%%%%%\n"
        "%......%\n"
        "%%%%%%%%\n");
    CActor* walker = Place({1, 1}, eActorCategory::Enemy);
    PathContext context = Searcher(walker);
    // (0, 0) is a border cell off the corridor, so no step pays for turning back.
    ASSERT_TRUE(FindPath(context, {1, 1}, {6, 1}, {0, 0}));
    ASSERT_EQ(context.path.size(), 5u);
    EXPECT_TRUE(context.path.back() == (TaPoint{2, 1}));
    EXPECT_TRUE(context.path.front() == (TaPoint{6, 1}));
}

TEST_F(PathSearchTest, AnOccupiedCorridorIsCrossedWhenNoFreeWayExists) {
    Layout(
        "%%%%%%%\n"
        "%#####%\n"
        "%%%%%%%\n");
    CActor* walker = Place({1, 1}, eActorCategory::Enemy);
    Place({3, 1}, eActorCategory::Enemy);
    PathContext context = Searcher(walker);
    ASSERT_TRUE(FindPath(context, {1, 1}, {5, 1}, {0, 0}));
    EXPECT_EQ(context.path.size(), 4u);
    // The steps cost 1 each and the occupant at (3, 1) adds 10: 4 + 10 = 14.
    EXPECT_FLOAT_EQ(floor->map.GetCell(5, 1)->pathCost, 14.0f);  // four steps and one occupant
}

TEST_F(PathSearchTest, RefusesTheSameCellAnUnreachableGoalAndCellsOffTheMap) {
    Layout(
        "%%%%%%%\n"
        "%.. ..%\n"
        "%.. ..%\n"
        "%%%%%%%\n");
    CActor* walker = Place({1, 1}, eActorCategory::Enemy);
    PathContext context = Searcher(walker);
    // Start and goal being equal counts as a failure, not as an empty path.
    EXPECT_FALSE(FindPath(context, {1, 1}, {1, 1}, {0, 0}));
    EXPECT_FALSE(FindPath(context, {1, 1}, {5, 1}, {0, 0}));
    EXPECT_FALSE(FindPath(context, {1, 1}, {40, 1}, {0, 0}));
    // Without an actor every existing cell is a step: the wall column is crossed.
    PathContext plain = Searcher(nullptr);
    EXPECT_TRUE(FindPath(plain, {1, 1}, {5, 1}, {0, 0}));
}

TEST_F(PathSearchTest, TheCellTheWalkerCameFromCostsTwoMore) {
    Layout(
        "%%%%%%%%%\n"
        "%#######%\n"
        "%%%%%%%%%\n");
    CActor* walker = Place({4, 1}, eActorCategory::Enemy);
    PathContext context = Searcher(walker);
    ASSERT_TRUE(FindPath(context, {4, 1}, {2, 1}, {3, 1}));
    // One step plus the surcharge of two gives 3, and the next cell adds 1 for 4. The corridor
    // offers no other way, so the surcharge delays the step back but doesn't forbid it.
    EXPECT_FLOAT_EQ(floor->map.GetCell(3, 1)->pathCost, 3.0f);
    EXPECT_FLOAT_EQ(floor->map.GetCell(2, 1)->pathCost, 4.0f);
}

TEST(PathOpenListTest, PopsTheLowestKeyFirstAndNeverGrowsPastItsCells) {
    std::vector<CCell> cells(4);
    const float keys[] = {3, 1, 2, 0};
    PathOpenList open(3);
    for (int i = 0; i < 4; ++i) {
        // The list orders cells by this field, so it is set before the cell is pushed.
        cells[static_cast<std::size_t>(i)].pathCost = keys[i];
    }
    EXPECT_TRUE(open.Push(&cells[0]));
    EXPECT_TRUE(open.Push(&cells[1]));
    EXPECT_TRUE(open.Push(&cells[2]));
    // The list has room for three, and a full list refuses a new cell even when its key, here 0,
    // is the lowest.
    EXPECT_FALSE(open.Push(&cells[3]));
    EXPECT_EQ(open.Pop(), &cells[1]);
    EXPECT_EQ(open.Pop(), &cells[2]);
    EXPECT_EQ(open.Pop(), &cells[0]);
    EXPECT_EQ(open.Pop(), nullptr);
}
TEST_F(PathSearchTest, TheMapMakesItsOpenListWithTheFloorAndFreesItOnClear) {
    Layout(kRing);
    ASSERT_NE(floor->map.GetPathOpenList(), nullptr);
    // One slot for each cell of the 5 by 5 drawing.
    EXPECT_EQ(floor->map.GetPathOpenList()->GetCapacity(), 25u);
    // Clear frees the list, so a pointer fetched earlier must not be used after it.
    floor->map.Clear();
    EXPECT_EQ(floor->map.GetPathOpenList(), nullptr);
}

}  // namespace
