// The arrows on a text-drawn hall: where a shot stops and whom it hits, the volley of a partner's
// amulet, the shown shot landing when the arrow arrives, and the piercing arrow's line of victims.
#include <gtest/gtest.h>

#include <string>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "map/DirectionType.h"
#include "map/Room.h"
#include "rules/action/AttackAction.h"
#include "rules/attacks/ArrowAttack.h"
#include "rules/attacks/PenetrationArrow.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// One lit hall 1..16 × 1..3.
constexpr const char* kHall =
    "%%%%%%%%%%%%%%%%%%\n"
    "%................%\n"
    "%................%\n"
    "%................%\n"
    "%%%%%%%%%%%%%%%%%%\n";

// Gives the tests archers that face east along a row, targets with many hit points, and helpers
// that run a shot without its presentation and count damage and log lines.
class ArrowTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UseRealLandforms();
        Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 16, 3)});
    }
    CActor* Archer(int category, TaPoint cell) {
        CActor* archer = Place(0, category, cell);
        archer->GetStatus().facing = eDirectionType::East;
        return archer;
    }
    CActor* Sturdy(int category, TaPoint cell) {
        CActor* actor = Place(0, category, cell);
        // The new maximum is worked out from the base value, so the base is set first and the hit
        // points are filled last. With 999 a target outlives the few arrows of a test.
        actor->SetBaseMaxHitpoint(999);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(999);
        return actor;
    }
    // The loss adds up over the shots of a test, so a later check compares it with an earlier
    // reading instead of with 0.
    static int Lost(const CActor& actor) {
        return actor.GetStatus().maxHitPoints - actor.GetStatus().hitPoints;
    }
    // The shot set up hidden at the target and run.
    static void Shoot(CAttackMethod& shot, CActor& user, CActor& target) {
        // With this at 0 the damage is dealt inside Execute, so the caller can read it without
        // updating the queue.
        shot.shown = 0;
        shot.Setup(&user, &target, nullptr);
        // A failed assertion here leaves only this helper; the calling test goes on and its own
        // checks run.
        ASSERT_TRUE(shot.Prepare());
        shot.Execute();
    }
    static int Count(const std::vector<std::string>& lines, const std::string& piece) {
        int count = 0;
        for (const std::string& line : lines) {
            // Counts lines, not occurrences: a line that holds the piece twice still adds 1.
            count += line.find(piece) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ArrowTest, TheArrowHitsTheFirstLivingActorWithinTenCellsAndStopsAtAnIcicle) {
    CActor* archer = Archer(Category::Enemy, {1, 2});
    ArrowAttack arrow(eActorRank::Rank01);
    // No target is needed, as the trace below goes by the direction alone.
    arrow.Setup(archer, nullptr, nullptr);
    ArrowAttack::Flight flight = arrow.TraceFlight(eDirectionType::East);
    EXPECT_EQ(flight.hit, nullptr);
    ASSERT_TRUE(flight.lastSeen.has_value());
    // Ten cells from x = 1 end at 11, and the last cell reported is the one before, 10.
    EXPECT_EQ(flight.lastSeen->x, 10) << "ten cells flown, the last toward the eleventh";

    // 12 - 1 = 11 cells, one more than the arrow flies.
    Sturdy(Category::Player, {12, 2});
    EXPECT_EQ(arrow.TraceFlight(eDirectionType::East).hit, nullptr) << "eleven cells off";
    CActor* fallen = Sturdy(Category::Friend, {4, 2});
    // The fallen actor stays on the map at x = 4, nearer than the living one at 6, so a trace that
    // ignored hit points would return it.
    fallen->SetHitpoint(0);
    CActor* near = Sturdy(Category::Friend, {6, 2});
    EXPECT_EQ(arrow.TraceFlight(eDirectionType::East).hit, near) << "the fallen one is passed";

    // The living target is still at x = 6, so the null hit below comes from the icicle alone. It
    // stands right beside the archer, which leaves the archer's own cell as the last one.
    ASSERT_NE(map->CreateLandform(eLandformType::Icicle, {2, 2}, RPForce), nullptr);
    flight = arrow.TraceFlight(eDirectionType::East);
    EXPECT_EQ(flight.hit, nullptr);
    ASSERT_TRUE(flight.lastSeen.has_value());
    EXPECT_EQ(flight.lastSeen->x, 1) << "stopped before the icicle";
}

TEST_F(ArrowTest, AMissedLineReportsNoDeathAndAShownHitLandsWhenTheArrowArrives) {
    RecordingTurnOrder recorder;
    CActor* archer = Archer(Category::Enemy, {1, 2});
    ArrowAttack arrow(eActorRank::Rank01);
    // The archer is its own target and the row east of it is empty: the shot is logged, but it
    // strikes nobody.
    Shoot(arrow, *archer, *archer);
    EXPECT_TRUE(Logged(Utf8(u8"は矢をはなった")));
    EXPECT_TRUE(recorder.deaths.empty());

    CActor* player = Sturdy(Category::Player, {9, 2});
    Shoot(arrow, *archer, *player);
    // The loss from the hidden shot is the base for the shown one, whose damage must come on top
    // of it.
    const int hidden = Lost(*player);
    EXPECT_GT(hidden, 0) << "hidden, at once";

    ASSERT_TRUE(queue.Push(new CAttackAction(archer, player, &arrow)));
    queue.Update(0.2f);
    // The target is 9 - 1 = 8 cells off, 0.05 s a cell. After 0.2 s the arrow is halfway, so the
    // loss may not have grown yet.
    EXPECT_EQ(Lost(*player), hidden) << "eight cells of flight take 0.4 s";
    PlayQueue(0.05f);
    EXPECT_GT(Lost(*player), hidden);
}

TEST_F(ArrowTest, APartnersDoubleAttackAmuletFiresTwoArrowsWithOneTotalAndUnderMochelOne) {
    CActor* partner = Archer(Category::Friend, {1, 2});
    IItemImpl& amulet = Give(*partner, eItemCategory::Amulet, eAmuletType::Shimenawa);
    ASSERT_TRUE(amulet.AddSeal(eOrbType::DoubleAttack));
    partner->EquipAmulet(&amulet, true);
    CActor* enemy = Sturdy(Category::Enemy, {5, 2});
    ArrowAttack arrow(eActorRank::Rank01);
    // The number of shots depends on the user and its amulet, so the user has to be set before it
    // is asked for.
    arrow.Setup(partner, enemy, nullptr);
    EXPECT_EQ(arrow.ShotCount(), 2);
    Shoot(arrow, *partner, *enemy);
    // The backlog gets both single hits and the total, three lines with the phrase, while the
    // screen gets the total alone.
    EXPECT_EQ(Count(BacklogLines(), Utf8(u8"のダメージをあたえた")), 2 + 1);
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"合計")), 1);
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"のダメージをあたえた")), 1) << "single hits go to the backlog";

    partner->GetConditions().SetCondition(eConditionType::Mochel, -1);
    // No new Setup comes between, so the count follows the user's present condition rather than
    // one stored earlier.
    EXPECT_EQ(arrow.ShotCount(), 1);
    ArrowAttack enemyArrow(eActorRank::Rank01);
    enemyArrow.Setup(enemy, partner, nullptr);
    EXPECT_EQ(enemyArrow.ShotCount(), 1) << "only partners";
}

