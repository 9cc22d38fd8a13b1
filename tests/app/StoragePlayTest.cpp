// The base's warehouse and buying counter played through the play driver: a sword is deposited,
// withdrawn again, then sold at the counter. The pictures go to "storage-play-pictures/".
#include <gtest/gtest.h>

#include <filesystem>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "script/enums/ItemEnums.h"
#include "support/KeptDriverPlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "ui/flow/StorageMenu.h"
#include "ui/flow/StorageServiceMenu.h"

namespace {

constexpr int kDownKey = 125;
constexpr int kCancelKey = 29;
// The two x values are cells in the same wall row; the player stands one row below it, so the
// warehouse is used from cell (26, 2) and the counter from (22, 2).
constexpr int kWarehouseX = 26;
constexpr int kCounterX = 22;
constexpr int kWallY = 1;

class StoragePlayTest : public KeptDriverPlay {
protected:
    StoragePlayTest() : KeptDriverPlay("storage-play-pictures") {}
    struct Counts {
        std::size_t bag = 0;
        std::size_t stored = 0;
        std::uint32_t wallet = 0;
        int menu = -1;
    };
    // The player's bag, the warehouse's entries, the wallet and the current menu (-1 none).
    Counts CountsAt(std::uint32_t frame) {
        // A run that falls short is recorded as a failure, but the read below still happens. The
        // test asks for rising frames, since each read shows the game where the run has stopped.
        EXPECT_TRUE(driver_->RunUntilFrame(frame));
        Counts counts;
        // The lambda fills the local by reference, so the counts are only valid because the call
        // has finished its work before the return.
        driver_->OnGameThread([&](CGameManager& game) {
            CDungeon& dungeon = *game.GetDungeon();
            counts.bag = static_cast<CActor*>(dungeon.GetMap()->GetPlayer())->Inventory().Items().size();
            counts.stored = GetStorageItemManager()->Entries().size();
            counts.wallet = game.GetProgress().head.money;
            counts.menu = OpenMenuType(game);
        });
        return counts;
    }
    void FaceWallAt(int x) {
        driver_->OnGameThread([x](CGameManager& game) { StandFacingNorth(game, x, kWallY + 1); });
    }
    // Talks to the warehouse, takes its choice after `down` presses and runs the command on the
    // first row.
    static void AddWarehouseKeys(PlayDriver::Options& options, std::uint32_t from, int down) {
        HoldKey(options, kAttackKey, from, 2);
        for (int n = 0; n < down; ++n) {
            // Presses start six frames apart, so the gap before the choice at from + 40 has room
            // for three; a fourth would start at from + 38 and run into it.
            HoldKey(options, kDownKey, from + 20 + 6 * static_cast<std::uint32_t>(n), 2);
        }
        HoldKey(options, kAttackKey, from + 40, 2);   // the choice
        HoldKey(options, kAttackKey, from + 130, 2);  // the row's command list
        HoldKey(options, kAttackKey, from + 150, 2);  // its command
        // One cancel leaves the storage menu altogether: with from = 300 it falls at 470, and no
        // menu is open at 500.
        HoldKey(options, kCancelKey, from + 170, 2);
    }
};

TEST_F(StoragePlayTest, ASwordIsDepositedWithdrawnAndSoldAtTheCounter) {
    std::filesystem::create_directories(pictures_);
    PlayDriver::Options options;
    AddWarehouseKeys(options, 300, 0);
    // The same cells and timing shifted by 220 frames; the one down press, at 540, moves from the
    // deposit choice to the withdrawal.
    AddWarehouseKeys(options, 520, 1);
    HoldKey(options, kAttackKey, 740, 2);  // talks to the counter
    HoldKey(options, kAttackKey, 780, 2);  // the sword's command list
    HoldKey(options, kAttackKey, 800, 2);  // sells it
    HoldKey(options, kCancelKey, 830, 2);
    // The options are moved into the driver, so every key must be scheduled before this line.
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    ASSERT_TRUE(driver_->RunUntilFrame(250));
    // Set up at frame 250, ahead of the first key at 300. With both stores emptied, the sword is
    // the sole entry, so the first row is the sword on every page.
    driver_->OnGameThread([](CGameManager& game) {
        game.GetProgress().head.money = 1000;
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        player.Inventory().Clear();
        GetStorageItemManager()->Clear();
        // A failed assertion here leaves only the lambda; the test body carries on.
        ASSERT_NE(player.Inventory().AddNewItem(0, eItemCategory::Weapon), nullptr);
    });
    FaceWallAt(kWarehouseX);

    EXPECT_EQ(CountsAt(320).menu, CStorageServiceMenu::kType);
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "warehouse-choice.png"));
    EXPECT_EQ(CountsAt(420).menu, StorageMenu::kType);
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "bag-page.png"));
    EXPECT_EQ(CountsAt(440).menu, StorageMenu::kType);
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "command-list.png"));
    // Read between the command at 450 and the cancel at 470, so the deposit is seen with the menu
    // still up.
    const Counts deposited = CountsAt(465);
    EXPECT_EQ(deposited.bag, 0u);
    EXPECT_EQ(deposited.stored, 1u);
    EXPECT_EQ(CountsAt(500).menu, -1);

    EXPECT_EQ(CountsAt(640).menu, StorageMenu::kType);
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "warehouse-page.png"));
    const Counts withdrawn = CountsAt(685);
    EXPECT_EQ(withdrawn.bag, 1u);
    EXPECT_EQ(withdrawn.stored, 0u);
    EXPECT_EQ(CountsAt(720).menu, -1);

    // Moved at frame 720, after the warehouse menu has closed and before the talk key at 740.
    FaceWallAt(kCounterX);
    EXPECT_EQ(CountsAt(770).menu, StorageMenu::kType);
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "buying-counter.png"));
    const Counts sold = CountsAt(820);
    EXPECT_EQ(sold.bag, 0u);
    // Compared with the 1000 set at the start, so the check does not depend on the sword's price.
    EXPECT_GT(sold.wallet, 1000u);
    EXPECT_EQ(CountsAt(860).menu, -1);
    driver_->Shutdown();
}

}  // namespace
