// A whole visit played headless: the base, the first two floors of dungeon 1, suspending, starting
// the program again, resuming, giving up and ending the result screen. The floors are left through the stair menu's and the
// route question's requests (the menus' RequestFlags), as the stairs and the question on the base
// raise them. The pictures of the floors go to "run-pictures/" in the working folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "app/scenes/SceneFactory.h"
#include "dungeon/Dungeon.h"
#include "script/enums/DungeonEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"
#include "support/TempDirectory.h"
#include "ui/flow/ResultSummaryMenu.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kEndKey = 7;  // ends the result screen

// Where the run stands, read on the game thread.
struct RunState {
    int scene = -1;
    int dungeon = -1;
    int floor = -1;
    int phase = -1;
    bool runInProgress = false;
    std::uint32_t loads = 0;
    std::uint32_t illegalLoads = 0;
    const RouteRankings::Ranking* ranking = nullptr;
    ResultRecord best;
    // The floor's party, the player's bag and the turns counted.
    std::size_t partners = 0;
    std::size_t bagItems = 0;
    std::uint32_t turns = 0;
    std::uint16_t floorTurns = 0;
};

class RunVisitTest : public BuiltGamePlay {
protected:
    RunState State(PlayDriver& driver) {
        RunState state;
        driver.OnGameThread([&state](CGameManager& game) {
            state.scene = game.GetTopSceneId();
            state.runInProgress = game.GetProgress().IsRunInProgress();
            if (const RouteRankings::Ranking* ranking = game.GetRouteRankings().Find(0)) {
                state.best = (*ranking)[0];
            }
            if (CDungeon* dungeon = game.GetDungeon()) {
                state.dungeon = dungeon->GetRecord().dungeon_index;
                state.floor = dungeon->GetRecord().floor_index;
                state.phase = dungeon->GetPhase();
                state.loads = dungeon->GetRecord().load_count;
                state.illegalLoads = dungeon->GetRecord().illegal_load_count;
                state.turns = dungeon->GetRecord().turn_count;
                state.floorTurns = dungeon->GetRecord().floor_turns;
                if (const auto* player = dynamic_cast<const CActor*>(dungeon->GetMap()->GetPlayer())) {
                    state.partners = dungeon->GetMap()->GetParty().size();
                    state.bagItems = player->Inventory().Items().size();
                }
            }
        });
        return state;
    }

    // Plays on until the floor of the dungeon is played; false when it is not within 600 frames.
    bool PlayUntilFloor(PlayDriver& driver, int dungeon, int floor) {
        for (int chunk = 0; chunk < 60; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
            const RunState state = State(driver);
            if (state.dungeon == dungeon && state.floor == floor && state.phase == CDungeon::kFloorPlay) {
                return true;
            }
        }
        return false;
    }

    // What the stairs, the menus and the map events ask for, read when the resting player has
    // decided its turn.
    void Request(PlayDriver& driver, std::uint32_t flags, int targetDungeon = -1) {
        driver.OnGameThread([=, this](CGameManager& game) {
            if (targetDungeon >= 0) {
                game.GetProgress().head.dungeon_index = static_cast<std::uint16_t>(targetDungeon);
            }
            game.GetDungeon()->GetMenus()->RequestFlags(flags);
            resting_.Hold(*game.GetVirtualKeys());
        });
    }

