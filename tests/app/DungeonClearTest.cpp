// Dungeon 1 cleared in the live game: the run goes down floor by floor to the boss floor, where the
// general is struck down by the player's attack button and drops the staircase he carried; the
// player steps onto it, the stair menu's decision on the route's last floor clears the dungeon, the
// clear's result screen is ended with its key, and the run is back at the base with its belongings,
// the clear prize in storage, the route marked cleared and the clear in the ranking and the player's
// record; all but the ranking (kept in memory only) are found again after a restart. The pictures go to
// "clear-pictures/" in the working folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "dungeon/DungeonResources.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "rules/behavior/PlayerController.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RestingPlayer.h"
#include "support/TempDirectory.h"
#include "support/Utf8.h"
#include "ui/flow/StairMenu.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kBossFloor = 5;  // the route's last floor
constexpr int kSoloCave = 5;
constexpr int kSoloCaveRoute = 3;  // its route record
constexpr int kSoloCaveLastFloor = 2;
constexpr int kEndButton = 7;  // ends the result screen
constexpr int kEast = 2;
constexpr int kClearedOutcome = 1;
constexpr int kSturdyPlayer = 900;  // hit points

CDungeon& VisitOf(CGameManager& game) {
    return *game.GetDungeon();
}
CActor& PlayerOf(CGameManager& game) {
    return *static_cast<CActor*>(VisitOf(game).GetMap()->GetPlayer());
}
bool PlaysFloor(CGameManager& game, int dungeonIndex, int floorIndex) {
    const CDungeon& visit = VisitOf(game);
    return visit.GetRecord().dungeon_index == dungeonIndex && visit.GetRecord().floor_index == floorIndex &&
           visit.GetPhase() == CDungeon::kFloorPlay && visit.GetMap()->GetPlayer() != nullptr;
}

// The floor's boss, the first of its boss list; null when it has none.
CActor* BossOf(CGameManager& game) {
    CDungeonMap& map = *VisitOf(game).GetMap();
    if (map.BossHandles().empty()) {
        return nullptr;
    }
    IGameObj* boss = VisitOf(game).GetObjects()->FindObject(static_cast<int>(map.BossHandles().front()));
    return boss != nullptr && boss->GetObjType() == static_cast<int>(eGameObjType::Actor)
               ? static_cast<CActor*>(boss)
               : nullptr;
}

void MakeSturdy(CActor& player) {
    player.SetBaseMaxHitpoint(kSturdyPlayer);
    player.RecalcMaxHitpoint();
    player.SetHitpoint(kSturdyPlayer);
}

// The foe set on the cell the player faces with one hit point left, and the player made sturdy enough
// that no blow of the foe's ends it.
void FaceOneBlowFoe(CGameManager& game, CActor& foe, TaPoint cell) {
    VisitOf(game).GetMap()->PlaceObject(cell.x, cell.y, foe);
    foe.GetStatus().hitPoints = 1;
    MakeSturdy(PlayerOf(game));
}

// The cell of the staircase lying on the floor, (−1, −1) when none lies there.
TaPoint StaircaseCell(CGameManager& game) {
    for (IGameObj* object : VisitOf(game).GetObjects()->GetObjects(eGameObjType::Item)) {
        const IItemImpl* content = static_cast<CItem*>(object)->Content();
        if (content != nullptr && content->Category() == eItemCategory::Stair &&
            object->GetCellPosition().x >= 0) {
            return object->GetCellPosition();
        }
    }
    return {-1, -1};
}

class DungeonClearTest : public BuiltGamePlay {
protected:
    // The request the stairs or the route question raise, read once the resting player has decided.
    void Request(PlayDriver& driver, std::uint32_t flags, int targetDungeon = -1) {
        driver.OnGameThread([=, this](CGameManager& game) {
            if (targetDungeon >= 0) {
                game.GetProgress().head.dungeon_index = static_cast<std::uint16_t>(targetDungeon);
            }
            VisitOf(game).GetMenus()->RequestFlags(flags);
            resting_.Hold(*game.GetVirtualKeys());
        });
    }
    bool PlayUntilFloor(PlayDriver& driver, int dungeonIndex, int floorIndex) {
        return RunUntil(
            driver, [=](CGameManager& game) { return PlaysFloor(game, dungeonIndex, floorIndex); }, 900);
    }
    // Every button let go, then the one held for a few frames and let go again.
    void Press(PlayDriver& driver, int button, std::uint32_t frames = 3) {
        driver.OnGameThread([this](CGameManager&) { resting_.Release(); });
        driver.RunUntilFrame(driver.FramesRun() + 3);
        driver.OnGameThread(
            [this, button](CGameManager& game) { resting_.HoldOnly(*game.GetVirtualKeys(), button); });
        driver.RunUntilFrame(driver.FramesRun() + frames);
        driver.OnGameThread([this](CGameManager&) { resting_.Release(); });
        driver.RunUntilFrame(driver.FramesRun() + 3);
    }