TEST_F(ArrowTest, ThePiercingArrowHitsEveryoneOnItsLineAndAveragesOrShowsALoneHit) {
    CActor* archer = Archer(Category::Enemy, {1, 2});
    CActor* player = Sturdy(Category::Player, {3, 2});
    CActor* partner = Sturdy(Category::Friend, {8, 2});
    // Fifteen cells from the archer, beyond the ten of the plain arrow, on the hall's last cell
    // and on the archer's own side.
    CActor* ally = Sturdy(Category::Enemy, {16, 2});
    PenetrationArrow arrow(eActorRank::Rank04);
    Shoot(arrow, *archer, *player);
    for (CActor* struck : {player, partner, ally}) {
        EXPECT_GT(Lost(*struck), 0) << "of any side, to the edge";
    }
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"平均")), 1);
    // The line with the average holds the damage phrase too, so a count of 1 means that no single
    // hit was shown beside it.
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"のダメージをあたえた")), 1) << "the average alone";

    // With the other two gone the player is the one victim left on the line, and an average would
    // say nothing more than the hit.
    map->RemoveObject(*partner);
    map->RemoveObject(*ally);
    Shoot(arrow, *archer, *player);
    // The screen keeps the average line of the first shot, so the lone hit brings the count from 1
    // to 2.
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"のダメージをあたえた")), 2) << "a lone hit is shown";
}

}  // namespace
