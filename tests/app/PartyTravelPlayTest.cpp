// The party's belongings travel with the run, played headless from the base: a sword worn and a
// food carried leave the base by its stairs and arrive on the first dungeon's new player; giving the
// run up there shows the result screen, and the route's death penalty leaves the player at the base
// with nothing. The pictures go to "travel-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/FreshThreadManager.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"
#include "ui/flow/ResultSummaryMenu.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kRightKey = 123;
constexpr int kDecideKey = 43;
constexpr int kEast = 2;
constexpr int kEndButton = 7;
// Frame on which the scripted right key goes down. The test places the player 20 frames earlier,
// at frame 180, so the base must already be in play before then.
constexpr std::uint32_t kStairsFrom = 200;
constexpr TaPoint kBesideStairs{25, 16};

// The names of the save files the game wrote, in order.
std::vector<std::string> SaveFiles(const PlayDriver& driver) {
    // Keeps only the file names, so the subfolder a save lies in does not matter. A missing save
    // folder gives an empty list.
    std::vector<std::string> names;
    const std::filesystem::path folder = driver.GameFolder() / "save";
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename().string());
            }
        }
    }
    // Directory iteration has no defined order, and the caller compares against an exact list.
    std::sort(names.begin(), names.end());
    return names;
}

// Needs a dungeon with a map and a player, which holds once Plays has returned true. Fetch the
// player afresh after each change of dungeon, since the arrival brings a new actor.
CActor& PlayerOf(CGameManager& game) {
    return *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
}

// The test body runs outside the game's thread, so it reads and changes game state only inside
// OnGameThread callbacks and copies results out through captured locals.
class PartyTravelPlayTest : public FreshThreadManager {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so nothing boots without the
        // game directory.
        if (std::getenv("FESTA_GAME_DIR") == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
    }

    // Queues a press and its release: from 200 with 10 frames gives down at 200 and up at 210.
    static void Hold(PlayDriver::Options& options, int key, std::uint32_t from, std::uint32_t frames) {
        options.keys.push_back({from, key, true});
        options.keys.push_back({from + frames, key, false});
    }
    // Advances ten frames at a time and tests the condition after each step, so a state lasting
    // less than ten frames can be missed. False means either that the driver stopped or that the
    // frame budget ran out.
    static bool RunUntil(PlayDriver& driver, const std::function<bool(CGameManager&)>& check,
                         std::uint32_t frames) {
        const std::uint32_t until = driver.FramesRun() + frames;
        while (driver.FramesRun() < until) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
            bool held = false;
            // The null test comes first, so every check passed in may use the dungeon without
            // testing it again.
            driver.OnGameThread([&](CGameManager& game) { held = game.GetDungeon() != nullptr && check(game); });
            if (held) {
                return true;
            }
        }
        return false;
    }
    static bool Plays(CGameManager& game, int dungeonIndex) {
        const CDungeon& dungeon = *game.GetDungeon();
        return dungeon.GetRecord().dungeon_index == dungeonIndex && dungeon.GetPhase() == CDungeon::kFloorPlay &&
               dungeon.GetMap()->GetPlayer() != nullptr;
    }
    // A menu that is absent, of another type or inactive gives null, so callers need only one
    // test.
    static const CResultSummaryMenu* ResultScreen(CGameManager& game) {
        const Menu* menu = game.GetDungeon()->GetMenus()->GetManager().GetMenu(CResultSummaryMenu::kType);
        const auto* screen = dynamic_cast<const CResultSummaryMenu*>(menu);
        return screen != nullptr && screen->IsActive() ? screen : nullptr;
    }
    // One press of the button through the resting player's device.
    void Press(PlayDriver& driver, int button) {
        driver.OnGameThread([&](CGameManager& game) { resting_.HoldOnly(*game.GetVirtualKeys(), button); });
        // Two frames with the button down, then two with it up, keep successive calls apart as
        // separate presses.
        driver.RunUntilFrame(driver.FramesRun() + 2);
        driver.OnGameThread([&](CGameManager&) { resting_.Release(); });
        driver.RunUntilFrame(driver.FramesRun() + 2);
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("travel-pictures");
    RestingPlayer resting_;
};