    // The first clear of dungeon 1 as the progress record and the storage hold it.
    static void ExpectTheClearSaved(PlayDriver& driver) {
        driver.OnGameThread([](CGameManager& game) {
            EXPECT_TRUE(GetStorageItemManager()->HasItem(eItemCategory::Weapon, 1, false))
                << "the first clear's prize";
            EXPECT_TRUE(game.GetProgress().IsGlobalFlagSet(eGF::route_01_clear))
                << "the boss floor's epilogue";
            EXPECT_EQ(game.GetProgress().GetCurrentPlayerRecord().clear_count, 1u);
        });
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("clear-pictures");
    TempDirectory kept_;
    // Made before the driver, it outlives the game.
    RestingPlayer resting_;
};

TEST_F(DungeonClearTest, TheBossDropsTheStaircaseWhoseLastFloorClearsTheDungeonAndTheRunComesHome) {
    PlayDriver driver({});
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(PlayUntilFloor(driver, 0, 0));
    Request(driver, eGameFlags::NextDungeon, kFirstDungeon);  // the base's question into dungeon 1
    for (int floor = 0; floor < kBossFloor; ++floor) {
        ASSERT_TRUE(PlayUntilFloor(driver, kFirstDungeon, floor)) << "floor " << floor + 1;
        // The resting player never fights back: the floor's foes are taken off before the stairs.
        driver.OnGameThread([](CGameManager& game) { RemoveAllButTheParty(*VisitOf(game).GetMap()); });
        Request(driver, eGameFlags::NextFloor);  // the floor's stairs
    }
    ASSERT_TRUE(PlayUntilFloor(driver, kFirstDungeon, kBossFloor));

    // The boss floor: the general is its boss, carrying the staircase; no other staircase lies there.
    TaPoint bossCell{-1, -1};
    driver.OnGameThread([&bossCell](CGameManager& game) {
        CActor* boss = BossOf(game);
        ASSERT_NE(boss, nullptr) << "the boss floor's init places its boss";
        EXPECT_EQ(boss->GetStatus().type, eActorType::BossBressel);
        EXPECT_EQ(boss->GetStatus().category, eActorCategory::Boss);
        EXPECT_TRUE(boss->Inventory().HasItem(eItemCategory::Stair, eStairType::MagicSquare, false, -1));
        EXPECT_EQ(StaircaseCell(game).x, -1) << "the boss floor's only staircase is the boss's";
        // The test's own odds: one blow fells him and his blows cannot end the player (a level-1
        // player against him dies at his first); the fall and all after it are the game's.
        bossCell = FaceFreeCellsEast(game, 2);  // the boss, and a cell beyond
        if (bossCell.x >= 0) {
            FaceOneBlowFoe(game, *boss, bossCell);
        }
    });
    ASSERT_GE(bossCell.x, 0) << "no three free cells in a row in the player's room";
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 5));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "boss-beside-the-player.png"));

    bool felled = false;
    for (int blow = 0; blow < 12 && !felled; ++blow) {
        Press(driver, CPlayerController::Attack);
        felled = RunUntil(
            driver,
            [](CGameManager& game) {
                return BossOf(game) == nullptr || BossOf(game)->GetStatus().hitPoints == 0;
            },
            60);
    }
    ASSERT_TRUE(felled) << "the player's blows fell the boss";
    TaPoint stairs{-1, -1};
    // The fall settles within the bound however fast the frames are drawn: some of the steps it waits
    // on run on the wall clock, not the stepped one, so that faster drawing lengthens it in frames.
    ASSERT_TRUE(RunUntil(
        driver,
        [&stairs](CGameManager& game) {
            stairs = StaircaseCell(game);
            const CActor* boss = BossOf(game);
            return stairs.x >= 0 && (boss == nullptr || boss->GetCellPosition() != stairs);
        },
        6000))
        << "the boss's staircase falls where he fell";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "boss-felled-staircase-dropped.png"));

    // The player walks onto the staircase; its menu's first choice goes on.
    driver.OnGameThread([stairs](CGameManager& game) {
        CDungeonMap& map = *VisitOf(game).GetMap();
        CActor& player = PlayerOf(game);
        const TaPoint west{stairs.x - 1, stairs.y};
        if (player.GetCellPosition() != west && IsFreeFloor(map, west.x, west.y)) {
            map.PlaceObject(west.x, west.y, player);  // the staircase fell beside the boss's cell
        }
        player.GetStatus().facing = kEast;
    });
    Press(driver, CPlayerController::Right, 8);
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return CurrentMenuType(game) == StairMenu::kType; }, 300))
        << "stepping onto the staircase opens the stair menu";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "stair-menu-on-the-boss-floor.png"));
    Press(driver, CPlayerController::Attack);  // decide: the next floor, past the route's last

    // The clear's result screen: the route's picture alone for two seconds, then its reveal skipped
    // and ended.
    ASSERT_TRUE(RunUntil(
        driver,
        [](CGameManager& game) {
            const DungeonResources* resources = VisitOf(game).GetResources();
            return ResultScreenStep(game) == 0 &&
                   resources->GetSlot(DungeonResources::kResultPictureSlot) != nullptr;
        },
        900))
        << "the clear takes its route's picture";
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 60));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "clear-picture.png"));
    driver.OnGameThread([](CGameManager& game) {
        EXPECT_EQ(ResultScreenStep(game), 0) << "a second in, only the picture shows";
        EXPECT_EQ(VisitOf(game).GetResources()->GetSlot(DungeonResources::kResultPictureSlot)->GetId(), 28u);
    });
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return ResultScreenStep(game) == 1; }, 900));
    Press(driver, kEndButton, 2);
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "clear-result.png"));
    Press(driver, kEndButton, 2);
    ASSERT_TRUE(PlayUntilFloor(driver, 0, 0)) << "back at the base";
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "home-after-the-clear.png"));

    const std::vector<std::string> backlog = driver.BacklogLines();
    const bool prizeLine = std::any_of(backlog.begin(), backlog.end(), [](const std::string& line) {
        return line.find(Utf8(u8"ダンジョンクリアの景品を倉庫へ送りました")) != std::string::npos;
    });
    EXPECT_TRUE(prizeLine) << "the base tells of the prize sent to storage";
    driver.OnGameThread([](CGameManager& game) {
        EXPECT_TRUE(
            PlayerOf(game).Inventory().HasItem(eItemCategory::Card, eCardType::BookOfLight, false, -1))
            << "the starting kit's card comes home with a cleared run";
    });
    ExpectTheClearSaved(driver);
    driver.OnGameThread([](CGameManager& game) {
        const RouteRankings::Ranking* ranking = game.GetRouteRankings().Find(0);
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ((*ranking)[0].outcome, kClearedOutcome);
        EXPECT_EQ((*ranking)[0].floors, kBossFloor + 1);
        EXPECT_NE((*ranking)[0].message.find("迷宮を踏破した"), std::string::npos);
    });

    // The base's floor begin saved the progress: a new start of the program finds it again, while
    // the rankings, kept in memory only, begin empty.
    driver.Shutdown();
    driver.KeepFiles(kept_.Path());
    PlayDriver::Options restart;
    restart.filesFrom = kept_.Path();
    PlayDriver again(restart);
    ASSERT_TRUE(again.Boot());
    ASSERT_TRUE(PlayUntilFloor(again, 0, 0));
    ExpectTheClearSaved(again);
    again.OnGameThread([](CGameManager& game) {
        const RouteRankings::Ranking* ranking = game.GetRouteRankings().Find(0);
        EXPECT_TRUE(ranking == nullptr || (*ranking)[0].route == -1);
    });
}

