// The service terminals. The restore computer: its fee by the partners' health, the recovery that
// is refused without the money, the return home and leaving with cancel. The warp service: the warp
// to the recorded floor, the notice without a record, and the record's deletion.
#include "ui/flow/RestoreComputerMenu.h"
#include "ui/flow/WarpServiceMenu.h"

#include <gtest/gtest.h>

#include "FakeTerminalRun.h"
#include "support/MenuFixtures.h"
#include "ui/menu/MenuButtons.h"

namespace {

// Takes the place of the run behind the restore computer. The test sets the two partner counts
// directly, and the menu's requests are only recorded: no partner is healed and nobody is sent
// home, so the checks read what was asked for and how often.
class FakeRestoreRun : public IRestoreRun {
public:
    int CountLivingPartners() const override { return living; }
    int CountFallenPartners() const override { return fallen; }
    void PushRecovery(std::uint32_t fee) override { recoveries.push_back(fee); }
    void RequestReturn() override { ++returns; }

    int living = 0;
    int fallen = 0;
    std::vector<std::uint32_t> recoveries;
    int returns = 0;
};

// Keeps just the floor of each pushed record, so the other values of a WarpRecord are not covered
// by the checks on warps.
class FakeWarpRun : public IWarpRun {
public:
    void PushWarp(const WarpRecord& record) override { warps.push_back(record.floor); }

    std::vector<int> warps;
};

// Drives a terminal by its buttons.
class TerminalTest : public ::testing::Test {
protected:
    // The menu is a member of the derived fixture and is not built yet when this constructor runs.
    // Binding a reference to it is allowed, but nothing may be called through it here.
    explicit TerminalTest(ServiceTerminalMenu& menu) : menu(menu) {}

    void OpenMenu() {
        menu.Open(0);
        menu.UpdateTransition(0.2f);
        screen.Idle();
    }
    // The button held for two frames (a fresh press, then its first repeat); the first answer that
    // is not Stay, else Stay.
    int Press(int button) {
        screen.device.down = {button};
        int answer = MenuResult::kStay;
        // The loop ends at the first answer other than Stay, so a menu that has answered is not
        // updated a second time by the same press.
        for (int frame = 0; frame < 2 && answer == MenuResult::kStay; ++frame) {
            screen.keys.Update();
            answer = menu.Update(1.0f / 60);
        }
        screen.Idle();
        return answer;
    }
    // Chooses the entry and lets the choice play out; the answer of the update after.
    int Choose(int entry) {
        // Counts from entry 0, so the menu must be freshly opened. For entry 2 the down button is
        // pressed twice, and each Press is relied on to move the cursor by one entry.
        for (int n = 0; n < entry; ++n) {
            Press(MenuButton::kDown);
        }
        Press(MenuButton::kDecide);
        // The answer of the deciding press is dropped: the choice first plays out for a second,
        // and the update after it, with no button down, gives the result that callers check.
        menu.UpdateTransition(1.0f);
        screen.keys.Update();
        return menu.Update(1.0f / 60);
    }

    FakeMenuScreen screen;
    FakeTerminalRun run;
    ServiceTerminalMenu& menu;
};

class RestoreComputer : public TerminalTest {
protected:
    RestoreComputer() : TerminalTest(computer) {}

    FakeRestoreRun restore;
    // Declared after restore because it is built from it; screen and run belong to the base and
    // exist already. The base's menu refers to this same object, so tests may use either name.
    CRestoreComputerMenu computer{screen, run, restore};
};

class WarpService : public TerminalTest {
protected:
    WarpService() : TerminalTest(service) {}

    FakeWarpRun warp;
    CWarpServiceMenu service{screen, run, warp};
};

TEST_F(RestoreComputer, TheFeeCountsEveryStandingAndEveryFallenPartner) {
    struct Case {
        int living, fallen;
        std::uint32_t fee;
    };
    // The fees fit 1000 plus 100 for each living and 500 for each fallen partner: three living and
    // one fallen give 1000 + 300 + 500 = 1800, two fallen give 1000 + 1000 = 2000. The menu is
    // reopened for each case without being closed, so the fee has to be worked out anew on
    // opening.
    for (const Case& c : {Case{0, 0, 1000}, Case{3, 1, 1800}, Case{0, 2, 2000}}) {
        restore.living = c.living;
        restore.fallen = c.fallen;
        OpenMenu();
        EXPECT_EQ(computer.GetFee(), c.fee) << c.living << " " << c.fallen;
    }
    EXPECT_TRUE(run.panelHidden);
}

TEST_F(RestoreComputer, ARecoveryIsPushedWithTheFeeOrRefusedWithoutTheMoney) {
    restore.living = 3;
    restore.fallen = 1;
    // One short of the fee of 1800, to catch a comparison that is off by one. The question still
    // appears with its price; the refusal comes only after yes, as a message that needs one more
    // press to close.
    run.progress.head.money = 1799;
    OpenMenu();
    EXPECT_EQ(Choose(CRestoreComputerMenu::kRecover), MenuResult::kStay);
    EXPECT_EQ(menu.GetMessageWindow().GetLine(1), "1800円になります。");
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kStay);
    EXPECT_EQ(menu.GetMessageWindow().GetLine(0), "お金が足りません。");
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_TRUE(restore.recoveries.empty());

