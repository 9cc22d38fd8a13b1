/*
 * Runs the swap, spawn and warp actions on a map of two rooms, pushing each into the queue and
 * stepping it by hundredths of a second. Push starts an action at once and answers whether
 * something is left to present. Where it answers false, the result is checked straight away
 * without an update; otherwise the tests look at the actors before, during or after the
 * presentation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "map/Cell.h"
#include "map/DirectionType.h"
#include "rules/action/place/SpawnAction.h"
#include "rules/action/place/SwapAction.h"
#include "rules/action/place/WarpAction.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;

// Room 0 is 1..4 × 1..3; room 1 is 11..14 × 1..3, joined by a corridor.
constexpr const char* kTwoRooms =
    "%%%%%%%%%%%%%%%%\n"
    "%....+####+....%\n"
    "%....%%%%%%....%\n"
    "%....%%%%%%....%\n"
    "%%%%%%%%%%%%%%%%\n";

// Short enough to stop inside a slide or a fade; a quarter of a second is 25 such steps.
constexpr float kFrame = 0.01f;

class PlaceActions : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kTwoRooms,
               {MakeRoom(eRoomType::Normal, 1, 1, 4, 3), MakeRoom(eRoomType::Normal, 11, 1, 14, 3)});
    }
    // A test may install a spawner that captures its own local by reference. That local is gone by
    // now, so the spawner is taken out before anything can call it again.
    void TearDown() override {
        queue.Clear();
        SetEnemySpawner(nullptr);
        BattleTest::TearDown();
    }
    // Cells are 100 pixels wide and the actor's own draw offset is added, so cell 2 lies at 200
    // plus the offset.
    static float CellPixelX(int x, const CActor& actor) {
        return static_cast<float>(x * 100) + actor.GetDrawOffset()[0];
    }
};

TEST_F(PlaceActions, SwappingSlidesBothOppositeWaysOverAQuarterSecondAndCostsThePartnerAnAction) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* partner = Place(0, Category::Friend, {3, 2});
    partner->SetActionPoints(250);

    ASSERT_TRUE(queue.Push(new CSwapAction(player, partner)));
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{3, 2})) << "the cells change at once";
    EXPECT_EQ(partner->GetCellPosition(), (TaPoint{2, 2}));
    // The swap takes 100 points from the partner: 250 - 100 = 150.
    EXPECT_EQ(partner->GetActionPoints(), 150);

    // Halfway, each has come half of the way towards the other's old cell.
    const int half = static_cast<int>(std::lround(CSwapAction::kDuration / 2 / kFrame));
    for (int frame = 0; frame < half; ++frame) {
        queue.Update(kFrame);
    }
    EXPECT_NEAR(player->GetPixelPosition()[0], CellPixelX(2, *player) + 50, 2);
    EXPECT_NEAR(partner->GetPixelPosition()[0], CellPixelX(3, *partner) - 50, 2);
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::East);
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::West);
    // Adds the steps already made to those still needed, so the sum covers the whole slide from
    // the push on.
    const int updates = half + PlayQueue(kFrame);
    EXPECT_NEAR(updates * kFrame, CSwapAction::kDuration, 2 * kFrame);
    // The tolerance is dropped at the end: the slide has to finish on the cell itself, or the
    // drawn position would drift from the logical one.
    EXPECT_FLOAT_EQ(player->GetPixelPosition()[0], CellPixelX(3, *player));
    EXPECT_FLOAT_EQ(partner->GetPixelPosition()[0], CellPixelX(2, *partner));
}

TEST_F(PlaceActions, ABoundMoverOnlyTurnsToTheOther) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* partner = Place(0, Category::Friend, {2, 1});
    player->GetConditions().SetCondition(C::Bind, 3);
    // A bound mover makes the push fail, yet the turn has been made by then. The partner stands
    // one row up, and y grows downward, so the player faces north.
    EXPECT_FALSE(queue.Push(new CSwapAction(player, partner)));
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{2, 2}));
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::North);
}

TEST_F(PlaceActions, ASpawnedActorAppearsUnderTheSmokeOrSilentlyWhereUnseen) {
    Place(0, Category::Player, {1, 1});
    auto* seen = new CSpawnAction(3, Category::Enemy, 4, {3, 3}, true);
    ASSERT_TRUE(queue.Push(seen));
    // Asked for before the queue is played out, as nothing in the test keeps the action alive
    // after that.
    CActor* spawned = seen->GetSpawned();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetCellPosition(), (TaPoint{3, 3}));
    EXPECT_FALSE(spawned->IsVisible()) << "hidden until the smoke shows it";
    EXPECT_NE(spawned->GetStatus().stateFlags & ActorKeepTactics, 0);
    EXPECT_EQ(spawned->GetStatus().tactics, CSpawnAction::kSummonedTactics);
    PlayQueue(kFrame);
    EXPECT_TRUE(spawned->IsVisible());

    // On a dim floor the player at (1, 1) does not see (13, 2) in the other room, so the second
    // spawn needs no smoke.
    map->SetDimness(true);
    auto* unseen = new CSpawnAction(3, Category::Enemy, 4, {13, 2}, false);
    EXPECT_FALSE(queue.Push(unseen)) << "nothing is presented";
    // The player and the two spawned actors: the silent spawn has made its actor although Push
    // answered false.
    EXPECT_EQ(objects->GetObjects(eGameObjType::Actor).Count(), 3);
}

TEST_F(PlaceActions, ASpawnOutsideTheTablesMakesNothing) {
    Place(0, Category::Player, {1, 1});
    // Each row has one bad argument beside a good one, below or above the accepted values, so a
    // failure points at the check of that argument.
    const struct {
        int type;
        int category;
    } cases[] = {{-1, Category::Enemy}, {93, Category::Enemy}, {3, -1}, {3, 5}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " category " << row.category);
        EXPECT_FALSE(queue.Push(new CSpawnAction(row.type, row.category, 1, {3, 3}, false)));
    }
    // The player alone is left, so no row has put a half-made actor on the map.
    EXPECT_EQ(objects->GetObjects(eGameObjType::Actor).Count(), 1);
}

TEST_F(PlaceActions, EnemiesAreMadeByTheInstalledSpawner) {
    Place(0, Category::Player, {1, 1});
    int asked = 0;
    SetEnemySpawner([&](int, int, int, TaPoint) {
        // The spawner makes nothing and counts the calls. A null result has to end the action
        // without a presentation, and a count of 1 shows that it is not asked again.
        ++asked;
        return nullptr;
    });
    EXPECT_FALSE(queue.Push(new CSpawnAction(3, Category::Boss, 1, {3, 3}, false)));
    EXPECT_EQ(asked, 1);
}

TEST_F(PlaceActions, AWarpFadesTheActorOutAndInAtItsDestination) {
    CActor* player = Place(0, Category::Player, {2, 2});
    ASSERT_TRUE(queue.Push(new CWarpAction(player, TaPoint{13, 2})));
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{2, 2})) << "it leaves when the fade has run";
    float elapsed = 0;
    // The margin of two frames covers the rounding of the summed floats and the update in which
    // the fade ends and the actor moves.
    while (elapsed < CWarpAction::kFadeTime + 2 * kFrame) {
        queue.Update(kFrame);
        elapsed += kFrame;
    }
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{13, 2}));
    PlayQueue(kFrame);
    // The actor is back at full opacity once the fade in has run.
    EXPECT_EQ(player->GetAlpha(), 255);
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::South);
}

TEST_F(PlaceActions, AWarpToACellThatCannotBeEnteredGoesToARoomAndUnseenHappensAtOnce) {
    Place(0, Category::Player, {1, 1});
    // Dimness hides the enemy in room 1 from the player in room 0, so the whole warp happens
    // inside Push and the new cell can be read at once.
    map->SetDimness(true);
    CActor* enemy = Place(3, Category::Enemy, {13, 3});
    EXPECT_FALSE(queue.Push(new CWarpAction(enemy, TaPoint{7, 2}))) << "a wall";
    // The cell chosen instead is not fixed, so the test asks for any cell of a room other than the
    // old one. A negative index would mean outside the rooms.
    EXPECT_GE(map->GetRoomIndex(enemy->GetCellPosition().x, enemy->GetCellPosition().y), 0);
    EXPECT_NE(enemy->GetCellPosition(), (TaPoint{13, 3}));
}

TEST_F(PlaceActions, ACreatureThatCannotWalkFindsNoWaterIsSilencedAndWalks) {
    Place(0, Category::Player, {1, 1});
    CActor* swimmer = Place(3, Category::Enemy, {12, 2});
    // With the word of each terrain class at 0 the creature can enter none of them, so the warp
    // without a destination finds no cell for it.
    for (int terrain = 0; terrain < kTerrainClassCount; ++terrain) {
        swimmer->SetAttributeWord(terrain, 0);
    }
    queue.Push(new CWarpAction(swimmer));
    PlayQueue(kFrame);
    EXPECT_TRUE(swimmer->HasCondition(C::Silence));
    // Ordinary movement has to be restored, or the creature would stand in the room unable to
    // leave its cell.
    EXPECT_GT(swimmer->GetAttribute(1), 0) << "ordinary movement";
    EXPECT_GE(map->GetRoomIndex(swimmer->GetCellPosition().x, swimmer->GetCellPosition().y), 0);
}

}  // namespace