// The solo route's last floor has no staircase but a goal: the turn its guardian falls, the floor
// script's goal test clears the route, and the clear's result screen follows.
TEST_F(DungeonClearTest, TheSoloCavesGuardianBeatenReachesTheLastFloorsGoalAndClearsTheRoute) {
    PlayDriver driver({});
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(PlayUntilFloor(driver, 0, 0));
    Request(driver, eGameFlags::NextDungeon, kSoloCave);
    for (int floor = 0; floor < kSoloCaveLastFloor; ++floor) {
        ASSERT_TRUE(PlayUntilFloor(driver, kSoloCave, floor)) << "floor " << floor + 1;
        Request(driver, eGameFlags::NextFloor);
    }
    ASSERT_TRUE(PlayUntilFloor(driver, kSoloCave, kSoloCaveLastFloor));

    TaPoint guardianCell{-1, -1};
    driver.OnGameThread([&guardianCell](CGameManager& game) {
        EXPECT_EQ(StaircaseCell(game).x, -1) << "the last floor has no staircase";
        CActor* guardian = BossOf(game);
        ASSERT_NE(guardian, nullptr) << "the last floor's init places its guardian";
        guardianCell = FaceFreeCellsEast(game);
        if (guardianCell.x >= 0) {
            FaceOneBlowFoe(game, *guardian, guardianCell);
        }
    });
    ASSERT_GE(guardianCell.x, 0) << "no free cell beside the player";
    bool cleared = false;
    for (int blow = 0; blow < 12 && !cleared; ++blow) {
        Press(driver, CPlayerController::Attack);
        cleared = RunUntil(
            driver, [](CGameManager& game) { return ResultScreenStep(game) >= 0; }, 120);
    }
    ASSERT_TRUE(cleared) << "the guardian's fall ends the floor with the clear's result screen";
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return ResultScreenStep(game) == 1; }, 900));
    Press(driver, kEndButton, 2);  // the reveal skipped
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "solo-cave-goal-reached.png"));
    driver.OnGameThread(
        [](CGameManager& game) { EXPECT_NE(VisitOf(game).GetGameFlags() & eGameFlags::GameClear, 0u); });
}

}  // namespace
