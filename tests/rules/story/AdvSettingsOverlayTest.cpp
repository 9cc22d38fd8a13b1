/*
 * Drives the story settings panel with simulated button presses and checks the selected row, the
 * settings written, the sounds requested and the quads drawn. The panel reads its buttons from a
 * fake screen and changes settings held by fake services, and both fakes record what was asked of
 * them. Those records pile up from press to press, so the tests that count entries after moving
 * between rows rely on them being cleared first.
 */
#include <gtest/gtest.h>

#include "rules/story/AdvSettingsOverlay.h"
#include "support/FakeConfigServices.h"
#include "support/MenuFixtures.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kCursorSe = 2;

class AdvSettingsOverlayTest : public ::testing::Test {
protected:
    AdvSettingsOverlayTest() {
        panel.SetServices(&services);
        panel.Show();
    }

    // A repeated button over two frames and the panel's update on the second; then let go.
    bool Hold(int button) {
        screen.Press(button);
        screen.Press(button);
        // A time step of 0 handles the button without moving the help row's slide, so slide time
        // passes only in a test's own Update calls.
        const bool changed = panel.Update(0);
        screen.Idle();
        return changed;
    }
    void GoToRow(int row) {
        // The rows wrap, so Down alone reaches them all: from row 1 to row 0 takes five presses. A
        // row outside 0 to 5 would loop forever.
        while (panel.row != row) {
            Hold(kDown);
        }
        // Drops the cursor sounds of the moves, leaving only those of the press under test.
        screen.sounds.clear();
    }

    // Declaration order matters: services is built from folder, settings refers into services, and
    // panel is built from screen.
    TempDirectory folder;
    FakeConfigServices services{folder};
    GameSetting& settings = services.settings;
    FakeMenuScreen screen;
    AdvSettingsOverlay panel{screen};
};

TEST_F(AdvSettingsOverlayTest, TheRowsWrapAroundWithACursorSound) {
    Hold(kUp);
    EXPECT_EQ(panel.row, 5);
    Hold(kDown);
    EXPECT_EQ(panel.row, 0);
    EXPECT_EQ(screen.sounds, (std::vector<int>{kCursorSe, kCursorSe}));
}

// Steps of ten down to 0 and up to 100; nothing, not even a sound, past either end.
TEST_F(AdvSettingsOverlayTest, VolumesStepByTenWithinTheirRange) {
    struct Case {
        int row;
        int start;
        int button;
        int expected;
    };
    // 95 stops at 100 instead of 105 and still counts as a change. 15 becomes 5, so a step does
    // not snap to multiples of ten.
    const Case cases[] = {
        {0, 10, kLeft, 0}, {0, 0, kLeft, 0}, {1, 95, kRight, 100}, {1, 100, kRight, 100}, {0, 15, kLeft, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        GoToRow(c.row);
        services.applied.clear();
        (c.row == 0 ? settings.bgmVolume : settings.seVolume) = c.start;
        Hold(c.button);
        EXPECT_EQ(c.row == 0 ? settings.bgmVolume : settings.seVolume, c.expected);
        const bool changed = c.expected != c.start;
        EXPECT_EQ(services.applied,
                  changed ? std::vector<int>{IConfigServices::kApplyVolumes} : std::vector<int>{});
        EXPECT_EQ(screen.sounds, changed ? std::vector<int>{kCursorSe} : std::vector<int>{});
    }
}

TEST_F(AdvSettingsOverlayTest, TheVoiceVolumeIsTheScenesAndPlaysTheSampleVoice) {
    GoToRow(2);
    settings.adventureVoiceVolume = 50;
    Hold(kRight);
    EXPECT_EQ(settings.adventureVoiceVolume, 60);
    EXPECT_EQ(settings.voiceVolume, 80);  // the game's own stays
    EXPECT_EQ(services.voiceChannelVolumes, std::vector<float>{0.6f});
    EXPECT_EQ(services.voiceStops, 1);
    EXPECT_EQ(services.stoppedVoices.size(), 1u);  // the sample played
    EXPECT_TRUE(services.applied.empty());
}

// Left switches on, right off; only a change sounds and asks the scene to apply it.
TEST_F(AdvSettingsOverlayTest, SwitchesChangeOnlyWhenTheyChange) {
    GoToRow(4);
    // Must start on, or Left would be a real change and the next expectation would fail.
    ASSERT_TRUE(settings.showRuby);
    EXPECT_FALSE(Hold(kLeft));
    EXPECT_TRUE(screen.sounds.empty());
    EXPECT_TRUE(Hold(kRight));
    EXPECT_FALSE(settings.showRuby);
    EXPECT_EQ(screen.sounds, std::vector<int>{kCursorSe});
    EXPECT_FALSE(Hold(kRight));
}

TEST_F(AdvSettingsOverlayTest, HelpDisplaySlidesTheHelpRowOutAndBackFromWhereItIs) {
    ASSERT_TRUE(panel.flags & AdvSettingsOverlay::kHelpSlidingIn);
    panel.Update(0.2f);
    GoToRow(5);
    EXPECT_TRUE(Hold(kRight));
    EXPECT_TRUE(panel.flags & AdvSettingsOverlay::kHelpSlidingOut);
    panel.Update(0.05f);
    EXPECT_TRUE(Hold(kLeft));  // back in: 0.05 s from shown again
    EXPECT_TRUE(panel.flags & AdvSettingsOverlay::kHelpSlidingIn);
    panel.Update(0.04f);
    EXPECT_TRUE(panel.flags & AdvSettingsOverlay::kHelpSlidingIn);
    // 0.04 + 0.02 = 0.06 s passes the 0.05 s that was left, so the slide ends and its flag clears.
    panel.Update(0.02f);
    EXPECT_EQ(panel.flags, AdvSettingsOverlay::kShown | AdvSettingsOverlay::kHelpShown);

    EXPECT_TRUE(Hold(kRight));
    panel.Update(0.15f);
    EXPECT_EQ(panel.flags, AdvSettingsOverlay::kShown);
}

TEST_F(AdvSettingsOverlayTest, WithoutTheGameThePanelDoesNothing) {
    panel.SetServices(nullptr);
    // With services set, this press would wrap from row 0 to row 5, so an unchanged row shows that
    // the input was ignored.
    screen.Press(kUp);
    screen.Press(kUp);
    EXPECT_FALSE(panel.Update(0));
    EXPECT_EQ(panel.row, 0);
    panel.Draw();
    EXPECT_TRUE(screen.Quads().empty());
}

TEST_F(AdvSettingsOverlayTest, DrawsTheLitSegmentsOfEachVolume) {
    settings.bgmVolume = 30;
    settings.seVolume = 100;
    settings.adventureVoiceVolume = 0;
    panel.Draw();
    int lit[3] = {0, 0, 0};
    for (const DrawnQuad& quad : screen.Quads()) {
        if (quad.texture == "skin" && quad.destination.left >= 514 && quad.destination.right <= 940 &&
            quad.color.r == 1) {
            // Rows lie 71 pixels apart from a top of 128: a quad at 199 gives (199 - 128) / 71 =
            // 1.
            const int row = static_cast<int>((quad.destination.top - 128) / 71);
            if (row >= 0 && row < 3 && quad.destination.bottom - quad.destination.top == 54) {
                ++lit[row];
            }
        }
    }
    EXPECT_EQ(lit[0], 3);
    EXPECT_EQ(lit[1], 10);
    EXPECT_EQ(lit[2], 0);
}

}  // namespace
