// The roster's characters met in the live game, headless: on dungeon 1's first floor an enemy
// character is set beside the player, which paces right and left until the character's skill (or
// its way of striking) is logged. The pictures go to "roster-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"

namespace {

using roster_tour::SetEnemyBesidePlayer;

constexpr std::uint32_t kPaceUntil = 12000;

class RosterPlayTest : public BuiltGamePlay {
protected:
    static PlayDriver::Options Pacing() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        return options;
    }

    static bool WaitForBacklog(PlayDriver& driver,
                               const std::function<bool(const std::vector<std::string>&)>& check) {
        return roster_tour::WaitForBacklog(driver, check, kPaceUntil);
    }
    static bool WaitForLine(PlayDriver& driver, const std::string& text) {
        return roster_tour::WaitForLine(driver, text, kPaceUntil);
    }

    // The most strikes of one attack of the attacker that landed before its total line: the backlog
    // holds, newest first, the total, its "<attacker>は…に" half, then a damage line and its half per strike.
    static int MostStrikesInOneAttack(const std::vector<std::string>& lines, const std::string& attacker) {
        const std::string total = Utf8(u8"合計");
        const std::string damage = Utf8(u8"のダメージをあたえた");
        const auto byAttacker = [&](std::size_t i) {
            return i < lines.size() && lines[i].rfind(attacker, 0) == 0;
        };
        int most = 0;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].find(total) == std::string::npos || !byAttacker(i + 1)) {
                continue;
            }
            int strikes = 0;
            for (std::size_t j = i + 2; j + 1 < lines.size() && lines[j].find(damage) != std::string::npos &&
                                        lines[j].find(total) == std::string::npos && byAttacker(j + 1);
                 j += 2) {
                ++strikes;
            }
            most = std::max(most, strikes);
        }
        return most;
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

TEST_F(RosterPlayTest, ARank03MewlaLandsFourStrikesInOneAttack) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Mewla, eActorRank::Rank03));
    const std::string mewla = Utf8(u8"ミューラは");
    EXPECT_TRUE(WaitForBacklog(driver, [&mewla](const std::vector<std::string>& lines) {
        return MostStrikesInOneAttack(lines, mewla) >= 4;
    }));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "mewla-strikes.png"));
}

TEST_F(RosterPlayTest, ARank03MinteBlowsThePlayerAwayWithHerFan) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Minte, eActorRank::Rank03));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"暴風を吹き荒らした！")));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 2));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "minte-wind.png"));
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"は暴風で吹き飛ばされた！")));
}

}  // namespace
