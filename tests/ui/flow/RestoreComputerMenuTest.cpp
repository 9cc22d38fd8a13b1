// The restore computer: its fee by the partners' health, the recovery that is refused without the
// money, the return home and leaving with cancel.
#include "ui/flow/RestoreComputerMenu.h"

#include <gtest/gtest.h>

#include "FakeTerminalRun.h"
#include "support/MenuFixtures.h"
#include "ui/menu/MenuButtons.h"

namespace {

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

class RestoreComputer : public ::testing::Test {
protected:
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
        for (int frame = 0; frame < 2 && answer == MenuResult::kStay; ++frame) {
            screen.keys.Update();
            answer = menu.Update(1.0f / 60);
        }
        screen.Idle();
        return answer;
    }
    // Chooses the entry and lets the choice play out; the answer of the update after.
    int Choose(int entry) {
        for (int n = 0; n < entry; ++n) {
            Press(MenuButton::kDown);
        }
        Press(MenuButton::kDecide);
        menu.UpdateTransition(1.0f);
        screen.keys.Update();
        return menu.Update(1.0f / 60);
    }

    FakeMenuScreen screen;
    FakeTerminalRun run;
    FakeRestoreRun restore;
    CRestoreComputerMenu menu{screen, run, restore};
};

TEST_F(RestoreComputer, TheFeeCountsEveryStandingAndEveryFallenPartner) {
    struct Case {
        int living, fallen;
        std::uint32_t fee;
    };
    for (const Case& c : {Case{0, 0, 1000}, Case{3, 1, 1800}, Case{0, 2, 2000}}) {
        restore.living = c.living;
        restore.fallen = c.fallen;
        OpenMenu();
        EXPECT_EQ(menu.GetFee(), c.fee) << c.living << " " << c.fallen;
    }
    EXPECT_TRUE(run.panelHidden);
}

TEST_F(RestoreComputer, ARecoveryIsPushedWithTheFeeOrRefusedWithoutTheMoney) {
    restore.living = 3;
    restore.fallen = 1;
    run.progress.head.money = 1799;
    OpenMenu();
    EXPECT_EQ(Choose(CRestoreComputerMenu::kRecover), MenuResult::kStay);
    EXPECT_EQ(menu.GetMessageWindow().GetLine(1), "1800円になります。");
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kStay);
    EXPECT_EQ(menu.GetMessageWindow().GetLine(0), "お金が足りません。");
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_TRUE(restore.recoveries.empty());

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
    Choose(CRestoreComputerMenu::kReturn);
    EXPECT_EQ(Press(MenuButton::kCancel), MenuResult::kCloseAll);
    EXPECT_EQ(restore.returns, 0);
    OpenMenu();
    Choose(CRestoreComputerMenu::kReturn);
    EXPECT_EQ(Press(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_EQ(restore.returns, 1);

    OpenMenu();
    screen.sounds.clear();
    EXPECT_EQ(Press(MenuButton::kCancel), MenuResult::kCloseAll);
    EXPECT_EQ(screen.sounds, std::vector<int>{1});
    menu.Close();
    EXPECT_FALSE(run.panelHidden);
}

}  // namespace
