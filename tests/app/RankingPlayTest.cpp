// The ranking board at the base played through the play driver: talked to, it shows the first
// dungeon's ranking with a finished run in it; decide shows that run on the result screen, whose end
// comes back to its place, and cancel leaves the menus. The pictures go to "ranking-play-pictures/".
#include <gtest/gtest.h>

#include <filesystem>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/route/ResultRecord.h"
#include "map/DungeonMap.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RestingPlayer.h"
#include "ui/flow/ResultSummaryMenu.h"
#include "ui/flow/RouteRankingMenu.h"

namespace {

constexpr int kEndKey = 44;  // button 7
constexpr int kCancelKey = 29;
constexpr int kNorth = 0;

class RankingPlayTest : public BuiltGamePlay {
protected:
    void TearDown() override {
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / "failed.png");
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }
    // The current menu's number at the frame, -1 with none.
    int MenuAt(std::uint32_t frame) {
        EXPECT_TRUE(driver_->RunUntilFrame(frame));
        int type = -1;
        driver_->OnGameThread([&](CGameManager& game) { type = CurrentMenuType(game); });
        return type;
    }
    void Shot(const char* name) { EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / name)); }

    const std::filesystem::path pictures_ = std::filesystem::absolute("ranking-play-pictures");
    RestingPlayer resting_;
    std::unique_ptr<PlayDriver> driver_;
};

TEST_F(RankingPlayTest, TheBoardRanksAFinishedRunAndShowsItOnTheResultScreen) {
    PlayDriver::Options options;
    HoldKey(options, kAttackKey, 300, 3);  // talks to the board
    HoldKey(options, kAttackKey, 360, 3);  // shows the first place
    HoldKey(options, kEndKey, 440, 3);
    HoldKey(options, kCancelKey, 500, 3);
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    ASSERT_TRUE(driver_->RunUntilFrame(250));
    driver_->OnGameThread([](CGameManager& game) {
        ResultRecord record;
        record.route = 0;
        record.outcome = 1;
        record.score = 4321;
        record.playTime = 3725;
        record.player.actorType = 40;
        record.message = "done";
        const RouteTable& routes = game.GetDungeon()->GetRoutes();
        game.GetRouteRankings().Insert(record, routes.Count() - routes.GetBeginId());
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        map.PlaceObject(8, 2, player);
        player.GetStatus().facing = kNorth;
    });
    EXPECT_EQ(MenuAt(340), RouteRankingMenu::kType);
    Shot("ranking.png");
    EXPECT_EQ(MenuAt(420), CResultSummaryMenu::kType);
    Shot("viewed-result.png");
    EXPECT_EQ(MenuAt(480), RouteRankingMenu::kType);
    EXPECT_EQ(MenuAt(540), -1);
    driver_->Shutdown();
}

}  // namespace
