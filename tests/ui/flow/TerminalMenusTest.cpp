/*
 * Drives the computer's root menu and its scene recollection through a fake screen and a fake run,
 * and checks the paging arithmetic on its own. Tests set progress values in the run first, since
 * the menus are expected to reflect them once opened, then feed buttons frame by frame and read
 * back answers, sounds and recorded requests. A decision in the root plays out over several frames
 * before it leads to a service page or to an answer. An answer other than Stay is left to the
 * test, which closes or reopens the menu where that matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeTerminalRun.h"
#include "platform/Text.h"
#include "support/MenuFixtures.h"
#include "support/Utf8.h"
#include "ui/flow/ComputerRootMenu.h"
#include "ui/flow/SceneSelectMenu.h"

namespace {

// Button numbers as the fake device takes them.
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kDecide = 5;
constexpr int kCancel = 6;

class TerminalMenus : public ::testing::Test {
protected:
    // The button held for two frames (a repeat comes in the second), the menu updated in each; the
    // first answer other than stay. Without a button, one idle frame.
    int Frame(Menu& menu, int button = -1, float dt = 1.0f / 60) {
        if (button < 0) {
            screen.Idle();
            return menu.Update(dt);
        }
        screen.device.down = {button};
        screen.keys.Update();
        // Both frames are run even if the first already answers, and the first answer wins. The
        // button is released at the end, so the next call starts with a fresh press.
        const int first = menu.Update(dt);
        screen.keys.Update();
        const int second = menu.Update(dt);
        screen.Idle();
        return first != MenuResult::kStay ? first : second;
    }
    // Decides the root's highlighted category and plays the decision out; the last answer.
    int DecideCategory(CComputerRootMenu& root) {
        Frame(root, kDecide);
        int answer = MenuResult::kStay;
        // Idle steps of 0.1 s, at most twelve, so about 1.2 s for the decision to play out. It
        // ends early when the menu answers or leaves the root page; a decision that leads to the
        // services therefore returns Stay.
        for (int n = 0;
             n < 12 && answer == MenuResult::kStay && root.GetPage() == CComputerRootMenu::kRootPage; ++n) {
            answer = Frame(root, -1, 0.1f);
        }
        return answer;
    }
    void Open(Menu& menu) {
        menu.Open(0);
        screen.Idle();
    }

    FakeMenuScreen screen;
    FakeTerminalRun run;
};

}  // namespace

TEST_F(TerminalMenus, TheRootOffersTheRecollectionOnlyOnceASceneIsUnlocked) {
    CComputerRootMenu root(screen, run);
    Open(root);
    EXPECT_TRUE(run.panelHidden);
    EXPECT_EQ(root.GetChoices().GetCount(), 3);
    Frame(root, kUp);
    EXPECT_EQ(root.GetChoices().GetCursor(), 2);  // wrapped among the three
    EXPECT_EQ(screen.sounds.back(), 2);

    // Unlocking one scene adds a fourth choice at the next opening. Up from the first choice then
    // wraps to index 3, the recollection, where it reached index 2 before.
    run.progress.SetGlobalFlag(20, true);
    Open(root);
    ASSERT_EQ(root.GetChoices().GetCount(), 4);
    Frame(root, kUp);
    EXPECT_EQ(DecideCategory(root), CSceneSelectMenu::kType);
    EXPECT_EQ(screen.sounds.back(), 1011);
    root.Close();
    EXPECT_FALSE(run.panelHidden);
}

TEST_F(TerminalMenus, EquipmentServicesShowTheirCountsAndRefuseWhenNoneAreLeft) {
    struct Case {
        std::uint32_t strengthening;
        const char8_t* label;
        bool enabled;
    };
    // The label shows at most 999, so 1234 left reads as 999. With 0 left the number is dropped,
    // and the service stays listed but refuses.
    const Case cases[] = {
        {5, u8"装備強化(5)", true}, {1234, u8"装備強化(999)", true}, {0, u8"装備強化", false}};
    for (const Case& c : cases) {
        run.progress.head.levelup_service_count = c.strengthening;
        CComputerRootMenu root(screen, run);
        Open(root);
        Frame(root, kDown);
        DecideCategory(root);
        ASSERT_EQ(root.GetPage(), CComputerRootMenu::kServicePage);
        EXPECT_EQ(platform::SjisToUtf8(root.GetServiceLabels()[1]), Utf8(c.label));
        // This count is not set by the test and stays at the fake's 5 in all three cases, which
        // shows that each service reads its own number.
        EXPECT_EQ(platform::SjisToUtf8(root.GetServiceLabels()[2]), Utf8(u8"加護＆呪い除去(5)"));
        Frame(root, kDown);
        const int answer = Frame(root, kDecide);
        if (c.enabled) {
            // The answer names what to open and the next argument comes with it. A refused service
            // answers Stay with sound 3 instead of 0.
            EXPECT_EQ(answer, 23);
            EXPECT_EQ(root.GetNextArgument(), 1);
            EXPECT_EQ(screen.sounds.back(), 0);
        } else {
            EXPECT_EQ(answer, MenuResult::kStay);
            EXPECT_EQ(screen.sounds.back(), 3);
        }
    }
}

TEST_F(TerminalMenus, PlacementNeedsAPartnerBeyondTheTwoThatAreNone) {
    struct Case {
        std::vector<std::int16_t> types;
        bool placement;
    };
    // A new game's player type 40 counts as a partner.
    const Case cases[] = {{{40}, true}, {{51, 60}, false}, {{51, 19}, true}};
    for (const Case& c : cases) {
        run.progress.actorEntries.clear();
        for (std::int16_t type : c.types) {
            run.progress.actorEntries.push_back({type});
        }
        CComputerRootMenu root(screen, run);
        Open(root);
        DecideCategory(root);
        EXPECT_EQ(root.IsServiceEnabled(1), c.placement);
        Frame(root, kDown);
        const int answer = Frame(root, kDecide);
        // A disabled service can still be highlighted and decided on; it is the decision that is
        // refused.
        EXPECT_EQ(answer, c.placement ? 13 : MenuResult::kStay);
        EXPECT_EQ(screen.sounds.back(), c.placement ? 0 : 3);
    }
}

TEST_F(TerminalMenus, CancellingTheServicesReturnsToTheSameCategoryAndCancelAtTheRootLeaves) {
    CComputerRootMenu root(screen, run);
    Open(root);
    // Two steps down reach the third category, whose two services tell it apart from the others
    // when it is opened again below.
    Frame(root, kDown);
    Frame(root, kDown);
    DecideCategory(root);
    ASSERT_EQ(root.GetServiceLabels().size(), 2u);
    Frame(root, kCancel);
    EXPECT_EQ(root.GetPage(), CComputerRootMenu::kRootPage);
    EXPECT_EQ(root.GetChoices().GetCursor(), 2);
    EXPECT_EQ(screen.sounds.back(), 1);
    Frame(root, kCancel);
    // The cancelling press does not deliver the answer to the test; the idle frame after it does.
    EXPECT_EQ(Frame(root), MenuResult::kCloseAll);
    // Argument 1 opens on the services of the category last chosen.
    root.Open(1);
    EXPECT_EQ(root.GetPage(), CComputerRootMenu::kServicePage);
    EXPECT_EQ(root.GetServiceLabels().size(), 2u);
}

TEST(SceneSelectPaging, PagesWrapOverTheListPaddedToWholePages) {
    struct Case {
        int n;
        int from;
        int right;
        int left;
    };
    // A list of whole pages wraps from its last page too (no empty page is padded on).
    const Case cases[] = {{9, 3, 8, 8}, {9, 8, 1, 1},   {9, 0, 7, 7},
                          {3, 1, 1, 1}, {14, 10, 3, 3}, {1, 0, 0, 0}};
    // The expected values fit pages of seven, with the list padded to whole pages and a landing on
    // padding moved to the last entry. With 9 entries padded to 14, right from 3 gives 10, which
    // is empty, so 8; right from 8 gives 15, which wraps to 1. With 3 entries there is one page,
    // so either direction stays on 1.
    for (const Case& c : cases) {
        EXPECT_EQ(PageRight(c.from, c.n), c.right) << c.n << " from " << c.from;
        EXPECT_EQ(PageLeft(c.from, c.n), c.left) << c.n << " from " << c.from;
    }
}

TEST_F(TerminalMenus, TheRecollectionListsUnlockedScenesAndReplaysTheChosenOne) {
    // The flags are set out of order, and three of them unlock four scenes because one is shared
    // by two rows.
    run.progress.SetGlobalFlag(21, true);
    run.progress.SetGlobalFlag(20, true);
    run.progress.SetGlobalFlag(26, true);  // two rows share it
    EXPECT_EQ(CSceneSelectMenu::CountUnlocked(run.progress), 4);
    CSceneSelectMenu menu(screen, run);
    Open(menu);
    ASSERT_EQ(menu.GetEntries().size(), 4u);
    EXPECT_EQ(platform::SjisToUtf8(menu.GetEntries()[0].title), Utf8(u8"ありふれた日常"));
    // The row is the place in the full scene table, not in the list: the fourth entry listed is
    // row 28.
    EXPECT_EQ(menu.GetEntries()[3].row, 28);
    // The flag is up only while the menu is open; Close takes it down again, which the end of this
    // test checks.
    EXPECT_TRUE(run.progress.IsGlobalFlagSet(CSceneSelectMenu::kRecollectionFlag));

    Frame(menu, kDecide);
    EXPECT_EQ(screen.sounds.back(), 0);
    EXPECT_EQ(run.musicFades, (std::vector<float>{0.5f}));
    EXPECT_EQ(run.replays, (std::vector<std::string>{"scene00a_start"}));
    // While a scene runs the menu waits; once it is over the replay goes and the music comes back.
    run.sceneRunning = true;
    EXPECT_EQ(Frame(menu), MenuResult::kStay);
    EXPECT_TRUE(run.HasReplay());
    // The menu notices the end of the scene in its next update, and there drops the replay and
    // restarts the music once.
    run.sceneRunning = false;
    Frame(menu);
    EXPECT_FALSE(run.HasReplay());
    EXPECT_EQ(run.musicRestarts, 1);

    Frame(menu, kUp);
    EXPECT_EQ(menu.GetSelection(), 3);
    EXPECT_EQ(Frame(menu, kCancel), MenuResult::kBack);
    menu.Close();
    EXPECT_FALSE(run.progress.IsGlobalFlagSet(CSceneSelectMenu::kRecollectionFlag));
    EXPECT_FALSE(run.panelHidden);
}

TEST_F(TerminalMenus, AnEmptyRecollectionIgnoresTheCursorAndDecide) {
    CSceneSelectMenu menu(screen, run);
    Open(menu);
    // Clears what opening may have played. With no flag set the list is empty, so neither button
    // may make a sound or start a replay.
    screen.sounds.clear();
    Frame(menu, kDecide);
    Frame(menu, kRight);
    EXPECT_TRUE(screen.sounds.empty());
    EXPECT_TRUE(run.replays.empty());
}
