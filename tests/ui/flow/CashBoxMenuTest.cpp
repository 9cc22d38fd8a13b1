// The offering box: the amount field's digit rules, and deposits and withdrawals that never take the
// wallet or the balance past 999,999,999.
#include "ui/flow/CashBoxMenu.h"

#include <gtest/gtest.h>

#include "FakeTerminalRun.h"
#include "support/MenuFixtures.h"

namespace {

constexpr int kUp = 0;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr std::uint32_t kLimit = CashBoxMenu::kLimit;

TEST(DigitEntry, StepsWrapAndTheValueNeverPassesTheMaximum) {
    struct Case {
        std::int32_t maximum;
        int cursorSteps;
        int digitStep;
        std::int32_t value;
        bool changed;
    };
    const Case cases[] = {
        {500, 2, -1, 500, true},                  // 900 in the hundreds clamps to 500
        {999'999'999, 0, -1, 9, true},            // 0 − 1 gives 9
        {5, 0, -1, 5, true},                      // 9 clamped to the maximum
        {999'999'999, -1, 1, 100'000'000, true},  // left of the hundred millions is the ones, and back
        {0, 0, 1, 0, false},                      // nothing may be moved
        {-7, 0, 1, 0, false},                     // a negative maximum is 0
    };
    for (const Case& c : cases) {
        DigitEntry entry;
        entry.Reset(c.maximum);
        entry.MoveCursor(c.cursorSteps);
        EXPECT_EQ(entry.AddToDigit(c.digitStep), c.changed) << c.maximum;
        EXPECT_EQ(entry.GetValue(), c.value) << c.maximum;
    }
    DigitEntry entry;
    entry.Reset(10);
    entry.MoveCursor(8);
    EXPECT_TRUE(entry.MoveCursor(1));
    EXPECT_EQ(entry.GetSelected(), 0);  // past the hundred millions wraps to the ones
    EXPECT_FALSE(entry.MoveCursor(9));
}

class CashBox : public ::testing::Test {
protected:
    // The button held for two frames (a repeat comes in the second); the first answer other than stay.
    int Frame(int button) {
        screen.device.down = {button};
        screen.keys.Update();
        const int first = menu.Update(1.0f / 60);
        screen.keys.Update();
        const int second = menu.Update(1.0f / 60);
        screen.Idle();
        return first != MenuResult::kStay ? first : second;
    }
    // Opens the box and plays the choice out: deposit or withdraw.
    void Choose(bool withdraw) {
        menu.Open(0);
        screen.Idle();
        if (withdraw) {
            Frame(kDown);
        }
        Frame(kDecide);
        for (int n = 0; n < 12 && menu.GetStep() == CashBoxMenu::Step::kChooseAction; ++n) {
            menu.UpdateTransition(0.1f);
            screen.Idle();
            menu.Update(0.1f);
        }
    }
    // Puts the digit in the place (0 the ones) by stepping up from 0.
    void Enter(int place, int digit) {
        for (int n = 0; n < place; ++n) {
            Frame(kLeft);
        }
        for (int n = 0; n < digit; ++n) {
            Frame(kUp);
        }
        for (int n = 0; n < place; ++n) {
            Frame(1);  // back to the ones
        }
    }

    FakeMenuScreen screen;
    FakeTerminalRun run;
    CashBoxMenu menu{screen, run};
    GameData::Head& head = run.progress.head;
};

TEST_F(CashBox, DepositsTwiceInOneVisitAndWithdrawsWithinTheWalletsRoom) {
    head.money = 1000;
    Choose(false);
    ASSERT_EQ(menu.GetStep(), CashBoxMenu::Step::kEnterDeposit);
    EXPECT_TRUE(run.panelHidden);
    EXPECT_EQ(screen.guideRequests.back(), 6);
    Enter(2, 3);
    EXPECT_EQ(menu.GetEntry().GetValue(), 300);
    Frame(kDecide);
    EXPECT_EQ(head.money, 700u);
    EXPECT_EQ(head.deposit, 300u);
    EXPECT_EQ(screen.sounds.back(), 32);
    EXPECT_EQ(menu.GetEntry().GetValue(), 0);
    EXPECT_EQ(menu.GetEntry().GetMaximum(), 700);
    Enter(2, 9);  // clamps to the 700 left
    Frame(kDecide);
    EXPECT_EQ(head.money, 0u);
    EXPECT_EQ(head.deposit, 1000u);
    Frame(kDecide);  // an amount of 0 does nothing
    EXPECT_EQ(head.deposit, 1000u);
    EXPECT_EQ(Frame(kCancel), MenuResult::kCloseAll);
    EXPECT_EQ(screen.guideRequests.back(), 10);

    head.money = kLimit - 100;
    Choose(true);
    ASSERT_EQ(menu.GetStep(), CashBoxMenu::Step::kEnterWithdrawal);
    EXPECT_EQ(menu.GetEntry().GetMaximum(), 100);
    Enter(2, 4);
    Frame(kDecide);
    EXPECT_EQ(head.money, kLimit);
    EXPECT_EQ(head.deposit, 900u);
    menu.Close();
    EXPECT_FALSE(run.panelHidden);
}

TEST_F(CashBox, TheFieldStopsAtTheBoxsRoomAndAFullSideRefusesUntilDecide) {
    head.money = 100;
    head.deposit = 999'999'990;
    Choose(false);
    EXPECT_EQ(menu.GetEntry().GetMaximum(), 9);
    Enter(0, 5);
    head.deposit = kLimit;  // filled meanwhile
    Frame(kDecide);
    EXPECT_EQ(menu.GetStep(), CashBoxMenu::Step::kBoxFull);
    EXPECT_EQ(screen.sounds.back(), 3);
    EXPECT_EQ(head.money, 100u);
    Frame(kUp);
    EXPECT_EQ(menu.GetStep(), CashBoxMenu::Step::kBoxFull);
    Frame(kDecide);
    EXPECT_EQ(menu.GetStep(), CashBoxMenu::Step::kEnterDeposit);
    EXPECT_EQ(screen.sounds.back(), 0);
}

}  // namespace
