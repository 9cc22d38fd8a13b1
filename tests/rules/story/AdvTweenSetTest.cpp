/*
 * Adds tween keys to a set, advances its time by hand and checks the summed output of a target
 * along with the running and looping queries. MakeKey aims its keys at the X output, and a test
 * that needs another target changes the key before adding it. The second argument of Update
 * decides whether a set whose keys are all done starts over.
 */
#include "rules/story/AdvTweenSet.h"

#include <gtest/gtest.h>

#include <cmath>

using Talos::Graphics::kTweenLoops;

namespace {

AdvTweenSet::Key MakeKey(std::uint8_t curve, float value, float start, float end, std::uint8_t flags = 0,
                         float period = 0.5f) {
    AdvTweenSet::Key key;
    key.target = kAdvTweenX;
    key.curve = curve;
    key.value = value;
    key.period = period;
    key.start = start;
    key.end = end;
    key.flags = flags;
    return key;
}

}  // namespace

TEST(AdvTweenSet, FinishedKeysLeaveTheirValueButWigglesAndBumpsLeaveNothing) {
    struct Case {
        std::uint8_t curve;
        float left;
    };
    const Case cases[] = {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 0}, {6, 0}, {7, 8}, {8, 0}};
    for (const Case& c : cases) {
        AdvTweenSet set;
        set.Add(MakeKey(c.curve, 8, 0, 1));
        set.Update(2, false);
        EXPECT_FLOAT_EQ(set.Output(kAdvTweenX), c.left) << "curve " << int(c.curve);
        // The key ended at 1 and the time is already 2, so completing must not add its value a
        // second time.
        set.Complete();
        EXPECT_FLOAT_EQ(set.Output(kAdvTweenX), c.left) << "curve " << int(c.curve);
        EXPECT_FALSE(set.IsRunning());
    }
}

TEST(AdvTweenSet, KeysWaitForTheirStartAndSumIntoTheirTargets) {
    AdvTweenSet set;
    set.Add(MakeKey(1, 10, 1, 2));
    set.Add(MakeKey(0, 3, 0, 0));
    AdvTweenSet::Key alpha = MakeKey(1, -1, 0, 2);
    alpha.target = kAdvTweenAlpha;
    set.Add(alpha);
    AdvTweenSet::Key stray = MakeKey(0, 99, 0, 0);
    stray.target = 12;  // no such output: ignored
    set.Add(stray);
    set.Update(0.5f, false);
    EXPECT_FLOAT_EQ(set.Output(kAdvTweenX), 3);
    EXPECT_FLOAT_EQ(set.Output(kAdvTweenAlpha), -0.25f);
    set.Update(1.0f, false);
    // At time 1.5 the first key is halfway from 1 to 2 and gives 5; the key of no length adds its
    // 3, which makes 8.
    EXPECT_FLOAT_EQ(set.Output(kAdvTweenX), 8);
    EXPECT_TRUE(set.IsRunningOnce());
}

TEST(AdvTweenSet, ASetRestartsOnceEveryKeyIsDoneButOnlyLoopingKeysAreNeverDone) {
    AdvTweenSet once;
    once.Add(MakeKey(1, 4, 0, 1));
    once.Update(1.5f, true);
    EXPECT_EQ(once.Keys().front().time, 0);
    // The time is back at 0, yet the output still holds the finished pass's value.
    EXPECT_FLOAT_EQ(once.Output(kAdvTweenX), 4);

    AdvTweenSet looping;
    looping.Add(MakeKey(1, 4, 0, 1, kTweenLoops));
    looping.Update(1.25f, true);
    // Wrapped into its span, not restarted as a whole.
    EXPECT_FLOAT_EQ(looping.Keys().front().time, 0.25f);
    // A quarter of the way through the span: 4 x 0.25 = 1.
    EXPECT_FLOAT_EQ(looping.Output(kAdvTweenX), 1);
    EXPECT_TRUE(looping.IsRunning());
    EXPECT_FALSE(looping.IsRunningOnce());
    EXPECT_TRUE(looping.HasLoopingKey());
}

// A looping key of no length wrapped by fmod(x, 0), which gives NaN.
TEST(AdvTweenSet, ALoopingKeyOfNoLengthStaysAtItsStart) {
    AdvTweenSet set;
    set.Add(MakeKey(1, 5, 1, 1, kTweenLoops));
    // The other key has no span and this one has a period of 0. Both feed the same output, so a
    // NaN from either would spoil the sum.
    set.Add(MakeKey(5, 5, 0, 2, kTweenLoops, 0));
    set.Update(3, false);
    EXPECT_TRUE(std::isfinite(set.Output(kAdvTweenX)));
    EXPECT_FLOAT_EQ(set.Output(kAdvTweenX), 5);
    // Complete leaves a looping key where it is; one before its start adds nothing.
    AdvTweenSet later;
    later.Add(MakeKey(1, 5, 1, 2, kTweenLoops));
    later.Complete();
    EXPECT_FLOAT_EQ(later.Output(kAdvTweenX), 0);
}
