/*
 * Steps a guide bar frame by frame through hidden, sliding in, shown and sliding out. Show leaves
 * a request that an Update takes up, and a set already on screen slides out before the requested
 * one slides in. Hide acts at once and drops the waiting request. The last test needs no time
 * steps and checks the widths and entry lists of the sets.
 */
#include "ui/hud/GuideBar.h"

#include <gtest/gtest.h>

#include "support/MenuFixtures.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Bar {
    FakeMenuScreen screen;
    bool enabled = true;
    // Built from the two members above, so it must stay declared below them. The flag has to take
    // effect even when it changes after construction, as in the first test.
    GuideBar bar{screen.GetSprites(), screen.GetFont(1), enabled};

    // Frames until the state changes (at most two seconds' worth).
    int FramesInState() {
        const GuideBar::State state = bar.GetState();
        // Counting starts at 1, so a change on the first update gives 1. After 120 updates without
        // a change the result is -1, which fails a lower bound too.
        for (int frame = 1; frame <= 120; ++frame) {
            bar.Update(kFrame);
            if (bar.GetState() != state) {
                return frame;
            }
        }
        return -1;
    }
};

TEST(GuideBar, SwitchedOffItIgnoresEveryRequest) {
    Bar b;
    b.enabled = false;
    b.bar.Show(12);
    b.bar.Update(kFrame);
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::Hidden);
    EXPECT_EQ(b.bar.GetShownOrRequestedSet(), -1);
}

TEST(GuideBar, SlidesInAndOutOverAFifthOfASecondEachAndShowsTheLastRequest) {
    Bar b;
    b.bar.Show(12);
    b.bar.Update(kFrame);
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::SlidingIn);
    EXPECT_EQ(b.bar.GetCurrentSet(), 12);
    b.bar.Show(3);
    b.bar.Show(9);                     // two requests during one slide: only the last counts
    EXPECT_GE(b.FramesInState(), 13);  // the test before the time step: a frame past 0.2 s
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::Shown);
    // Set 9 is still waiting, so a single update sends the shown bar out again.
    b.bar.Update(kFrame);
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::SlidingOut);
    b.FramesInState();
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::Hidden);
    // Reaching Hidden does not yet bring in set 9; it takes one more update.
    b.bar.Update(kFrame);
    EXPECT_EQ(b.bar.GetCurrentSet(), 9);
}

TEST(GuideBar, TheSetOnScreenRequestedAgainSlidesOutAndInAgain) {
    Bar b;
    b.bar.Show(12);
    b.bar.Update(kFrame);
    b.FramesInState();
    b.bar.Show(12);
    b.bar.Update(kFrame);
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::SlidingOut);
    b.FramesInState();
    b.bar.Update(kFrame);
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::SlidingIn);
}

TEST(GuideBar, HideTurnsASlideAroundAndForgetsTheRequest) {
    Bar b;
    b.bar.Hide();
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::Hidden);
    b.bar.Show(12);
    b.bar.Update(kFrame);
    b.bar.Show(3);
    // No update follows: the slide turns around within the call itself.
    b.bar.Hide();
    EXPECT_EQ(b.bar.GetState(), GuideBar::State::SlidingOut);
    EXPECT_EQ(b.bar.GetRequestedSet(), -1);
}

TEST(GuideBar, MeasuresIconsLabelsAndGaps) {
    Bar b;
    const auto& font = *b.screen.GetFont(1);
    // A text line: its width with spacing 2, then 4 and 16.
    const float line = static_cast<float>(font.GetTextWidth(GuideBar::EntriesOf(6)[0].label, 2));
    EXPECT_FLOAT_EQ(GuideBar::MeasureSet(6, font), line + 4 + 16);
    // Set 5: two 32-pixel icons with labels.
    float expected = 0;
    for (const GuideEntry& entry : GuideBar::EntriesOf(5)) {
        expected += 32 + static_cast<float>(font.GetTextWidth(entry.label, 2)) + 4 + 16;
    }
    EXPECT_FLOAT_EQ(GuideBar::MeasureSet(5, font), expected);
    EXPECT_EQ(GuideBar::EntriesOf(11).size(), 9u);
    EXPECT_TRUE(GuideBar::EntriesOf(22).empty());
}

}  // namespace
