// The commands that play clips of actors and effect objects.

#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "tests/command/CommandTestSupport.h"

namespace {

// Without the wait flag, the command ends in the very update that selects the clip. With it,
// Update keeps answering false until the object reports its clip as finished.
TEST_F(CommandTest, AClipCommandWithTheWaitFlagLastsUntilTheClipEnds) {
    CCmdPlayAnim quick(&actor, 5, false, 0);
    EXPECT_TRUE(quick.Update(0.1f));
    EXPECT_EQ(actor.clips, std::vector<int>{5});

    CCmdPlayAnim waiting(&actor, 6, true, 0);
    EXPECT_FALSE(waiting.Update(0.1f));
    EXPECT_FALSE(waiting.Update(0.1f));
    // No clip really runs on the test object, so its end is set by hand. Until then the waiting
    // command has no time limit of its own.
    actor.clipFinished = true;
    EXPECT_TRUE(waiting.Update(0.1f));
    // The waiting command was updated three times but added a single 6, so waiting does not select
    // the clip again.
    EXPECT_EQ(actor.clips, (std::vector<int>{5, 6}));
}

TEST_F(CommandTest, PosesFollowTheFacingAndSleepAndSkipObjectsThatAreNotActors) {
    actors.Of(actor).facing = 3;
    CCmdAttackAnim attack(&actor, false, 0, 8);
    CCmdDamageAnim hurt(&actor, false, 0);
    attack.Update(0);
    hurt.Update(0);
    // The facing is added to a base clip: the attack's last argument 8 plus facing 3 gives 11, and
    // the hurt pose gives 16 + 3 = 19.
    EXPECT_EQ(actor.clips, (std::vector<int>{11, 19}));

    actors.Of(actor).asleep = true;
    CCmdDamageAnim asleep(&actor, false, 0);
    CCmdDamageAnim again(&actor, false, 0);
    asleep.Update(0);
    EXPECT_TRUE(again.Update(0));
    EXPECT_EQ(actor.clips.back(), CCmdDamageAnim::kSleepingHurtClip);
    EXPECT_EQ(actor.clips.size(), 3U);  // the sleeping clip is not selected twice

    // The wait flag is set here, yet each command ends in its first update. An object that is not
    // an actor must not hold up a list that waits for its pose.
    CCmdAttackAnim onItem(&item, true, 0, 8);
    CCmdDamageAnim hurtItem(&item, true, 0);
    CCmdIdleAnim idleItem(&item, 0, false);
    EXPECT_TRUE(onItem.Update(0));
    EXPECT_TRUE(hurtItem.Update(0));
    EXPECT_TRUE(idleItem.Update(0));
    EXPECT_TRUE(item.clips.empty());
}

TEST_F(CommandTest, TheIdlePoseWithOnlyIfAliveLeavesAFallenActorDown) {
    actors.Of(actor).hitpoint = 0;
    CCmdIdleAnim alive(&actor, 0, true);
    EXPECT_TRUE(alive.Update(0));
    EXPECT_EQ(actors.Of(actor).standing, 0);
    // The actor still has 0 hit points. Only the last argument differs from the command above, and
    // without it even a fallen actor is stood up.
    CCmdIdleAnim any(&actor, 0, false);
    EXPECT_TRUE(any.Update(0));
    EXPECT_EQ(actors.Of(actor).standing, 1);
}

TEST_F(CommandTest, AnEffectUntilItsClipEndsHoldsThenLeavesTheMap) {
    CCmdPlayEffect play(&effect, nullptr, true, 0.5f, CCmdPlayEffect::kUntilClipEnds);
    EXPECT_FALSE(play.Update(0.25f));
    EXPECT_TRUE(effect.clips.empty());  // hidden until its start time
    EXPECT_FALSE(play.Update(0.25f));
    EXPECT_EQ(effect.clips, std::vector<int>{0});
    EXPECT_EQ(effects.kept, std::vector<IGameObj*>{&effect});
    // A hundred seconds pass without an end, because with kUntilClipEnds only the clip's end
    // counts, not the clock.
    for (int i = 0; i < 100; ++i) {
        ASSERT_FALSE(play.Update(1));
    }
    effect.clipFinished = true;
    EXPECT_TRUE(play.Update(0.25f));
    // The last Update only reports the end. Taking the effect off the map is left to Finish, so
    // whoever runs the command must call it.
    EXPECT_TRUE(effects.removed.empty());
    play.Finish();
    EXPECT_EQ(effects.removed, std::vector<IGameObj*>{&effect});
}

TEST_F(CommandTest, AFollowingEffectStandsAtTheFeetOfItsObjectLiftedByFloat) {
    actor.SetPixelPosition(300, 400);
    actor.SetAnchor(0.5f, 0.5f);
    actors.Of(actor).floatHeight = 15;
    CCmdPlayEffect play(&effect, &actor, false, 1, 2);
    play.Update(0.25f);  // placed also before its start time
    // The actor's y is 400, the feet lie 85 below its middle anchor, and the float height lifts
    // the effect by 15, since y grows downwards: 470.
    EXPECT_EQ(effect.GetPixelPosition(), (std::array<float, 2>{300, 400 + 85 - 15}));
    actor.SetPixelPosition(310, 400);
    play.Update(1);
    EXPECT_EQ(effect.GetPixelPosition()[0], 310);
    EXPECT_TRUE(play.Update(1));  // end time
}

TEST_F(CommandTest, AFrameRangeBuiltBackwardsPlaysLikeOneBuiltForwards) {
    StageObj other(eGameObjType::Effect);
    CCmdPlayEffectRange forwards(10, 20, &effect, 0);
    CCmdPlayEffectRange backwards(20, 10, &other, 0);
    // 20 frames per second: starts at frame 10 (0.5 s into the clip) and lasts 10 frames.
    EXPECT_EQ(UpdatesUntilFinished(forwards, 0.25f), 2);
    EXPECT_EQ(UpdatesUntilFinished(backwards, 0.25f), 2);
    // The effect is moved to its first frame by one update of its own: frame 10 / 20 frames per
    // second = 0.5 s. The reversed range also begins at the lower frame.
    EXPECT_EQ(effect.ownUpdates, std::vector<float>{0.5f});
    EXPECT_EQ(other.ownUpdates, std::vector<float>{0.5f});
    EXPECT_EQ(effects.removed, (std::vector<IGameObj*>{&effect, &other}));
}

TEST_F(CommandTest, APausedEffectHoldsItsFrameUntilTheEndTime) {
    CCmdPlayEffectPause pause(&effect, 0, 1, 4);
    EXPECT_FALSE(pause.Update(0.5f));
    EXPECT_TRUE(effect.IsMotionPaused());
    // Frame 4 at 20 frames per second is 0.2 s into the clip. The command's own 0.5 s of clock
    // does not move it.
    EXPECT_FLOAT_EQ(effect.GetMotionTime(), 0.2f);
    EXPECT_TRUE(pause.Update(0.5f));
}

TEST_F(CommandTest, AOneShotEffectOnlyStartsAndRemovesItself) {
    CCmdPlayOneShotEffect once(&effect, 0);
    EXPECT_EQ(UpdatesUntilFinished(once, 0.1f), 1);
    EXPECT_EQ(effect.clips, std::vector<int>{0});
    // Unlike CCmdPlayEffect, this command neither keeps the effect on the map nor removes it, even
    // after Finish.
    EXPECT_TRUE(effects.kept.empty());
    EXPECT_TRUE(effects.removed.empty());
}

}  // namespace
