/*
 * Checks which targets an attack method reaches, who turns to face whom, and when a hit adds a
 * command. Most reach cases are small floors drawn as text: a helper rebuilds the map for a row,
 * writes the row's range settings into the fixture's method and asks it. The remaining tests lay
 * out their floor themselves and use the same method object, which gtest makes afresh with the
 * fixture for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "command/CommandController.h"
#include "map/Room.h"
#include "rules/attacks/StrikeAttack.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"

namespace {

using C = eConditionType;

// A floor drawn with the user 'U' and the target 'T' on floor cells; the room is the inside of the
// border (a floor's room stands for its whole rectangle in the reach test).
struct RangeCase {
    // Printed with a failure, as the rows share one check.
    const char* name;
    const char* layout;
    // A plain integer, so that a row can also hold a value that is no known range type.
    int rangeType;
    int range;
    std::uint32_t flags;
    bool expected;
};

class AttackRange : public BattleTest {
protected:
    // Lays the case out and answers whether the method reaches T from U (U itself when no T).
    bool Reaches(const RangeCase& c) {
        // Works on a copy, in which the two letters are turned into floor before the layout is
        // built.
        std::string text = c.layout;
        TaPoint user{-1, -1};
        TaPoint target{-1, -1};
        int x = 0;
        int y = 0;
        for (char& ch : text) {
            if (ch == '\n') {
                // Each drawing ends with a line break, so after the loop y is the number of rows,
                // which the room's size is worked out from.
                ++y;
                x = 0;
                continue;
            }
            if (ch == 'U' || ch == 'T') {
                (ch == 'U' ? user : target) = {x, y};
                ch = '.';
            }
            ++x;
        }
        // The actors of the row before are removed and disposed of before the new floor is laid,
        // or they would still be on the map beside the new ones.
        objects->Clear(false);
        objects->FlushGraveyard(nullptr);
        // The room is the drawing less its border: four columns and four rows give a room from (1,
        // 1) to (2, 2).
        const int width = static_cast<int>(text.find('\n'));
        Layout(text, {MakeRoom(eRoomType::Normal, 1, 1, width - 2, y - 2)});
        CActor* attacker = Place(3, eActorCategory::Enemy, user);
        CActor* struck = target.x >= 0 ? Place(0, eActorCategory::Friend, target) : attacker;
        method.rangeType = c.rangeType;
        method.range = c.range;
        method.flags = c.flags;
        // The struck actor is the first argument and the attacker the second; swapped, the cases
        // with walls and corners would be asked from the wrong end.
        return method.IsInRange(struck, attacker);
    }

    CStrikeAttack method;
};

// Coordinates in the names are steps from U, not map cells. A square takes the larger of the two
// distances and a diamond their sum: a target at (2, 2) is within a square of 2, but 2 + 2 = 4 is
// outside a diamond of 3, while (1, 2) with 1 + 2 = 3 lies on its edge.
constexpr RangeCase kCases[] = {
    {"a diagonal cut by one wall corner", "%%%%\n%U %\n%.T%\n%%%%\n", RangeAdjacent, 1, 0, false},
    {"the same diagonal when corners are ignored", "%%%%\n%U %\n%.T%\n%%%%\n", RangeAdjacent, 1,
     MethodIgnoresCorners, true},
    {"an open diagonal", "%%%%\n%U.%\n%.T%\n%%%%\n", RangeAdjacent, 1, 0, true},
    {"two cells away", "%%%%%\n%U.T%\n%%%%%\n", RangeAdjacent, 1, 0, false},
    {"the line's diagonal at (3, 3)", "%%%%%%\n%U...%\n%....%\n%....%\n%...T%\n%%%%%%\n", RangeLine, 10, 0,
     true},
    {"(3, 2), off every line", "%%%%%%\n%U...%\n%....%\n%...T%\n%....%\n%%%%%%\n", RangeLine, 10, 0, false},
    {"(3, 2) even when corners are ignored", "%%%%%%\n%U...%\n%....%\n%...T%\n%....%\n%%%%%%\n", RangeLine,
     10, MethodIgnoresCorners, false},
    {"a target behind a wall on the line", "%%%%%%%\n%U. .T%\n%.....%\n%%%%%%%\n", RangeLine, 10, 0, false},
    {"a line longer than the range", "%%%%%%%\n%U...T%\n%%%%%%%\n", RangeLine, 3, 0, false},
    {"the user's own cell on a line", "%%%%\n%U.%\n%%%%\n", RangeLine, 10, 0, false},
    {"the user's own cell in a square", "%%%%\n%U.%\n%%%%\n", RangeSquare, 1, 0, true},
    {"a square's far corner", "%%%%%\n%U..%\n%...%\n%..T%\n%%%%%\n", RangeSquare, 2, 0, true},
    {"a diamond's far corner", "%%%%%\n%U..%\n%...%\n%..T%\n%%%%%\n", RangeDiamond, 3, 0, false},
    {"a diamond's edge", "%%%%%\n%U..%\n%...%\n%.T.%\n%%%%%\n", RangeDiamond, 3, 0, true},
    {"anyone in the room", "%%%%%%%%\n%U.....%\n%.....T%\n%%%%%%%%\n", RangeInSight, 1, 0, true},
    {"an unknown range type", "%%%%\n%UT%\n%%%%\n", 9, 1, 0, false},
};

TEST_F(AttackRange, ReachesByRangeType) {
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reaches(c), c.expected);
    }
}

TEST_F(AttackRange, InSightStopsAtTheRoomAndTwoCorridorCells) {
    // Room 1..3 × 1..2, its entrance at (4, 1), a corridor beyond.
    Layout("%%%%%%%%%\n%...+###%\n%...%%%%%\n%%%%%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 3, 2)});
    CActor* user = Place(3, eActorCategory::Enemy, {1, 2});
    CActor* inRoom = Place(0, eActorCategory::Friend, {3, 1});
    CActor* corridorUser = Place(3, eActorCategory::Enemy, {5, 1});
    CActor* twoAway = Place(0, eActorCategory::Friend, {7, 1});
    method.rangeType = RangeInSight;
    // The target is two columns and one row away, off every straight line, and is reached because
    // both stand in the same room.
    EXPECT_TRUE(method.IsInRange(inRoom, user));
    // In the corridor sight is shorter: from x = 5 the cell at x = 7 is already too far.
    EXPECT_FALSE(method.IsInRange(twoAway, corridorUser));
    // A missing target is answered with false.
    EXPECT_FALSE(method.IsInRange(nullptr, user));
}

TEST_F(AttackRange, ABlindBystanderKeepsItsFacingWhileTheAttackerAlwaysTurns) {
    Layout("%%%%%\n%...%\n%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 3, 1)});
    CActor* enemy = Place(3, eActorCategory::Enemy, {1, 1});
    CActor* partner = Place(0, eActorCategory::Friend, {2, 1});
    partner->GetConditions().SetCondition(C::Blind, -1);
    enemy->GetConditions().SetCondition(C::Blind, -1);
    // Both start facing north, which is toward neither of them, so a turn cannot go unnoticed.
    partner->GetStatus().facing = eDirectionType::North;
    enemy->GetStatus().facing = eDirectionType::North;
    // Tells the method who attacks; FaceTarget treats that actor differently from a bystander.
    method.Setup(enemy, partner, nullptr);

    method.FaceTarget(partner, enemy);
    // The attacker is just as blind as the partner, but it turns to its target all the same.
    method.FaceTarget(enemy, partner);
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::North);
    EXPECT_EQ(enemy->GetStatus().facing, eDirectionType::East);

    partner->GetConditions().RemoveCondition(C::Blind);
    // The same call as before the cure, so the lost blindness alone explains the turn to the west.
    method.FaceTarget(partner, enemy);
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::West);
}

TEST_F(AttackRange, OnlyHitsOnThePlayersSideAppendAStopDashCall) {
    Layout("%%%%%\n%...%\n%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 3, 1)});
    CActor* enemy = Place(3, eActorCategory::Enemy, {1, 1});
    CActor* partner = Place(0, eActorCategory::Friend, {2, 1});
    CCommandController commands;
    // The calls are appended to the controller given here, which is why its count can be read
    // between them.
    method.Setup(partner, enemy, &commands);
    // The partner attacks in both calls and only the struck actor changes, so it is the victim's
    // side that decides: the enemy adds nothing, the partner adds one call.
    method.PushStopDashCall(enemy, 0);
    EXPECT_EQ(commands.GetCount(), 0U);
    method.PushStopDashCall(partner, 0);
    EXPECT_EQ(commands.GetCount(), 1U);
}

}  // namespace