    // Waits for the result screen, skips its reveal with the end key and ends it with a second
    // press; false when the screen does not come or does not end within 600 frames.
    bool EndResultScreen(PlayDriver& driver) {
        int step = -1;
        float reveal = 0;
        const auto read = [&] {
            driver.OnGameThread([&](CGameManager& game) {
                MenuManager& menus = game.GetDungeon()->GetMenus()->GetManager();
                const auto* screen = dynamic_cast<const CResultSummaryMenu*>(menus.GetMenu(CResultSummaryMenu::kType));
                step = screen != nullptr && screen->IsActive() ? screen->GetStep() : -1;
                reveal = screen != nullptr ? screen->GetRevealTime() : 0;
            });
        };
        const auto press = [&] {
            driver.OnGameThread([this](CGameManager& game) { resting_.HoldOnly(*game.GetVirtualKeys(), kEndKey); });
            driver.RunUntilFrame(driver.FramesRun() + 2);
            driver.OnGameThread([this](CGameManager&) { resting_.Release(); });
            driver.RunUntilFrame(driver.FramesRun() + 2);
        };
        for (int chunk = 0; chunk < 60 && step != 1; ++chunk) {
            driver.RunUntilFrame(driver.FramesRun() + 10);
            read();
        }
        if (step != 1) {
            return false;
        }
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "result-revealing.png"));
        press();  // the whole screen at once
        read();
        EXPECT_FLOAT_EQ(reveal, CResultSummaryMenu::kRevealSeconds);
        driver.RunUntilFrame(driver.FramesRun() + 10);
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "result.png"));
        press();  // the result ends
        for (int chunk = 0; chunk < 60 && step != -1; ++chunk) {
            driver.RunUntilFrame(driver.FramesRun() + 10);
            read();
        }
        return step == -1;
    }

    static std::vector<std::string> Saves(const PlayDriver& driver) {
        std::vector<std::string> names;
        const std::filesystem::path folder = driver.GameFolder() / "save";
        if (!std::filesystem::exists(folder)) {
            return names;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Where the pictures go: the working folder of the test, not the game's.
    const std::filesystem::path pictures_ = std::filesystem::absolute("run-pictures");
    TempDirectory kept_;
    // Made before the drivers, it outlives their games.
    RestingPlayer resting_;
};

TEST_F(RunVisitTest, BaseFloorsSuspendRestartResumeAndGiveUp) {
    const std::vector<std::string> bothSaves = {"m00.sav", "s00.sav"};
    RunState suspended;
    {
        PlayDriver driver({});
        ASSERT_TRUE(driver.Boot());
        ASSERT_TRUE(PlayUntilFloor(driver, 0, 0));
        EXPECT_EQ(State(driver).scene, CSceneFactory::kDungeonScene);
        EXPECT_EQ(Saves(driver), bothSaves);  // the base's floor begin saved both
        EXPECT_TRUE(State(driver).runInProgress);

        Request(driver, eGameFlags::NextDungeon, kFirstDungeon);  // the route question into dungeon 1
        ASSERT_TRUE(PlayUntilFloor(driver, kFirstDungeon, 0));
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "dungeon1-floor1.png"));
        Request(driver, eGameFlags::NextFloor);  // the stairs
        ASSERT_TRUE(PlayUntilFloor(driver, kFirstDungeon, 1));
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "dungeon1-floor2.png"));

        Request(driver, eGameFlags::Suspend);
        // Suspending saves and closes the program by itself; the turns are counted until the floor ends.
        bool ended = false;
        for (int chunk = 0; chunk < 60 && !ended; ++chunk) {
            ended = !driver.RunUntilFrame(driver.FramesRun() + 10);
            if (!ended) {
                suspended = State(driver);
            }
        }
        EXPECT_TRUE(ended);
        driver.Shutdown();
        EXPECT_EQ(Saves(driver), bothSaves);
        EXPECT_TRUE(driver.MessagesShown().empty());  // no save failed, nothing asked at the close
        driver.KeepFiles(kept_.Path());
    }
    PlayDriver::Options restart;
    restart.filesFrom = kept_.Path();
    PlayDriver driver(restart);
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(PlayUntilFloor(driver, kFirstDungeon, 1));  // resumed on the floor it was suspended on
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "dungeon1-floor2-resumed.png"));
    RunState resumed = State(driver);
    EXPECT_EQ(resumed.loads, 1u);
    EXPECT_EQ(resumed.illegalLoads, 0u);  // it was suspended, not closed mid-run
    EXPECT_TRUE(resumed.runInProgress);   // the resumed floor's begin saved again
    // The same party, belongings and turn counts as when it was suspended.
    EXPECT_GT(suspended.partners, 0u);
    EXPECT_GT(suspended.bagItems, 0u);
    EXPECT_EQ(resumed.partners, suspended.partners);
    EXPECT_EQ(resumed.bagItems, suspended.bagItems);
    EXPECT_EQ(resumed.turns, suspended.turns);
    EXPECT_EQ(resumed.floorTurns, suspended.floorTurns);

    Request(driver, eGameFlags::GiveUp);
    ASSERT_TRUE(EndResultScreen(driver));
    ASSERT_TRUE(PlayUntilFloor(driver, 0, 0));  // back at the base
    const RunState home = State(driver);
    EXPECT_EQ(home.best.route, 0);
    EXPECT_EQ(home.best.outcome, 2);
    EXPECT_EQ(home.best.floors, 2);
    EXPECT_EQ(home.best.loads, 1u);
    EXPECT_EQ(home.best.score, 5000u);
    EXPECT_NE(home.best.message.find("先に進むことをあきらめた"), std::string::npos);
    EXPECT_EQ(Saves(driver), bothSaves);
}

}  // namespace
