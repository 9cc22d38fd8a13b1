/*
 * Drives the menu manager frame by frame with scripted menus whose next answer the test sets. An
 * answer is either the type of a menu to enter or a result that goes back or closes everything.
 * The history keeps the way back and begins with a null entry for the state before the first menu.
 * Closing has two stages: the current menu goes at once, but the mode lasts until the fade is over
 * and CloseAll is called.
 */
#include "ui/menu/MenuManager.h"

#include <gtest/gtest.h>

#include "support/MenuFixtures.h"

namespace {

constexpr int kCross = 0;
constexpr int kInventory = 1;
constexpr int kTactics = 16;

class MenuManagerTest : public ::testing::Test {
protected:
    MenuManagerTest() {
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            // A null menu leaves this slot empty, which gives the tests a type number that is in
            // range but cannot be opened.
            if (type == kEmptySlot) {
                return nullptr;
            }
            auto menu = std::make_unique<ScriptedMenu>(type);
            menus[type] = menu.get();
            return menu;
        });
    }

    // One frame in which the current menu answers `result`.
    bool Answer(int result) {
        // Needs a current menu, as the pointer is used unchecked. The cast holds because the
        // factory above makes nothing but ScriptedMenu.
        static_cast<ScriptedMenu*>(manager.GetCurrentMenu())->nextResult = result;
        return manager.Update(kFrame);
    }
    // Frames until the manager reports that nothing is left (at most a second's worth).
    int FramesUntilDone() {
        for (int frame = 1; frame <= 60; ++frame) {
            if (manager.Update(kFrame)) {
                return frame;
            }
        }
        // A fade that never ends gives -1, which also fails the caller's check for more than one
        // frame.
        return -1;
    }
    int CurrentType() const {
        return manager.GetCurrentMenu() != nullptr ? manager.GetCurrentMenu()->GetType() : -1;
    }
    std::vector<int> HistoryTypes() const {
        // Lists the way back from oldest to newest, with -1 for the entry without a menu.
        std::vector<int> types;
        for (const Menu* entry : manager.GetHistory()) {
            types.push_back(entry != nullptr ? entry->GetType() : -1);
        }
        return types;
    }

    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kEmptySlot = 20;
    FakeMenuScreen screen;
    // Declared after the screen it refers to, so it is built later and destroyed first.
    MenuManager manager{screen};
    // Borrowed pointers: the manager owns the menus. The array is cleared before the constructor
    // body runs, so the factory's entries survive.
    ScriptedMenu* menus[kMenuTypeCount] = {};
};

TEST(MenuTransition, OpensEasedOutClosesEasedInAndIsDrawnUntilClosed) {
    ScriptedMenu menu(0);
    EXPECT_FALSE(menu.UpdateTransition(0.05f));  // closed menus stay closed
    menu.Open(0);
    // A step of 0.05 s is half of the transition: 0.5 x (2 - 0.5) = 0.75. The second step
    // completes it.
    EXPECT_TRUE(menu.UpdateTransition(0.05f));
    EXPECT_FLOAT_EQ(menu.GetOpenRatio(), 0.75f);  // t (2 - t) at t = 0.5
    EXPECT_TRUE(menu.UpdateTransition(0.05f));
    EXPECT_EQ(menu.GetState(), MenuState::Opened);
    EXPECT_FLOAT_EQ(menu.GetOpenRatio(), 1);
    menu.Close();
    EXPECT_TRUE(menu.UpdateTransition(0.05f));
    EXPECT_FLOAT_EQ(menu.GetOpenRatio(), 0.75f);  // 1 - t^2 at t = 0.5
    // The step that finishes closing returns false, while the one that finished opening returned
    // true.
    EXPECT_FALSE(menu.UpdateTransition(0.05f));
    EXPECT_EQ(menu.GetState(), MenuState::Closed);
    EXPECT_FLOAT_EQ(menu.GetOpenRatio(), 0);
}

TEST_F(MenuManagerTest, BackReturnsToTheMenuEnteredFromAndASecondBackClosesAll) {
    manager.Open(kCross, 0);
    EXPECT_TRUE(manager.IsMenuOpen());
    EXPECT_FALSE(screen.minimapShown);
    menus[kCross]->nextArgument = 7;
    Answer(kInventory);
    EXPECT_EQ(CurrentType(), kInventory);
    EXPECT_EQ(menus[kInventory]->openedWith.back(), 7);
    EXPECT_EQ(manager.GetPreviousMenu(), menus[kCross]);
    Answer(MenuResult::kBack);
    EXPECT_EQ(CurrentType(), kCross);
    // The previous menu is the one just left, even though going back did not put it in the
    // history.
    EXPECT_EQ(manager.GetPreviousMenu(), menus[kInventory]);
    EXPECT_EQ(HistoryTypes(), std::vector<int>{-1});  // only the entry without a menu
    Answer(MenuResult::kBack);
    EXPECT_EQ(CurrentType(), -1);
    EXPECT_TRUE(manager.GetHistory().empty());
}

