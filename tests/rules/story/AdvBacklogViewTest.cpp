/*
 * Moves a backlog view through a filled text ring and checks the selection, the quads of the
 * scroll thumb and the slide of the help row. Index 0 is the newest line and higher indices are
 * older. Each test adds its lines before Show names the index to open on, then steers the view
 * with Move, Update or Draw.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/story/AdvBacklogView.h"
#include "tests/rules/story/StoryViewFixture.h"

namespace {

constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;

class AdvBacklogViewTest : public ::testing::Test, protected StoryViewFixture {
protected:
    AdvBacklogViewTest() { view.SetText(&text); }

    void AddLines(int n) {
        for (int i = 0; i < n; ++i) {
            AddLine("line" + std::to_string(i));
        }
    }
    // The button is let go after the move, so that each step starts with no key down.
    void Move(int button) {
        Hold(button);
        view.MoveSelection();
        screen.Idle();
    }
    // The thumb's quads: those on the scroll track but the track itself.
    std::vector<DrawnQuad> Thumb() {
        std::vector<DrawnQuad> thumb;
        for (const DrawnQuad& quad : SkinQuads()) {
            if (quad.destination.left == 1214 && quad.destination.top != 40) {
                thumb.push_back(quad);
            }
        }
        return thumb;
    }

    AdvBacklogView view{screen};
};

// Ten lines, the view opened on line 2: it never goes newer than 2 nor older than 9, and the three
// visible lines follow the selection.
TEST_F(AdvBacklogViewTest, TheSelectionStaysWithinTheLinesAndTheViewFollowsIt) {
    AddLines(10);
    view.Show(2);
    struct Step {
        int button;
        int selected;
        int first;
    };
    // Up and Down step one line, Left and Right three, cut off at the ends: Left from 8 would
    // reach 11 and stops at 9. The view shifts only as far as it must: selecting 5 while 2 to 4
    // show makes 3 the first line.
    const Step steps[] = {
        {kDown, 2, 2}, {kRight, 2, 2}, {kUp, 3, 2},   {kUp, 4, 2},    {kUp, 5, 3},    {kLeft, 8, 6},
        {kLeft, 9, 7}, {kUp, 9, 7},    {kDown, 8, 7}, {kRight, 5, 5}, {kRight, 2, 2},
    };
    for (const Step& step : steps) {
        Move(step.button);
        EXPECT_EQ(view.selected, step.selected) << "after button " << step.button;
        EXPECT_EQ(view.firstVisible, step.first) << "after button " << step.button;
    }
}

TEST_F(AdvBacklogViewTest, WithASingleViewableLineTheThumbCoversTheWholeTrack) {
    AddLines(3);
    view.Show(2);
    view.Draw();
    const std::vector<DrawnQuad> thumb = Thumb();
    ASSERT_EQ(thumb.size(), 3u);
    EXPECT_FLOAT_EQ(thumb.front().destination.top, 62);
    EXPECT_FLOAT_EQ(thumb.back().destination.bottom, 659);
}

TEST_F(AdvBacklogViewTest, ManyLinesGiveTheSingleShortThumbAtTheSelection) {
    AddLines(100);
    view.Show(0);
    view.Draw();
    std::vector<DrawnQuad> thumb = Thumb();
    ASSERT_EQ(thumb.size(), 1u);
    // An even share of the 597 pixels from 62 to 659 would be about 6 for each of 100 lines, yet
    // the thumb keeps 26. Index 0 puts it at the bottom.
    EXPECT_FLOAT_EQ(thumb[0].destination.top, 633);
    EXPECT_FLOAT_EQ(thumb[0].destination.bottom, 659);
}

TEST_F(AdvBacklogViewTest, NoViewableLineOrNoRingDrawsNoThumb) {
    AddLines(2);
    view.Show(5);
    view.Draw();
    EXPECT_TRUE(Thumb().empty());
    EXPECT_FALSE(screen.Quads().empty());  // the rest of the view

    // The quads of the first draw would otherwise still be in the list.
    screen.Quads().clear();
    view.SetText(nullptr);
    view.Draw();
    EXPECT_TRUE(screen.Quads().empty());
}

TEST_F(AdvBacklogViewTest, TheHelpRowSlidesInOverAFractionOfASecond) {
    AddLines(2);
    view.Show(0);
    EXPECT_TRUE(view.flags & AdvBacklogView::kHelpSlidingIn);
    view.Update(0.14f);
    EXPECT_TRUE(view.flags & AdvBacklogView::kHelpSlidingIn);
    view.Update(0.02f);
    EXPECT_FALSE(view.flags & AdvBacklogView::kHelpSlidingIn);

    // A hidden help row stays hidden: Show starts no slide for it.
    view.flags = AdvBacklogView::kHelpHidden;
    view.Show(0);
    EXPECT_EQ(view.flags, AdvBacklogView::kHelpHidden);
}

}  // namespace
