/*
 * Checks where and how CReviveAction brings a fallen actor back. The cell is chosen in Execute(),
 * while hit points, conditions and the message follow as the queue plays the picture, or at once
 * if the actor is out of sight. The third constructor argument asks for a cell next to the reviver
 * instead of the place of the fall. The fourth is either a bool, which picks the substitute
 * message and restores all hit points, or a float giving the share to restore.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/Cell.h"
#include "map/DirectionType.h"
#include "rules/action/death/DeathRun.h"
#include "rules/action/level/ReviveAction.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;

constexpr float kFrame = 0.01f;

// Stands in for the run's revival counter, so that a test can see how often the action reported
// one.
class Revivals : public IDeathRun {
public:
    void CountRevival() override { ++count; }
    int count = 0;
};

class ReviveAction : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LayoutOneRoom();
        SetDeathRun(&revivals);
    }
    // The counter is a member of the fixture, so the global pointer to it is cleared before the
    // fixture goes away.
    void TearDown() override {
        queue.Clear();
        SetDeathRun(nullptr);
        BattleTest::TearDown();
    }
    static TaPoint CellOf(const CReviveAction& action) {
        return {action.GetTargetCell()->GetX(), action.GetTargetCell()->GetY()};
    }

    Revivals revivals;
};

// Facing east, the left hand is the row above and the right hand the row below. At {1, 2} the
// cells behind are in column 0, the wall, so {1, 1} is taken; at {1, 1} the left is wall too,
// which leaves {1, 2}.
TEST_F(ReviveAction, NextToTheReviverTheCellBehindComesFirstThenTheNextFreeInOrder) {
    CActor* player = Place(0, Category::Player, {4, 2});
    CActor* partner = Place(0, Category::Friend, {7, 3});
    partner->SetHitpoint(0);
    const struct {
        TaPoint reviver;
        int facing;
        TaPoint expected;
    } cases[] = {
        {{4, 2}, eDirectionType::East, {3, 2}},  // behind
        {{1, 2}, eDirectionType::East, {1, 1}},  // the back against the wall: behind-left and
                                                 // behind-right are walls too, left is free
        {{1, 1}, eDirectionType::East, {1, 2}},  // in the corner: the right
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "reviver at " << row.reviver.x << "," << row.reviver.y);
        map->PlaceObject(row.reviver.x, row.reviver.y, *player);
        player->GetStatus().facing = static_cast<std::uint8_t>(row.facing);
        CReviveAction action(partner, player, true, false);
        // Run directly and not through the queue, so the chosen cell can be read as soon as
        // Execute() returns.
        ASSERT_TRUE(action.Execute());
        EXPECT_EQ(CellOf(action), row.expected);
    }
}

// Blindness from before the fall must be gone afterwards while Revival stays, and Invincible
// appears because the action was told to add it. The odd maximum of 31 is chosen so that half of
// it shows the rounding.
TEST_F(ReviveAction, TheFallenComeBackWithTheirShareOfHitPointsAndNoConditionButRevival) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* partner = Place(0, Category::Friend, {5, 2});
    partner->SetBaseMaxHitpoint(31);
    partner->RecalcMaxHitpoint();
    ASSERT_EQ(partner->GetStatus().maxHitPoints, 31);
    partner->SetHitpoint(0);
    partner->GetConditions().SetCondition(C::Blind, 5);
    partner->GetConditions().SetCondition(C::Revival, -1);

    // The float literal matters: a bool here would choose the other constructor, which restores
    // the full 31.
    auto* action = new CReviveAction(partner, player, true, 0.5f);
    action->SetInvincible(true);
    ASSERT_TRUE(queue.Push(action));
    EXPECT_EQ(partner->GetActionPoints(), 0);
    EXPECT_EQ(partner->GetStatus().hitPoints, 0) << "nothing is restored before the picture";
    PlayQueue(kFrame);

    EXPECT_EQ(partner->GetStatus().hitPoints, 16) << "15.5 rounds away from zero";
    EXPECT_LE(GetDistance(partner->GetCellPosition(), player->GetCellPosition()), 4);
    EXPECT_FALSE(partner->HasCondition(C::Blind));
    EXPECT_TRUE(partner->HasCondition(C::Revival));
    EXPECT_TRUE(partner->HasCondition(C::Invincible));
    EXPECT_EQ(partner->GetAlpha(), 255);
    const std::vector<std::string> lines = ScreenLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(Utf8(u8"は復活した")), std::string::npos);
    EXPECT_EQ(revivals.count, 0) << "only the player's revivals are counted";
}

// No reviver is given and the third argument is false, so the player rises on its own cell. This
// is the player's revival, so the counter goes to 1.
TEST_F(ReviveAction, TheSubstituteLineAndTheCountOfThePlayersRevivals) {
    CActor* player = Place(0, Category::Player, {2, 2});
    player->SetHitpoint(0);
    ASSERT_TRUE(queue.Push(new CReviveAction(player, nullptr, false, true)));
    PlayQueue(kFrame);
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{2, 2})) << "back where it fell";
    EXPECT_EQ(player->GetStatus().hitPoints, player->GetStatus().maxHitPoints);
    EXPECT_EQ(ScreenLines().front(), Utf8(u8"身代わりが守ってくれた！"));
    EXPECT_EQ(revivals.count, 1);
}

// Push() returns false because the whole revival is done inside it. The enemy fell facing north,
// so the south it shows afterwards was set by the action.
TEST_F(ReviveAction, AnUnseenRevivalHappensAtOnceFacingSouth) {
    Place(0, Category::Player, {1, 1});
    map->SetDimness(true);
    map->ReplaceRooms({});
    CActor* enemy = Place(3, Category::Enemy, {8, 3});
    enemy->SetHitpoint(0);
    enemy->GetStatus().facing = eDirectionType::North;
    EXPECT_FALSE(queue.Push(new CReviveAction(enemy, nullptr, false, false)));
    EXPECT_EQ(enemy->GetStatus().hitPoints, enemy->GetStatus().maxHitPoints);
    EXPECT_EQ(enemy->GetStatus().facing, eDirectionType::South);
}

// Push() returns false here as well, just as for an unseen revival that worked. Only the hit
// points tell the two apart: they stay at 0 when no cell was found.
TEST_F(ReviveAction, WithoutACellTheActorStaysFallen) {
    Place(0, Category::Player, {1, 1});
    CActor* partner = Place(0, Category::Friend, {3, 3});
    partner->SetHitpoint(0);
    map->InactivateObject(*partner);
    map->ReplaceRooms({});
    EXPECT_FALSE(queue.Push(new CReviveAction(partner, nullptr, false, false)));
    EXPECT_EQ(partner->GetStatus().hitPoints, 0);
}

}  // namespace
