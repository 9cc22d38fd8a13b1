// The equipment service counters at the base played through the play driver: the strengthening
// counter, talked to, lists the bag's weapons; two are marked, the fee for both is asked and paid,
// and both are strengthened. The pictures go to "service-play-pictures/".
#include <gtest/gtest.h>

#include <filesystem>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "ui/flow/EquipmentService.h"
#include "ui/flow/ServiceMenu.h"

namespace {

// The whole key sequence is scheduled by frame before the game boots, and the test then advances
// the driver to frames that lie between the presses. At each stop a callback on the game thread
// either prepares the bag, wallet and player or checks the menu and progress. The setup has to be
// finished before the first press at frame 300. The weapon pointers collected there are read again
// after payment.
constexpr int kDownKey = 125;
constexpr int kMenuKey = 30;
constexpr int kNorth = 0;
constexpr TaPoint kStrengtheningCounter{10, 1};
constexpr std::uint32_t kTalk = 300;

class ServicePlayTest : public BuiltGamePlay {
protected:
    // The failure picture needs a live driver, so it is taken before the reset, and the driver is
    // destroyed before the base fixture tears down. The driver is still null if the test failed
    // before creating it.
    void TearDown() override {
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / "failed.png");
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }
    // Returns null when the menus are closed, when there is no current menu or when another type
    // is current. The type check is what makes the downcast valid.
    const CServiceMenu* CounterOf(CGameManager& game) {
        DungeonMenus& menus = *game.GetDungeon()->GetMenus();
        const Menu* menu = menus.GetManager().GetCurrentMenu();
        return menus.IsOpen() && menu != nullptr && menu->GetType() == CServiceMenu::kType
                   ? static_cast<const CServiceMenu*>(menu)
                   : nullptr;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("service-play-pictures");
    std::unique_ptr<PlayDriver> driver_;
};

TEST_F(ServicePlayTest, TheCounterStrengthensTwoMarkedWeaponsForOneFee) {
    std::filesystem::create_directories(pictures_);
    PlayDriver::Options options;
    HoldKey(options, kAttackKey, kTalk, 2);     // talks to the counter
    HoldKey(options, kMenuKey, kTalk + 30, 2);  // marks the first weapon
    HoldKey(options, kDownKey, kTalk + 40, 2);
    HoldKey(options, kMenuKey, kTalk + 50, 2);     // marks the second
    HoldKey(options, kAttackKey, kTalk + 70, 2);   // the fee for both
    HoldKey(options, kAttackKey, kTalk + 100, 2);  // yes
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    // Stops at frame 250, leaving 50 frames between the setup and the talk key.
    ASSERT_TRUE(driver_->RunUntilFrame(kTalk - 50));
    std::vector<CEquipmentImpl*> weapons;
    driver_->OnGameThread([&](CGameManager& game) {
        game.GetProgress().head.money = 100000;
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        // An emptied bag leaves just the two weapons created below, so the cursor presses mark
        // those.
        while (!player.Inventory().Items().empty()) {
            GetDungeonItemManager()->RemoveItem(player.Inventory().Items().back(), false);
        }
        for (int n = 0; n < 2; ++n) {
            IItemImpl* weapon =
                GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, eWeaponType::MagicBroom);
            ASSERT_NE(weapon, nullptr);
            weapon->Identify();
            player.Inventory().AddItem(weapon);
            weapons.push_back(dynamic_cast<CEquipmentImpl*>(weapon));
            // Starting from zero lets the final check above zero show that the service raised the
            // value.
            weapons.back()->SetCorrection(0);
        }
        // The player stands at (10, 2) and faces north towards the counter at (10, 1).
        map.PlaceObject(kStrengtheningCounter.x, kStrengtheningCounter.y + 1, player);
        player.GetStatus().facing = kNorth;
    });
    // A failed ASSERT inside the callback leaves only the callback, so the count is checked again
    // here to stop the test.
    ASSERT_EQ(weapons.size(), 2u);
    // Frame 385 falls between the fee request at 370 and the yes at 400.
    ASSERT_TRUE(driver_->RunUntilFrame(kTalk + 85));
    driver_->OnGameThread([&](CGameManager& game) {
        const CServiceMenu* counter = CounterOf(game);
        ASSERT_NE(counter, nullptr) << "the counter's service menu";
        EXPECT_EQ(counter->GetService(), EquipmentService::kStrengthen);
        EXPECT_EQ(counter->GetStep(), CServiceMenu::kAskingFee);
        EXPECT_EQ(counter->GetChosen().size(), 2u);
        EXPECT_EQ(std::string(counter->GetMessageWindow().GetLine(1)), "2400円になります。");
    });
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "fee.png"));
    ASSERT_TRUE(driver_->RunUntilFrame(kTalk + 130));
    driver_->OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(CounterOf(game), nullptr) << "a paid service closes the menus";
        // 100000 less the single 2400 fee leaves 97600.
        EXPECT_EQ(game.GetProgress().head.money, 100000u - 2400u);
        EXPECT_EQ(game.GetProgress().head.levelup_item_payment, 2400u);
        for (const CEquipmentImpl* weapon : weapons) {
            EXPECT_GT(weapon->Correction(), 0);
        }
    });
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "strengthened.png"));
    driver_->Shutdown();
}

}  // namespace
