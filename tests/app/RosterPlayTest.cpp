// The roster's characters met in the live game, headless: on dungeon 1's first floor an enemy
// character is set beside the player, which paces right and left until the character's skill is
// logged. The pictures go to "roster-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/Utf8.h"

namespace {

constexpr std::uint32_t kPaceUntil = 12000;
constexpr int kSturdy = 5000;

class RosterPlayTest : public BuiltGamePlay {
protected:
    static PlayDriver::Options Pacing() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        return options;
    }

    static void MakeSturdy(CActor& actor) {
        actor.SetBaseMaxHitpoint(kSturdy);
        actor.RecalcMaxHitpoint();
        actor.SetHitpoint(kSturdy);
    }

    // An enemy of the type on the first open cell around the player, both of them sturdy enough to
    // outlast the wait; false when no cell is open.
    static bool SetEnemyBesidePlayer(PlayDriver& driver, int type) {
        static constexpr std::array<TaPoint, 8> kSteps = {TaPoint{0, -1}, TaPoint{1, -1}, TaPoint{1, 0},
                                                          TaPoint{1, 1},  TaPoint{0, 1},  TaPoint{-1, 1},
                                                          TaPoint{-1, 0}, TaPoint{-1, -1}};
        bool placed = false;
        driver.OnGameThread([&placed, type](CGameManager& game) {
            CDungeonMap& map = *game.GetDungeon()->GetMap();
            auto& player = *static_cast<CActor*>(map.GetPlayer());
            MakeSturdy(player);
            const TaPoint from = player.GetCellPosition();
            for (const TaPoint step : kSteps) {
                const TaPoint cell{from.x + step.x, from.y + step.y};
                const CCell* target = map.GetCell(cell.x, cell.y);
                if (placed || target == nullptr || !target->IsFloor() ||
                    target->GetOccupant(eGameObjType::Actor) != nullptr) {
                    continue;
                }
                if (auto* made =
                        static_cast<CActor*>(map.CreateActor(0, type, eActorCategory::Enemy, 1, cell, 0))) {
                    MakeSturdy(*made);
                    placed = true;
                }
            }
        });
        return placed;
    }

    // Plays on until a logged line holds the text; keeps the player standing.
    static bool WaitForLine(PlayDriver& driver, const std::string& text) {
        for (int chunk = 0; chunk < 1000; ++chunk) {
            const std::vector<std::string> lines = driver.BacklogLines();
            if (std::any_of(lines.begin(), lines.end(), [&text](const std::string& line) {
                    return line.find(text) != std::string::npos;
                })) {
                return true;
            }
            driver.OnGameThread([](CGameManager& game) {
                if (CDungeon* dungeon = game.GetDungeon();
                    dungeon != nullptr && dungeon->GetMap() != nullptr) {
                    if (auto* player = static_cast<CActor*>(dungeon->GetMap()->GetPlayer())) {
                        player->SetHitpoint(kSturdy);
                    }
                }
            });
            if (driver.FramesRun() + 10 > kPaceUntil || !driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
        }
        return false;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(RosterPlayTest, TirsaneBesideThePlayerThrowsOutADoll) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Tirsane));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"をくりだした！")));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tirsane-doll.png"));
    int dolls = 0;
    driver.OnGameThread([&dolls](CGameManager& game) {
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
            dolls += status.type == eActorType::Doll && status.category == eActorCategory::Enemy ? 1 : 0;
        }
    });
    EXPECT_GE(dolls, 1);
}

}  // namespace