    // Exactly the fee is enough. The list compared below holds a single entry, so the refused
    // visit before it has pushed nothing.
    run.progress.head.money = 1800;
    OpenMenu();
    Choose(CRestoreComputerMenu::kRecover);
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_EQ(restore.recoveries, std::vector<std::uint32_t>{1800});
}

TEST_F(RestoreComputer, TheShopOpensItsMenuTheReturnIsAskedAndCancelLeavesWithTheStatusPanel) {
    OpenMenu();
    EXPECT_EQ(Choose(CRestoreComputerMenu::kShop), CRestoreComputerMenu::kShopMenu);

    OpenMenu();
    // The return is a question too: cancel closes the terminal with the counter still at 0, and
    // only the second visit, answered with decide, raises it to 1.
    Choose(CRestoreComputerMenu::kReturn);
    EXPECT_EQ(Press(MenuButton::kCancel), MenuResult::kCloseAll);
    EXPECT_EQ(restore.returns, 0);
    OpenMenu();
    Choose(CRestoreComputerMenu::kReturn);
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_EQ(restore.returns, 1);

    OpenMenu();
    // Drops the sounds of opening, so that the comparison below proves the cancel plays sound 1
    // and no other.
    screen.sounds.clear();
    EXPECT_EQ(Press(MenuButton::kCancel), MenuResult::kCloseAll);
    EXPECT_EQ(screen.sounds, std::vector<int>{1});
    // The fixture does not act on the answers, so the test closes the menu itself; the status
    // panel is expected back after that.
    menu.Close();
    EXPECT_FALSE(run.panelHidden);
}

TEST_F(WarpService, TheWarpAsksForTheRecordedFloorAndIsPushedOnYes) {
    // The first value is the floor. It appears in the question and is what the fake records, so
    // both checks expect 7.
    run.progress.warp = WarpRecord{7, 20, 2};
    OpenMenu();
    EXPECT_TRUE(run.panelHidden);
    EXPECT_EQ(Choose(CWarpServiceMenu::kWarp), MenuResult::kStay);
    EXPECT_EQ(menu.GetMessageWindow().GetLine(0), "7階にワープします。");
    EXPECT_EQ(Press(MenuButton::kCancel), MenuResult::kCloseAll) << "no";
    EXPECT_TRUE(warp.warps.empty());

    OpenMenu();
    Choose(CWarpServiceMenu::kWarp);
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_EQ(warp.warps, std::vector<int>{7});
}

TEST_F(WarpService, WithoutARecordTheWarpOnlyTellsThereIsNoFloorToGoTo) {
    OpenMenu();
    EXPECT_EQ(Choose(CWarpServiceMenu::kWarp), MenuResult::kStay);
    // No record was set, so the menu puts up a notice instead of the yes or no question. Decide
    // then merely dismisses it, and no warp may be pushed.
    EXPECT_EQ(menu.GetQuestion(), ServiceTerminalMenu::Question::kNotice);
    EXPECT_EQ(menu.GetMessageWindow().GetLine(0), "ワープ先が見つかりません。");
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_TRUE(warp.warps.empty());
}

TEST_F(WarpService, TheDeletionClearsTheRecordOnYesOnly) {
    run.progress.warp = WarpRecord{4, 9, 2};
    OpenMenu();
    Choose(CWarpServiceMenu::kDelete);
    EXPECT_EQ(menu.GetMessageWindow().GetLine(0), "帰還した階層の記録を削除します。");
    EXPECT_EQ(Press(MenuButton::kCancel), MenuResult::kCloseAll);
    EXPECT_EQ(run.progress.warp.floor, 4) << "no keeps it";

    OpenMenu();
    Choose(CWarpServiceMenu::kDelete);
    // Yes does not close the terminal at once: the answer is Stay while the result is shown, and a
    // further press closes it.
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kStay);
    EXPECT_EQ(menu.GetMessageWindow().GetLine(0), "削除されました。");
    EXPECT_FALSE(run.progress.warp.IsSet());
    // The level, 9 before, must be cleared along with the floor, so that no part of the old record
    // lingers.
    EXPECT_EQ(run.progress.warp.level, 0);
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_TRUE(warp.warps.empty());
}

}  // namespace
