/*
 * Fires a single shot between two actors in a small room and follows its damage and its effects
 * over time. The fixture owns the shot and sets it up as a line attack of range 10, so the tests
 * can read targets, results and timeline from the same object the queued action uses. Most tests
 * go through the queue; one calls Setup, Prepare and Execute itself, in that order, and plays the
 * resulting commands from its own controller.
 */
#include "rules/attacks/ShootAttack.h"

#include <gtest/gtest.h>

#include <vector>

#include "command/CommandController.h"
#include "map/DirectionType.h"
#include "map/Effect.h"
#include "map/Room.h"
#include "rules/action/AttackAction.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "support/BattleFixtures.h"

namespace {

// One lit room 1..6 × 1..3.
constexpr const char* kRoom =
    "%%%%%%%%\n"
    "%......%\n"
    "%......%\n"
    "%......%\n"
    "%%%%%%%%\n";

// Also the resolution of the measured times: an event is noticed at the end of the step in which
// it happens.
constexpr float kFrame = 0.01f;
constexpr int kBullet = 207;

class Shoot : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 6, 3)});
        shot.rangeType = RangeLine;
        shot.range = 10;
        shot.projectileEffect = kBullet;
        player = Place(0, eActorCategory::Player, {1, 2});
        player->GetStatus().facing = eDirectionType::East;
        enemy = Place(3, eActorCategory::Enemy, {5, 2});
        enemy->SetBaseMaxHitpoint(999);
        enemy->RecalcMaxHitpoint();
        enemy->SetHitpoint(999);
    }
    // The clock reading of the first update at which the enemy has lost hit points (−1: never).
    float PlayUntilHurt() {
        // Gives up after 200 steps, or 2 seconds. Damage is judged against the starting 999, so
        // the answer means something only while the enemy is still unhurt at the call.
        float clock = 0;
        for (int i = 0; i < 200; ++i) {
            queue.Update(kFrame);
            clock += kFrame;
            if (enemy->GetStatus().hitPoints < 999) {
                return clock;
            }
        }
        return -1;
    }
    // Counts effects that are still waiting to start as well: the impact is included as soon as
    // the shot is pushed.
    int Effects() { return objects->GetObjects(eGameObjType::Effect).Count(); }

    CShootAttack shot;
    CActor* player = nullptr;
    CActor* enemy = nullptr;
};

TEST_F(Shoot, AShotFourCellsAwayFlies300PixelsIn015SecondsAndItsDamageShowsAt04) {
    ASSERT_TRUE(queue.Push(new CAttackAction(player, enemy, &shot)));
    EXPECT_EQ(Effects(), 2) << "the projectile and the impact";
    ASSERT_EQ(shot.GetTargets().size(), 1U);
    ASSERT_EQ(shot.GetTargets()[0].results.size(), 1U);
    EXPECT_FLOAT_EQ(shot.GetTargets()[0].results[0].time, 0)
        << "a result's time is its own, without the flight";
    // The flight of 300 pixels takes 0.15 seconds, so the damage is due at 0.25 + 0.15 = 0.4. The
    // tolerance of one and a half steps allows for updates that come in whole frames.
    EXPECT_NEAR(PlayUntilHurt(), 0.25f + 300 * CShootAttack::kFlightPerPixel, 1.5f * kFrame);
}

// A projectile whose effect loops for ever keeps playing after its flight; with the loop-off byte
// it plays once and goes.
TEST_F(Shoot, TheLoopOffByteMakesAnEndlessProjectilePlayOnce) {
    const float onePlay = CEffect::GetDuration(eEffectType::arrow);
    ASSERT_GT(onePlay, 0);
    PlainEffectHost host(*objects);
    classes.effectHost = &host;
    shot.projectileEffect = eEffectType::arrow;
    for (const bool loopOff : {false, true}) {
        SCOPED_TRACE(loopOff);
        shot.projectileLoopOff = loopOff;
        ASSERT_TRUE(queue.Push(new CAttackAction(player, enemy, &shot)));
        const IGameObj* projectile = nullptr;
        // The impact is in this list too, hence the check of the type. The search runs on after a
        // match, since the endless arrow of the first round can still be there in the second.
        for (const IGameObj* effect : objects->GetObjects(eGameObjType::Effect)) {
            if (static_cast<const CEffect*>(effect)->GetEffectType() == eEffectType::arrow) {
                projectile = effect;
            }
        }
        ASSERT_NE(projectile, nullptr);
        // Runs slightly past one full play. The queue advances the action and the object lists
        // advance the effects, so both need the step.
        for (float clock = 0; clock < onePlay + 0.05f; clock += kFrame) {
            queue.Update(kFrame);
            objects->Update(kFrame);
        }
        // The projectile may be gone by now, so the test asks the list about the pointer and does
        // not read through it.
        EXPECT_EQ(objects->GetObjects(eGameObjType::Effect).Contains(projectile), !loopOff);
        // Plays out the rest so that the second round starts with an idle queue.
        while (queue.HasPendingActions() || queue.IsBatchRunning()) {
            queue.Update(kFrame);
        }
    }
    // The effects go before their host.
    host.RemoveEffects();
    // The host is a local variable, so the shared pointer must not outlast it.
    classes.effectHost = nullptr;
}

TEST_F(Shoot, AShotWhoseLineIsOutOfSightLandsAtItsOwnTimeWithoutAProjectile) {
    map->SetDimness(true);
    // A dim floor without rooms leaves no lit room to show the shot; the player waits in the
    // corner, away from the line between enemy and partner.
    map->ReplaceRooms({});
    map->PlaceObject(1, 1, *player);
    CActor* partner = Place(0, eActorCategory::Friend, {3, 2});
    map->PlaceObject(6, 2, *enemy);
    enemy->GetStatus().facing = eDirectionType::West;
    CCommandController commands;
    shot.Setup(enemy, partner, &commands);
    ASSERT_TRUE(shot.Prepare());
    // The method counts as shown, so the missing effects come from the line being out of sight and
    // not from this flag.
    shot.shown = 1;
    shot.Execute();
    EXPECT_EQ(Effects(), 0);
    const int before = partner->GetStatus().hitPoints;
    commands.Arm();
    // One short step is enough, because no flight time is added to the result's own time of 0.
    commands.Update(kFrame);
    EXPECT_LT(partner->GetStatus().hitPoints, before) << "applied at its own time, 0";
}

TEST_F(Shoot, AMissedShotCarriesNoDamageAndStillSwings) {
    world.missEnabled = false;
    ASSERT_TRUE(queue.Push(new CAttackAction(player, enemy, &shot)));
    // A miss still leaves a result for its target, with landed at 0.
    ASSERT_EQ(shot.GetTargets()[0].results.size(), 1U);
    const DamageResult& missed = shot.GetTargets()[0].results[0];
    EXPECT_EQ(missed.landed, 0);
    EXPECT_EQ(missed.info.damage, 0) << "the damage is computed only for a landed shot";
    EXPECT_EQ(shot.GetTimeline().size(), 1U) << "the swing is spent";
    EXPECT_EQ(PlayUntilHurt(), -1);
}

}  // namespace
