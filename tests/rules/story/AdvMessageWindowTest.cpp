/*
 * Drives a message window by hand-fed time steps and checks its text reveal, its opening and
 * closing, the name plate, the speed gauge and the quads it draws. Index 0 is the newest line, so
 * a test sets currentLine to 1 and calls NextLine to step onto that line and start its reveal.
 * Opening takes 0.2 s, which is why the helper updates by that much before most checks. The state
 * of each moving part is read from the window's flags.
 */
#include <gtest/gtest.h>

#include "rules/story/AdvMessageWindow.h"
#include "tests/rules/story/StoryViewFixture.h"

namespace {

constexpr int kRight = 1;
constexpr int kLeft = 3;

class AdvMessageWindowTest : public ::testing::Test, protected StoryViewFixture {
protected:
    AdvMessageWindowTest() { window.SetText(&text); }

    // Opens the window on the newest line and lets it open fully.
    void OpenOnNewest() {
        window.currentLine = 0;
        window.Open();
        window.Update(0.2f);
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(window.IsFullyOpen());
    }

    AdvMessageWindow window{screen};
};

TEST_F(AdvMessageWindowTest, RevealsTwoBytesPerDelayOfTheTextSpeed) {
    struct Case {
        int speed;
        float delay;
    };
    for (const Case& c : {Case{0, 0.2f}, Case{1, 0.15f}, Case{2, 0.1f}, Case{3, 0.05f}}) {
        SCOPED_TRACE(c.speed);
        // One window serves all four speeds, so the state left by the previous case is cleared
        // first.
        window.Reset();
        AddLine("abcdefgh");
        OpenOnNewest();
        window.textSpeed = static_cast<std::uint8_t>(c.speed);
        window.currentLine = 1;
        window.NextLine();  // onto the newest line, from its start
        window.Update(0.98f * c.delay);
        EXPECT_EQ(window.revealed, 0u);
        // The time adds up over updates: 0.98 + 0.03 is 1.01 delays, enough for one step of two
        // bytes. The next update brings it to 4.11 delays, four steps, which is all 8 bytes.
        window.Update(0.03f * c.delay);
        EXPECT_EQ(window.revealed, 2u);
        window.Update(3.1f * c.delay);
        EXPECT_EQ(window.revealed, 8u);
        EXPECT_FALSE(window.IsRevealing());
    }
}

TEST_F(AdvMessageWindowTest, SpeedFourRevealsEachNewLineAtOnce) {
    AddLine("abcdefgh");
    AddLine("ijkl");
    window.textSpeed = 4;
    window.currentLine = 1;
    window.NextLine();
    EXPECT_EQ(window.currentLine, 0);
    // No Update has run: NextLine itself reveals the whole line at this speed.
    EXPECT_EQ(window.revealed, 4u);
    EXPECT_FALSE(window.IsRevealing());
}

// "a" then two double-byte characters: two bytes from the start would cut the first of them.
TEST_F(AdvMessageWindowTest, TheRevealNeverStopsInsideADoubleByteCharacter) {
    AddLine("a\x82\xCD\x82\xA2");
    OpenOnNewest();
    window.currentLine = 1;
    window.NextLine();
    window.Update(0.16f);
    // The step takes one byte more than its two, "a" and the whole pair 82 CD. From 3 the next
    // step ends on 5, the end of the line, without cutting a character.
    EXPECT_EQ(window.revealed, 3u);
    window.Update(0.16f);
    EXPECT_EQ(window.revealed, 5u);
}

TEST_F(AdvMessageWindowTest, ClosingWhileOpeningTurnsBackFromThePointReached) {
    AddLine("ab");
    window.currentLine = 0;
    window.Open();
    window.Update(0.05f);
    window.Close(true);
    EXPECT_TRUE(window.Has(AdvMessageWindow::kClosing));
    // After 0.05 s of opening, closing needs the same 0.05 s back, not the full 0.2 s: 0.04 s is
    // too little and 0.06 s is enough.
    window.Update(0.04f);
    EXPECT_FALSE(window.Has(AdvMessageWindow::kClosed));
    window.Update(0.02f);
    EXPECT_TRUE(window.Has(AdvMessageWindow::kClosed));
    EXPECT_EQ(window.flags & AdvMessageWindow::kDefaultFlags, AdvMessageWindow::kDefaultFlags);
}

TEST_F(AdvMessageWindowTest, TheNamePlateFollowsTheSpeakerAndLeavesAfterTheLastLine) {
    AddLine("no name");
    OpenOnNewest();
    EXPECT_TRUE(window.Has(AdvMessageWindow::kPlateHidden));

    // The plate is set by the line the window opens on, so the window is closed and opened again
    // on a line with a speaker.
    window.Close(false);
    AddLine("hello", "ab");
    OpenOnNewest();
    EXPECT_FALSE(window.Has(AdvMessageWindow::kPlateHidden | AdvMessageWindow::kPlateSlidingIn));

    // currentLine is already 0, so there is no newer line to step to, and the plate starts to
    // leave.
    window.NextLine();  // past the newest line
    EXPECT_TRUE(window.Has(AdvMessageWindow::kPlateSlidingOut));
    window.Update(0.2f);
    EXPECT_TRUE(window.Has(AdvMessageWindow::kPlateHidden));
}

// At the ends the speed stays, but the gauge shows for another three seconds each time.
TEST_F(AdvMessageWindowTest, SpeedKeysAtTheEndsOnlyShowTheGauge) {
    AddLine("ab");
    OpenOnNewest();
    window.textSpeed = 4;
    Hold(kRight);
    window.Update(0.2f);
    // Right at the top speed does not wrap round to 0.
    EXPECT_EQ(window.textSpeed, 4);
    EXPECT_FALSE(window.Has(AdvMessageWindow::kGaugeHidden | AdvMessageWindow::kGaugeAppearing));
    screen.Idle();
    window.Update(2.9f);
    window.textSpeed = 0;
    Hold(kLeft);
    // A step of no time handles the key alone and starts the three seconds again. The gauge
    // therefore outlasts the next 2.9 s, although 5.8 s have passed since the first key, and
    // begins to go only at 3.1 s.
    window.Update(0);
    EXPECT_EQ(window.textSpeed, 0);
    screen.Idle();
    window.Update(2.9f);
    EXPECT_FALSE(window.Has(AdvMessageWindow::kGaugeDisappearing | AdvMessageWindow::kGaugeHidden));
    window.Update(0.2f);
    EXPECT_TRUE(window.Has(AdvMessageWindow::kGaugeDisappearing));
    window.Update(0.2f);
    EXPECT_TRUE(window.Has(AdvMessageWindow::kGaugeHidden));
}

TEST_F(AdvMessageWindowTest, OpeningFadesTheBandInAndSlidesTheHelpRowFromTheRight) {
    AddLine("ab", "ab");
    window.currentLine = 0;
    window.Open();
    window.Update(0.1f);
    window.Draw(false);
    const std::vector<DrawnQuad> skin = SkinQuads();
    ASSERT_FALSE(skin.empty());
    // The band is drawn first, so it is the first skin quad. It fades in place with its edges
    // already final, and its alpha follows the time evenly: 0.1 of 0.2 s gives 0.5.
    EXPECT_FLOAT_EQ(skin[0].destination.top, 561);
    EXPECT_FLOAT_EQ(skin[0].destination.bottom, 696);
    EXPECT_NEAR(skin[0].color.a, 0.5f, 1e-5f);
    // The help row's first piece from x 3, moved by 1277 x (1 - EaseOut(0.5)) = 319.25.
    bool helpFound = false;
    for (const DrawnQuad& quad : skin) {
        // Only the left edge moves during the slide, so the top can be compared exactly.
        helpFound =
            helpFound || (quad.destination.top == 682 && std::abs(quad.destination.left - 322.25f) < 1e-3f);
    }
    EXPECT_TRUE(helpFound);
}

TEST_F(AdvMessageWindowTest, AClosedWindowDrawsOnlyItsLineInTheHiddenForm) {
    AddLine("ab");
    window.currentLine = 0;
    // Reveals the line without any time passing, so both glyphs are there to draw.
    window.RevealLine();
    window.Draw(false);
    // This draw adds nothing, so the counts below belong to the second draw alone.
    EXPECT_TRUE(screen.Quads().empty());

    window.Draw(true);
    const std::vector<DrawnQuad> skin = SkinQuads();
    ASSERT_EQ(skin.size(), 2u);  // the two halves of the next-line cursor, no band
    EXPECT_FLOAT_EQ(skin[0].destination.left, 1169);
    EXPECT_EQ(screen.Quads().size(), 4u);  // and the two glyphs of the line
}

TEST_F(AdvMessageWindowTest, WithoutItsTextRingTheWindowShowsNothing) {
    AddLine("ab");
    // The ring does hold a line, so what keeps the screen empty is the missing link to it.
    // Opening, updating, reading on and both forms of drawing must all cope with a null ring.
    window.SetText(nullptr);
    window.currentLine = 0;
    window.Open();
    window.Update(0.3f);
    window.NextLine();
    EXPECT_FALSE(window.IsRevealing());
    window.Draw(false);
    window.Draw(true);
    EXPECT_TRUE(screen.Quads().empty());
}

}  // namespace
