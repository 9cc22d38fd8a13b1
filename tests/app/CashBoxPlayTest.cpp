// The offering box at the base played through the play driver: talked to, it takes 300 from the
// wallet into its balance, and on a second visit gives them back. The pictures go to
// "cash-box-play-pictures/".
#include <gtest/gtest.h>

#include <filesystem>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/DungeonMap.h"
#include "support/KeptDriverPlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "ui/flow/CashBoxMenu.h"

namespace {

constexpr int kUpKey = 120;
constexpr int kDownKey = 125;
constexpr int kCancelKey = 29;
constexpr int kBoxX = 24;
constexpr int kBoxY = 1;

class CashBoxPlayTest : public KeptDriverPlay {
protected:
    CashBoxPlayTest() : KeptDriverPlay("cash-box-play-pictures") {}
    struct Money {
        std::uint32_t wallet = 0;
        std::uint32_t box = 0;
        int menu = -1;
    };
    // The wallet, the box's balance and the current menu (-1 none) at the frame.
    Money MoneyAt(std::uint32_t frame) {
        EXPECT_TRUE(driver_->RunUntilFrame(frame));
        Money money;
        driver_->OnGameThread([&](CGameManager& game) {
            money.wallet = game.GetProgress().head.money;
            money.box = game.GetProgress().head.deposit;
            money.menu = OpenMenuType(game);
        });
        return money;
    }
    // Talks to the box, decides the choice (after `down` presses) and enters 300 from `from` on.
    static void AddVisitKeys(PlayDriver::Options& options, std::uint32_t from, int down) {
        HoldKey(options, kAttackKey, from, 2);  // talks to the box
        for (int n = 0; n < down; ++n) {
            HoldKey(options, kDownKey, from + 20, 2);
        }
        HoldKey(options, kAttackKey, from + 30, 2);  // the choice
        HoldKey(options, kLeftKey, from + 100, 2);   // the tens
        HoldKey(options, kLeftKey, from + 110, 2);   // the hundreds
        for (std::uint32_t n = 0; n < 3; ++n) {
            HoldKey(options, kUpKey, from + 120 + 10 * n, 2);
        }
        HoldKey(options, kAttackKey, from + 170, 2);  // moves the 300
        HoldKey(options, kCancelKey, from + 190, 2);
    }
};

TEST_F(CashBoxPlayTest, TheBoxTakesThreeHundredAndGivesThemBack) {
    std::filesystem::create_directories(pictures_);
    PlayDriver::Options options;
    AddVisitKeys(options, 300, 0);
    AddVisitKeys(options, 520, 1);
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    ASSERT_TRUE(driver_->RunUntilFrame(250));
    driver_->OnGameThread([](CGameManager& game) {
        game.GetProgress().head.money = 1000;
        game.GetProgress().head.deposit = 0;
        StandFacingNorth(game, kBoxX, kBoxY + 1);
    });
    EXPECT_EQ(MoneyAt(320).menu, CashBoxMenu::kType);
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "choice.png"));
    const Money entered = MoneyAt(465);
    EXPECT_EQ(entered.menu, CashBoxMenu::kType);
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "entry.png"));
    const Money deposited = MoneyAt(485);
    EXPECT_EQ(deposited.wallet, 700u);
    EXPECT_EQ(deposited.box, 300u);
    EXPECT_EQ(MoneyAt(510).menu, -1);
    const Money withdrawn = MoneyAt(705);
    EXPECT_EQ(withdrawn.wallet, 1000u);
    EXPECT_EQ(withdrawn.box, 0u);
    EXPECT_EQ(MoneyAt(730).menu, -1);
    driver_->Shutdown();
}

}  // namespace
