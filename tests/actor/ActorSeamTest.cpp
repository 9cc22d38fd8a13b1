// The pose, facing and standing commands on real actors through the actors' command seam.

#include "actor/Actor.h"
#include "actor/ActorCommandSeam.h"
#include "command/ClipCommands.h"
#include "command/PlacementCommands.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"

namespace {

using C = eConditionType;

// Runs each command by a single Update on an actor that belongs to no floor, with the seam
// installed as the commands' actor service for the length of the test.
class ActorSeamTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        CommandServices services;
        services.actors = &seam;
        installed = std::make_unique<ScopedCommandServices>(services);
    }
    void TearDown() override {
        // The services point at the seam and go first, before the base fixture is taken down.
        installed.reset();
        ActorTest::TearDown();
    }

    CActorCommandSeam seam;
    std::unique_ptr<ScopedCommandServices> installed;
};

TEST_F(ActorSeamTest, PosesFollowTheActorsFacingAndSleep) {
    auto enemy = Make(3, eActorCategory::Enemy);
    CCmdSetDirection(enemy.get(), 6, 0).Update(0);
    EXPECT_EQ(seam.GetFacing(*enemy), 6);
    CCmdAttackAnim(enemy.get(), false, 0, 8).Update(0);
    // With facing 6 the expected clips are 14, 22 and 6, which is 8, 16 and 0 plus the facing; a
    // pose that ignored the facing would miss them.
    EXPECT_EQ(enemy->GetCurrentClip(), 14);
    CCmdDamageAnim(enemy.get(), false, 0).Update(0);
    EXPECT_EQ(enemy->GetCurrentClip(), 22);
    CCmdIdleAnim(enemy.get(), 0, true).Update(0);
    EXPECT_EQ(enemy->GetCurrentClip(), 6);

    enemy->GetConditions().SetCondition(C::Sleep, -1);
    CCmdDamageAnim(enemy.get(), false, 0).Update(0);
    // Asleep, the same command gives one fixed clip instead of 22.
    EXPECT_EQ(enemy->GetCurrentClip(), CCmdDamageAnim::kSleepingHurtClip);
}

TEST_F(ActorSeamTest, OnlyThePlayerIsThePlayerAndAFallenActorKeepsItsPose) {
    auto player = Make(0, eActorCategory::Player);
    // Both actors have type 0, so only the category can tell them apart.
    auto partner = Make(0, eActorCategory::Friend);
    EXPECT_TRUE(seam.IsPlayer(*player));
    EXPECT_FALSE(seam.IsPlayer(*partner));

    partner->SetHitpoint(0);
    CCmdDamageAnim(partner.get(), false, 0).Update(0);
    // The pose is read rather than written out, since what counts is that the idle command leaves
    // it unchanged at 0 hit points.
    const int down = partner->GetCurrentClip();
    CCmdIdleAnim(partner.get(), 0, true).Update(0);
    EXPECT_EQ(partner->GetCurrentClip(), down);
}

}  // namespace
