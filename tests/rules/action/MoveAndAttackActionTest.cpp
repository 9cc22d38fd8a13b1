/*
 * Pushes cell moves and attacks and compares the game state with the picture. A move changes the
 * actor's cell during Push, while its pixel position follows as the queue is updated; an attack
 * that is seen holds back its results until it plays. What the player cannot see is settled within
 * Push and never queued. The tests therefore check the state directly after Push and again after
 * PlayQueue, which gives the number of updates it needed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "map/Room.h"
#include "rules/action/AttackAction.h"
#include "rules/action/CellMoveAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"

namespace {

using C = eConditionType;

// Two rooms joined by a corridor: room 0 is 1..4 × 1..3, room 1 is 11..14 × 1..3.
constexpr const char* kTwoRooms =
    "%%%%%%%%%%%%%%%%\n"
    "%....+####+....%\n"
    "%....%%%%%%....%\n"
    "%....%%%%%%....%\n"
    "%%%%%%%%%%%%%%%%\n";

class MoveAndAttack : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kTwoRooms,
               {MakeRoom(eRoomType::Normal, 1, 1, 4, 3), MakeRoom(eRoomType::Normal, 11, 1, 14, 3)});
    }
    static float PixelX(const CActor& actor) { return actor.GetPixelPosition()[0]; }
    static float CellX(int x, const CActor& actor) {
        // A cell is 100 pixels wide, and the actor's own draw offset is added: cell 3 lies at 300
        // plus the offset.
        return static_cast<float>(x * 100) + actor.GetDrawOffset()[0];
    }
};

class DashingController : public IActorController {
public:
    bool IsDashing() const override { return true; }
};

// At 0.01 s an update, the number of updates times kFrame is the time played, and tolerances are
// given in frames.
constexpr float kFrame = 0.01f;

TEST_F(MoveAndAttack, AMoveTakesAQuarterSecondHoweverManyStepsItMerged) {
    CActor* player = Place(0, eActorCategory::Player, {1, 2});
    CActor* enemy = Place(3, eActorCategory::Enemy, {2, 1});
    ASSERT_TRUE(queue.Push(new CCellMoveAction(enemy, {3, 1})));
    // The cell is already the new one before any update has run.
    EXPECT_EQ(enemy->GetCellPosition(), (TaPoint{3, 1}));
    EXPECT_NEAR(PlayQueue(kFrame) * kFrame, CCellMoveAction::kMoveDuration, 2 * kFrame);
    EXPECT_FLOAT_EQ(PixelX(*enemy), CellX(3, *enemy));

    // Two moves pushed before the next frame become one action of three points, 0.13 s a step.
    ASSERT_TRUE(queue.Push(new CCellMoveAction(player, {2, 2})));
    // No update lies between the two pushes; one would start the first move, and the second would
    // then wait as an action of its own.
    ASSERT_TRUE(queue.Push(new CCellMoveAction(player, {3, 2})));
    EXPECT_EQ(queue.GetQueuedCount(), 1U);
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{3, 2}));
    int updates = 0;
    // Counts the updates until the picture reaches the middle cell. The limit of 100 ends the loop
    // if the picture never moves.
    while (PixelX(*player) < CellX(2, *player) && updates < 100) {
        queue.Update(kFrame);
        ++updates;
    }
    // Two steps share one duration, so the middle cell is reached at half of it. The rest, played
    // below, completes the whole.
    EXPECT_NEAR(updates * kFrame, CCellMoveAction::kMoveDuration / 2, 2 * kFrame);
    EXPECT_NEAR((updates + PlayQueue(kFrame)) * kFrame, CCellMoveAction::kMoveDuration, 3 * kFrame);
    EXPECT_FLOAT_EQ(PixelX(*player), CellX(3, *player));
}

TEST_F(MoveAndAttack, WhileThePlayerDashesOnlyTheLastStepIsShown) {
    CActor* player = Place(0, eActorCategory::Player, {1, 2});
    player->ReplaceController(std::make_unique<DashingController>());
    ASSERT_TRUE(queue.Push(new CCellMoveAction(player, {2, 2})));
    ASSERT_TRUE(queue.Push(new CCellMoveAction(player, {3, 2})));
    // Two merged steps end within two updates, far short of the normal duration, and the picture
    // still lands on the last cell.
    EXPECT_LE(PlayQueue(kFrame), 2);
    EXPECT_FLOAT_EQ(PixelX(*player), CellX(3, *player));
}

TEST_F(MoveAndAttack, AnUnseenMoveIsDrawnAtItsEndAtOnceAndMarksThePartnersSurroundings) {
    map->SetDimness(true);
    Place(0, eActorCategory::Player, {1, 2});
    CActor* partner = Place(0, eActorCategory::Friend, {8, 1});
    // The partner is in the dim corridor and the player in room 0, so the move is not seen. Push
    // answers false although the move took place: false means nothing to present, not failure.
    EXPECT_FALSE(queue.Push(new CCellMoveAction(partner, {9, 1})));
    EXPECT_EQ(queue.GetQueuedCount(), 0U);
    EXPECT_EQ(partner->GetCellPosition(), (TaPoint{9, 1}));
    EXPECT_FLOAT_EQ(PixelX(*partner), CellX(9, *partner));
    // Cell 10 is next to the partner's new cell 9, so the surroundings are marked from where the
    // move ends.
    EXPECT_TRUE(map->GetCell(10, 1)->IsSeen());
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::East);
}

TEST_F(MoveAndAttack, ABoundActorOnlyTurnsTowardTheCell) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {2, 2});
    enemy->GetConditions().SetCondition(C::Bind, -1);
    ASSERT_TRUE(enemy->HasCondition(C::Bind));
    // From (2, 2) to (3, 3) both x and y grow, and y grows downward, which gives SouthEast. The
    // bound enemy takes the facing but keeps its cell.
    EXPECT_FALSE(queue.Push(new CCellMoveAction(enemy, {3, 3})));
    EXPECT_EQ(enemy->GetCellPosition(), (TaPoint{2, 2}));
    EXPECT_EQ(enemy->GetStatus().facing, eDirectionType::SouthEast);
}

TEST_F(MoveAndAttack, AnAttackNobodySeesIsAppliedAtOnceAndNotQueued) {
    map->SetDimness(true);
    Place(0, eActorCategory::Player, {1, 2});
    // Enemy and partner are both in room 1 and the player in room 0 of a dim map, so nobody
    // watches the strike.
    CActor* enemy = Place(3, eActorCategory::Enemy, {12, 2});
    CActor* partner = Place(0, eActorCategory::Friend, {13, 2});
    enemy->GetStatus().facing = eDirectionType::East;
    const int before = partner->GetStatus().hitPoints;
    CStrikeAttack strike;
    EXPECT_FALSE(queue.Push(new CAttackAction(enemy, partner, &strike)));
    EXPECT_EQ(queue.GetQueuedCount(), 0U);
    // The damage is there right after Push, with no update of the queue.
    EXPECT_LT(partner->GetStatus().hitPoints, before);
    EXPECT_FALSE(BacklogLines().empty());  // the hit line went straight into the log
}

TEST_F(MoveAndAttack, ASeenAttackWaitsForItsPictureToApplyItsResults) {
    // All three stand in room 0 and the map is not dimmed, so this strike is seen.
    Place(0, eActorCategory::Player, {1, 2});
    CActor* enemy = Place(3, eActorCategory::Enemy, {2, 2});
    CActor* partner = Place(0, eActorCategory::Friend, {3, 2});
    enemy->GetStatus().facing = eDirectionType::East;
    const int before = partner->GetStatus().hitPoints;
    CStrikeAttack strike;
    ASSERT_TRUE(queue.Push(new CAttackAction(enemy, partner, &strike)));
    // Code that reads hit points right after pushing a seen attack still gets the old number; the
    // loss shows once the queue has played.
    EXPECT_EQ(partner->GetStatus().hitPoints, before);
    PlayQueue(kFrame);
    EXPECT_LT(partner->GetStatus().hitPoints, before);
}

}  // namespace
