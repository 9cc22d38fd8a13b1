/*
 * Shows a dialog on a fake screen, presses one button and reads the answer, the sounds, the guide
 * bar requests and the drawn quads. Show sets text, kind and sound flag; Update turns a button
 * into a result; Close clears the result and hands the guide bar back. Draw is checked apart from
 * that, by the positions of the quads it emits.
 */
#include "ui/menu/DialogWindow.h"

#include <gtest/gtest.h>

#include "support/MenuFixtures.h"

namespace {

constexpr int kMenuButton = 4;
constexpr int kDecide = 5;
constexpr int kCancel = 6;

TEST(DialogWindow, KeepsFourLinesCutOnWholeCharactersAndMeasuresTheCurrentText) {
    FakeMenuScreen screen;
    DialogWindow window(screen);
    window.Show("one\ntwo\nthree\nfour\nfive", DialogWindow::kYesNo, false);
    EXPECT_EQ(window.GetLineCount(), 4);
    EXPECT_EQ(window.GetLine(3), "four");
    // The widest line is "three": 5 characters of 10 each make 50.
    EXPECT_EQ(window.GetWidestLine(), 50);

    window.Show("ab", DialogWindow::kYesNo, false);
    EXPECT_EQ(window.GetLineCount(), 1);
    EXPECT_EQ(window.GetWidestLine(), 20);  // not the longer text shown before

    // 126 ASCII bytes and a two-byte character: the character would end at byte 128.
    window.Show(std::string(126, 'a') + "は", DialogWindow::kYesNo, false);
    // The character is dropped as a whole; keeping its first byte would leave half a character at
    // the end of the line.
    EXPECT_EQ(window.GetLine(0), std::string(126, 'a'));
}

TEST(DialogWindow, EachKindAnswersOnlyWithItsButtons) {
    struct Case {
        int kind;
        int button;
        int result;
    };
    // Result 0 means the button is not one of that kind's and the window goes on waiting; 1 is
    // yes, 2 is no.
    const Case cases[] = {
        {DialogWindow::kYesNo, kDecide, 1},           {DialogWindow::kYesNo, kCancel, 2},
        {DialogWindow::kYesNo, kMenuButton, 0},       {DialogWindow::kAcknowledge, kDecide, 1},
        {DialogWindow::kAcknowledge, kCancel, 0},     {DialogWindow::kYesOnMenuButton, kMenuButton, 1},
        {DialogWindow::kYesOnMenuButton, kDecide, 0}, {DialogWindow::kYesOnMenuButton, kCancel, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " button " << c.button);
        FakeMenuScreen screen;
        DialogWindow window(screen);
        window.Show("?", c.kind, true);
        screen.Press(c.button);
        // The frame that takes the answer still returns -1; the 0 that reports the end comes from
        // the next Update.
        EXPECT_EQ(window.Update(0), -1);
        EXPECT_EQ(window.GetResult(), c.result);
        // The sound number is the result less one: yes plays 0, no plays 1, and an ignored button
        // is silent.
        EXPECT_EQ(screen.sounds, c.result == 0 ? std::vector<int>{} : std::vector<int>{c.result - 1});
        if (c.result != 0) {
            EXPECT_EQ(window.Update(0), 0);
        }
    }
}

TEST(DialogWindow, AnswersSilentlyWithoutTheSoundFlagAndGivesTheGuideBarBack) {
    FakeMenuScreen screen;
    screen.guideSet = 12;
    DialogWindow window(screen);
    window.Show("?", DialogWindow::kYesNo, false);
    EXPECT_EQ(screen.guideSlideOuts, 1);
    screen.Press(kDecide);
    window.Update(0);
    EXPECT_EQ(window.GetResult(), 1);
    EXPECT_TRUE(screen.sounds.empty());
    // Close resets the result to 0, so a caller has to read the answer before closing.
    window.Close();
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(window.GetResult(), 0);
    EXPECT_EQ(screen.guideRequests, std::vector<int>{12});
}

TEST(DialogWindow, LaysOutTheBoxTheLinesAndTheButtonsCentred) {
    FakeMenuScreen screen;
    DialogWindow window(screen);
    window.Show("abcd\nab", DialogWindow::kYesNo, false);  // widest 40, two lines of 20
    window.Draw();
    const auto& quads = screen.Quads();
    ASSERT_GE(quads.size(), 18u);
    // Box 168 x 176 centred: (556, 272); the frame's first piece is its top-left corner.
    EXPECT_FLOAT_EQ(quads[0].destination.left, 556);
    EXPECT_FLOAT_EQ(quads[0].destination.top, 272);
    // The ninth piece is the bottom-right corner: 556 + 168 = 724 and 272 + 176 = 448.
    EXPECT_FLOAT_EQ(quads[8].destination.right, 724);
    EXPECT_FLOAT_EQ(quads[8].destination.bottom, 448);
    // First line: 40 wide, at (620 - 12, 272 + 32).
    EXPECT_FLOAT_EQ(quads[18].destination.left, 608);
    EXPECT_FLOAT_EQ(quads[18].destination.top, 304);
    // The yes icon: buttons 32 + 6 + 40 + 32 and 32 + 6 + 60 + 32 wide, the row centred.
    const auto icon = std::find_if(quads.begin(), quads.end(), [](const DrawnQuad& q) {
        return q.texture == "skin" && q.source.left == 96 && q.source.top == 128;
    });
    ASSERT_NE(icon, quads.end());
    // The buttons are 110 and 130 wide, 240 together, so the row starts at 640 - 120 = 520.
    EXPECT_FLOAT_EQ(icon->destination.left, 520);
    EXPECT_FLOAT_EQ(icon->destination.top, 378);
}

TEST(DialogWindow, SkipsTheFrameWhileTheSkinIsNotLoadedButKeepsTheText) {
    FakeMenuScreen screen;
    screen.skinLoaded = false;
    DialogWindow window(screen);
    window.Show("ab", DialogWindow::kAcknowledge, false);
    window.Draw();
    for (const DrawnQuad& quad : screen.Quads()) {
        EXPECT_NE(quad.texture, "skin");
    }
    // Without this check the loop above would also pass if nothing at all had been drawn.
    EXPECT_FALSE(screen.Quads().empty());
}

}  // namespace