TEST_F(PartyTravelPlayTest, BelongingsLeaveTheBaseArriveInTheDungeonAndAreLostWithTheGivenUpRun) {
    PlayDriver::Options options;
    options.timeoutSeconds = 600;
    // Right is down from frame 200 to 210 and decide from 320 to 323. Both must be queued here,
    // because the options are moved into the driver below.
    Hold(options, kRightKey, kStairsFrom, 10);
    Hold(options, kDecideKey, kStairsFrom + 120, 3);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(RunUntil(driver, [](CGameManager& game) { return Plays(game, 0); }, 600));
    // Fails early if the base came up too late, as the scripted keys could then fire before the
    // player is placed.
    ASSERT_LT(driver.FramesRun(), kStairsFrom - 20);
    ASSERT_TRUE(driver.RunUntilFrame(kStairsFrom - 20));

    // The player carries a worn sword and a food to the stairs.
    IItemImpl* sword = nullptr;
    IItemImpl* food = nullptr;
    driver.OnGameThread([&](CGameManager& game) {
        CActor& player = PlayerOf(game);
        sword = player.AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 1));
        food = player.AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0));
        player.EquipWeapon(sword, true);
        // Putting the player next to the stairs, facing east, leaves the single right key press to
        // do the rest of the way.
        game.GetDungeon()->GetMap()->PlaceObject(kBesideStairs.x, kBesideStairs.y, player);
        player.GetStatus().facing = kEast;
    });
    // Checked outside the callback because a fatal assertion returns only from the function it
    // stands in, which there would be the lambda.
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(food, nullptr);
    ASSERT_TRUE(RunUntil(driver, [](CGameManager& game) { return Plays(game, kFirstDungeon); }, 900));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "arrived-with-belongings.png"));
    EXPECT_EQ(SaveFiles(driver), (std::vector<std::string>{"m00.sav", "s00.sav"}));

    driver.OnGameThread([&](CGameManager& game) {
        const CActor& player = PlayerOf(game);
        // Compares pointers, so the very item created at the base must arrive; an equal copy would
        // fail.
        EXPECT_EQ(player.Weapon(), sword) << "the sword is worn on the dungeon's new player";
        EXPECT_TRUE(player.Inventory().HasItem(eItemCategory::Food, 0, false, -1));
        EXPECT_EQ(player.GetStatus().hitPoints, player.GetStatus().maxHitPoints);
        // The item must also point back to the new actor, not to the one that left the base.
        EXPECT_EQ(sword->OwnerActor(), &player);
    });

    // Giving up: the result screen, ended with its key.
    driver.OnGameThread([&](CGameManager& game) {
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::GiveUp);
        resting_.Hold(*game.GetVirtualKeys());
    });
    // The flag is only a request, so the screen is awaited over later frames, up to its step 1,
    // before any button is pressed.
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return ResultScreen(game) != nullptr && ResultScreen(game)->GetStep() == 1; },
        600));
    Press(driver, kEndButton);  // everything shown at once
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "given-up-result.png"));
    // Starts at a value other than the expected 2, so the check cannot pass unless the callback
    // has stored the result.
    int outcome = -1;
    driver.OnGameThread([&](CGameManager& game) { outcome = game.GetDungeon()->GetLastResult().outcome; });
    EXPECT_EQ(outcome, 2);
    Press(driver, kEndButton);  // the result ends

    ASSERT_TRUE(RunUntil(driver, [](CGameManager& game) { return Plays(game, 0); }, 900));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "home-with-nothing.png"));
    driver.OnGameThread([](CGameManager& game) {
        const CActor& player = PlayerOf(game);
        EXPECT_TRUE(player.Inventory().Items().empty()) << "the route's death penalty took everything";
        EXPECT_EQ(player.Weapon(), nullptr);
        EXPECT_EQ(game.GetProgress().head.money, 0u);
    });
}

}  // namespace
