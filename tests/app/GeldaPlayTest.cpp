// A new game's leader, Gelda, in dungeon 1: the barrage button fires her water gun down the free
// cells ahead, leaving puddles that make her Good and Strong, and her third barrage stretches her
// arm to pull an enemy three cells off back beside her. The pictures go to "roster-play-pictures/".
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/MapServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"

namespace {

using namespace roster_tour;

constexpr int kTurnKey = 44;
constexpr int kBarrageKey = 15;
// Pressed while the turn button is held: the third barrage level.
constexpr int kThirdLevelKey = 1;
constexpr std::uint32_t kFireFrom = 900;
constexpr int kFreeCells = 4;

class GeldaPlayTest : public BuiltGamePlay {
protected:
    // Walks about until the firing, then fires the barrage at the level (0 the first).
    static PlayDriver::Options FireAtLevel(int levelKey) {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kFireFrom - 100);
        if (levelKey >= 0) {
            HoldKey(options, kTurnKey, kFireFrom - 40, 25);
            HoldKey(options, levelKey, kFireFrom - 30, 3);
        }
        HoldKey(options, kBarrageKey, kFireFrom, 3);
        return options;
    }
    // Enters dungeon 1 as a new game does, and before the firing sets the leader alone facing free
    // cells east with full power counters; the cell east of her, or (−1, −1).
    static TaPoint ReadyToFire(PlayDriver& driver) {
        TaPoint east{-1, -1};
        if (!EnterFirstDungeon(driver) || driver.FramesRun() >= kFireFrom - 60) {
            return east;
        }
        driver.OnGameThread(ClearFloorTraps);
        if (!driver.RunUntilFrame(kFireFrom - 60)) {
            return east;
        }
        driver.OnGameThread([&east](CGameManager& game) {
            auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
            if (player.GetStatus().type != eActorType::Gelda) {
                return;
            }
            EmptyTheParty(game);
            RemoveAllButTheParty(*game.GetDungeon()->GetMap());
            MakeSturdy(player);
            player.GetStatus().powerCounters = {5, 15, 25, 50};
            east = FaceFreeCellsEast(game, kFreeCells);
        });
        return east;
    }
    static int LandformAt(CGameManager& game, TaPoint cell) {
        const CDungeonMap& map = *game.GetDungeon()->GetMap();
        const IGameObj* feature = map.GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Landform);
        return feature != nullptr ? map.GetServices().landforms->KindOf(*feature) : -1;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(GeldaPlayTest, TheBarrageButtonFiresHerWaterGunLeavingPuddlesThatStrengthenHer) {
    PlayDriver driver(FireAtLevel(-1));
    const TaPoint east = ReadyToFire(driver);
    ASSERT_GE(east.x, 0) << "a new game's leader is Gelda, facing free cells";
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"ゲルダは弾幕をはなった"), kFireFrom + 300));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 14));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "gelda-water-gun-puddles.png"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    driver.OnGameThread([this, east](CGameManager& game) {
        for (int step = 0; step < kFreeCells; ++step) {
            EXPECT_EQ(LandformAt(game, {east.x + step, east.y}), eLandformType::Puddle) << step;
        }
        const auto& player = *static_cast<const CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        EXPECT_TRUE(player.HasCondition(eConditionType::Good)) << "beside a puddle";
        EXPECT_TRUE(player.HasCondition(eConditionType::Strong));
        EXPECT_EQ(player.GetStatus().powerCounters[0], 4);
    });
}

TEST_F(GeldaPlayTest, HerThirdBarrageStretchesHerArmAndPullsAnEnemyBesideHer) {
    PlayDriver driver(FireAtLevel(kThirdLevelKey));
    const TaPoint east = ReadyToFire(driver);
    ASSERT_GE(east.x, 0);
    bool placed = false;
    driver.OnGameThread([&placed, east](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        const TaPoint far{east.x + 2, east.y};
        if (auto* enemy = static_cast<CActor*>(
                map.CreateActor(eActorRank::Rank01, eActorType::Tirsane, eActorCategory::Enemy, 1, far, 0))) {
            MakeSturdy(*enemy);
            placed = true;
        }
    });
    ASSERT_TRUE(placed);
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"ゲルダはびよーんアームをはなった！"), kFireFrom + 300));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 8));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "gelda-arm.png"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    driver.OnGameThread([east](CGameManager& game) {
        const CActor* enemy = FindCharacter(game, eActorType::Tirsane);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->GetCellPosition().x, east.x) << "pulled to the cell beside her";
        EXPECT_EQ(enemy->GetCellPosition().y, east.y);
    });
}

}  // namespace
