#include "talos/Timer/FPSTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "support/ManualClock.h"

using Talos::Timer::TaFPSTimer;

namespace {

constexpr std::uint32_t kStart = 100000;

// A timer on a manual clock whose first frame has anchored the schedule at kStart.
struct AnchoredTimer {
    AnchoredTimer() : timer(clock) { timer.Wait(); }
    ManualClock clock{kStart};
    TaFPSTimer timer;
};

}  // namespace

TEST(FPSTimer, SixtyFramesPerSecondAlternateSixteenAndSeventeenMilliseconds) {
    AnchoredTimer t;
    EXPECT_EQ(t.timer.GetPeriod(), 1092266U);
    EXPECT_TRUE(t.clock.slept.empty());  // the anchoring frame does not sleep
    for (int frame = 0; frame < 30; ++frame) {
        t.timer.Wait();
        EXPECT_EQ(t.timer.GetFrameDelta(), t.clock.slept.back());
    }
    const auto& slept = t.clock.slept;
    ASSERT_EQ(slept.size(), 30U);
    EXPECT_EQ(slept[0] + slept[1] + slept[2], 50U);
    for (std::size_t i = 0; i + 3 <= slept.size(); ++i) {
        EXPECT_EQ(slept[i] + slept[i + 1] + slept[i + 2], 50U) << "frames " << i << " to " << i + 2;
    }
    EXPECT_EQ(std::accumulate(slept.begin(), slept.end(), 0U), 500U);
}

TEST(FPSTimer, AFrameTwoFrameLengthsLateIsSkipped) {
    // The second frame is 17 ms long; lateness is measured from the time it was due.
    const struct {
        std::uint32_t late;
        bool skipped;
        std::uint32_t sleep;
    } cases[] = {
        {0, false, 17}, {17, false, 0}, {25, false, 0}, {33, false, 0}, {34, true, 0}, {42, true, 0},
    };
    for (const auto& c : cases) {
        AnchoredTimer t;
        t.clock.Advance(c.late);
        t.timer.Wait();
        EXPECT_EQ(t.timer.IsSkipping(), c.skipped) << "late by " << c.late;
        const std::uint32_t slept = t.clock.slept.empty() ? 0 : t.clock.slept.back();
        EXPECT_EQ(slept, c.sleep) << "late by " << c.late;
    }
}

TEST(FPSTimer, AFrameOneAndAHalfLengthsLateIsDrawnAgain) {
    AnchoredTimer t;
    t.clock.Advance(42);  // 2.5 frame lengths
    t.timer.Wait();
    ASSERT_TRUE(t.timer.IsSkipping());
    t.timer.Wait();  // due 17 ms after the start, 16 ms long, arriving 25 ms after it was due
    EXPECT_FALSE(t.timer.IsSkipping());
    EXPECT_TRUE(t.clock.slept.empty());
}

TEST(FPSTimer, AfterAStallEveryQuarterSecondOfSkipsEndsWithADrawnFrame) {
    AnchoredTimer t;
    t.clock.Advance(1000);
    std::vector<bool> skipped;
    for (int frame = 0; frame < 200 && t.clock.slept.empty(); ++frame) {
        t.timer.Wait();
        skipped.push_back(t.timer.IsSkipping());
        t.clock.Advance(5);  // each frame's update takes 5 ms
    }
    ASSERT_GT(skipped.size(), 52U);
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_TRUE(skipped[frame]) << "frame " << frame << " after the stall";
    }
    EXPECT_FALSE(skipped[50]);  // 250 ms of skipping: this one is drawn
    EXPECT_TRUE(skipped[51]);   // and a new run of skips begins
    EXPECT_FALSE(t.clock.slept.empty()) << "the schedule is caught up with, and the timer sleeps again";
    EXPECT_FALSE(skipped.back());

    // The second that began with the stall counts every skipped frame as not drawn.
    while (!t.timer.HasCrossedSecond()) {
        t.timer.Wait();
    }
    const auto skips = std::count(skipped.begin(), skipped.end(), true);
    EXPECT_EQ(t.timer.GetFramesLastSecond() - t.timer.GetDrawnFramesLastSecond(), skips);
}

TEST(FPSTimer, TheFirstWaitAfterResetNeitherSleepsNorSkips) {
    AnchoredTimer t;
    t.clock.Advance(1000);
    t.timer.Wait();
    ASSERT_TRUE(t.timer.IsSkipping());

    t.timer.Reset();
    t.clock.Advance(500);  // loading
    t.timer.Wait();
    EXPECT_FALSE(t.timer.IsSkipping());
    EXPECT_TRUE(t.clock.slept.empty());
    t.timer.Wait();  // the schedule starts from the frame after the reset
    ASSERT_EQ(t.clock.slept.size(), 1U);
    EXPECT_EQ(t.clock.slept[0], 17U);
}

TEST(FPSTimer, CountsTheFramesOfEachSecond) {
    AnchoredTimer t;
    for (int frame = 0; frame < 150; ++frame) {
        t.clock.Advance(3);  // the frame's update
        t.timer.Wait();
    }
    EXPECT_EQ(t.timer.GetFramesLastSecond(), 60);
    EXPECT_EQ(t.timer.GetDrawnFramesLastSecond(), 60);
    // The intervals are the times from the end of one wait to the start of the next.
    for (std::uint32_t interval : t.timer.GetIntervals()) {
        EXPECT_EQ(interval, 3U);
    }
}

TEST(FPSTimer, RateZeroOnlyMeasures) {
    ManualClock clock(kStart);
    TaFPSTimer timer(clock);
    timer.SetFrameRate(0);
    timer.Wait();
    clock.Advance(40);
    timer.Wait();
    EXPECT_EQ(timer.GetFrameDelta(), 40U);
    EXPECT_FALSE(timer.IsSkipping());
    EXPECT_TRUE(clock.slept.empty());
}
