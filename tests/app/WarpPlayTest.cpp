// The base's warp service played through the play driver: talked to with a record of the third
// floor of dungeon 1, it asks for that floor, and yes sends the party there, the player and the
// partner raised to the recorded level. The pictures go to "warp-play-pictures/".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/DungeonMap.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "ui/flow/WarpServiceMenu.h"

namespace {

constexpr int kNorth = 0;
// The test puts the player one tile further along y, at (20, 2), facing kNorth, so that the
// counter is straight ahead when the talk key goes down.
constexpr TaPoint kWarpCounter{20, 1};
// Index 0 is the base and 1 the tutorial, so dungeon 1 has index 2.
constexpr int kFirstDungeon = 2;
// Counted from 1 as in the service's message, while floor_index counts from 0: floor 3 is index 2.
constexpr std::uint16_t kRecordedFloor = 3;
constexpr std::uint16_t kRecordedLevel = 8;
// Frame of the first key press. The other presses and the stops are offsets from it, so moving it
// shifts the whole script.
constexpr std::uint32_t kTalk = 300;

class WarpPlayTest : public BuiltGamePlay {
protected:
    void TearDown() override {
        // The driver is still null if a test fails before making it. The picture has to be taken
        // before the reset below.
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / "failed.png");
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }
    static const CWarpServiceMenu* ServiceOf(CGameManager& game) {
        // Null when no menu is open or another kind is on top. The type is compared first because
        // the static_cast checks nothing itself.
        const Menu* menu = game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu();
        return menu != nullptr && menu->GetType() == CWarpServiceMenu::kType
                   ? static_cast<const CWarpServiceMenu*>(menu)
                   : nullptr;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("warp-play-pictures");
    std::unique_ptr<PlayDriver> driver_;
};

TEST_F(WarpPlayTest, TheServiceSendsThePartyToTheRecordedFloorRaisedToItsLevel) {
    std::filesystem::create_directories(pictures_);
    PlayDriver::Options options;
    // Presses fall on frames 300, 340 and 450, and must all be queued before the options are moved
    // into the driver.
    HoldKey(options, kAttackKey, kTalk, 2);        // talks to the counter
    HoldKey(options, kAttackKey, kTalk + 40, 2);   // chooses the warp
    HoldKey(options, kAttackKey, kTalk + 150, 2);  // yes
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    ASSERT_TRUE(driver_->RunUntilFrame(kTalk - 50));
    // Runs at frame 250, ahead of the first press. A failed ASSERT inside leaves only this lambda,
    // and the test body carries on.
    driver_->OnGameThread([&](CGameManager& game) {
        game.GetProgress().warp = WarpRecord{kRecordedFloor, kRecordedLevel, kFirstDungeon};
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        map.PlaceObject(kWarpCounter.x, kWarpCounter.y + 1, player);
        player.GetStatus().facing = kNorth;
        // Starting below level 8 is what makes the level check after the warp prove a raise.
        ASSERT_LT(player.GetStatus().level, kRecordedLevel);
        ASSERT_FALSE(map.GetParty().empty()) << "the first partner walks with the player";
    });
    // Frame 440 lies between choosing the warp (340) and yes (450), while the question is still
    // up.
    ASSERT_TRUE(driver_->RunUntilFrame(kTalk + 140));
    driver_->OnGameThread([&](CGameManager& game) {
        const CWarpServiceMenu* service = ServiceOf(game);
        ASSERT_NE(service, nullptr) << "talking to the counter opens the warp service";
        EXPECT_EQ(std::string(service->GetMessageWindow().GetLine(0)), "3階にワープします。");
    });
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "warp-question.png"));
    // Waits on the game's state instead of a fixed frame, with 900 as the limit. The index alone
    // is not enough: the floor must also be in play before its map and party are read.
    ASSERT_TRUE(RunUntil(
        *driver_,
        [](CGameManager& game) {
            const CDungeon& dungeon = *game.GetDungeon();
            return dungeon.GetRecord().dungeon_index == kFirstDungeon &&
                   dungeon.GetPhase() == CDungeon::kFloorPlay;
        },
        900))
        << "the warp sets out for dungeon 1";
    driver_->OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(game.GetDungeon()->GetRecord().floor_index, kRecordedFloor - 1) << "on the recorded floor";
        const CDungeonMap& map = *game.GetDungeon()->GetMap();
        EXPECT_EQ(static_cast<const CActor*>(map.GetPlayer())->GetStatus().level, kRecordedLevel);
        ASSERT_FALSE(map.GetParty().empty());
        for (const IGameObj* member : map.GetParty()) {
            // At least the recorded level, where the player must match it exactly.
            EXPECT_GE(static_cast<const CActor*>(member)->GetStatus().level, kRecordedLevel);
        }
    });
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "warped.png"));
    driver_->Shutdown();
}

}  // namespace