TEST_F(MenuManagerTest, AMenuMetAgainCutsTheWayBackToItsFirstVisit) {
    manager.Open(kCross, 0);
    for (int round = 0; round < 3; ++round) {
        Answer(kInventory);
        // In the second round the cross menu being left is already in the history, so {-1, cross,
        // inventory} is cut to {-1, cross} instead of growing to four entries.
        EXPECT_EQ(HistoryTypes(), (std::vector<int>{-1, kCross}));
        Answer(kCross);
        EXPECT_EQ(HistoryTypes(), (std::vector<int>{-1, kCross, kInventory}));
    }
}

TEST_F(MenuManagerTest, EndingResultsCloseEveryMenuAndModeEndsOnlyAfterTheFadeOut) {
    for (const int result : {MenuResult::kCloseAll, MenuResult::kCancel, 30, 45}) {
        SCOPED_TRACE(result);
        manager.Open(kCross, 0);
        Answer(kInventory);
        // No menu is current any more, yet Update returns false because the inventory is still
        // fading out.
        EXPECT_FALSE(Answer(result));
        EXPECT_EQ(CurrentType(), -1);
        EXPECT_TRUE(manager.GetHistory().empty());
        // The closing menu is still drawn while it fades.
        const int drawsBefore = menus[kInventory]->draws;
        manager.Draw();
        EXPECT_EQ(menus[kInventory]->draws, drawsBefore + 1);
        EXPECT_GT(FramesUntilDone(), 1);
        // Update merely reports the end; it is CloseAll that ends the mode and brings the minimap
        // back, ready for the next round.
        manager.CloseAll();
        EXPECT_FALSE(manager.IsMenuOpen());
        EXPECT_TRUE(screen.minimapShown);
    }
}

TEST_F(MenuManagerTest, CloseAllAsksForTheGuideSetOfTheModeUnlessTheFloorChanges) {
    manager.Open(kCross, 0);
    manager.CloseAll();
    manager.Open(kTactics, 0);
    manager.CloseAll();
    screen.floorChange = true;
    // This third close adds no request, so the expected list has two entries for three closes.
    manager.Open(kCross, 0);
    manager.CloseAll();
    EXPECT_EQ(screen.guideRequests,
              (std::vector<int>{MenuManager::kGuideSetPlay, MenuManager::kGuideSetTactics}));
}

TEST_F(MenuManagerTest, TheMessageWindowAloneOwnsTheInputAndClosingItKeepsAMenuCurrent) {
    manager.Open(kCross, 0);
    manager.Open(-1, 0);  // a menu was current: it closes and the way back is forgotten
    EXPECT_EQ(CurrentType(), -1);
    EXPECT_TRUE(manager.GetHistory().empty());
    EXPECT_TRUE(manager.IsMenuOpen());

    manager.Open(kCross, 0);
    manager.ShowMessage("a", DialogWindow::kYesNo, false);
    menus[kCross]->nextResult = kInventory;
    manager.Update(kFrame);
    EXPECT_EQ(CurrentType(), kCross);  // not updated while the message shows
    manager.CloseMessage();
    EXPECT_TRUE(manager.IsMenuOpen());

    manager.CloseAll();
    manager.ShowMessage("b", DialogWindow::kYesNo, false);
    EXPECT_TRUE(manager.IsMenuOpen());
    // With no menu behind the message, closing it ends the whole mode; above, the open cross menu
    // kept it going.
    manager.CloseMessage();
    EXPECT_FALSE(manager.IsMenuOpen());
}

TEST_F(MenuManagerTest, EmptySlotsAndUnknownNumbersOpenNothing) {
    screen.minimapShown = true;
    manager.Open(kEmptySlot, 0);
    manager.Open(30, 0);
    EXPECT_FALSE(manager.IsMenuOpen());
    EXPECT_TRUE(screen.minimapShown);
    manager.Open(kCross, 0);
    // An empty slot as an answer leaves the current menu in place, unlike the numbers 30 and 45,
    // which close everything.
    Answer(kEmptySlot);
    EXPECT_EQ(CurrentType(), kCross);
}

TEST_F(MenuManagerTest, ReopenInventoryWithoutARequestTouchesNothing) {
    screen.minimapShown = true;
    EXPECT_FALSE(manager.ReopenInventory());
    EXPECT_TRUE(screen.minimapShown);
    EXPECT_FALSE(manager.IsMenuOpen());
}

TEST_F(MenuManagerTest, DoneFlagsAreReportedAndCleared) {
    // This menu was never opened, so the flag is found among all menus and not just in the current
    // one.
    menus[3]->done = true;
    EXPECT_TRUE(manager.AnyMenuDone());
    manager.ClearDoneFlags();
    EXPECT_FALSE(manager.AnyMenuDone());
}

}  // namespace
