// More of the roster met in the live game, headless: on dungeon 1's first floor an enemy character
// is set beside the player, which paces right and left until the character's skill is logged. The
// pictures go to "roster-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"

namespace {

constexpr std::uint32_t kPaceUntil = 12000;

class RosterThreePlayTest : public BuiltGamePlay {
protected:
    static PlayDriver::Options Pacing() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        return options;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(RosterThreePlayTest, GwennaBesideThePlayerCallsAColdWaveThatSlowsThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    ASSERT_TRUE(roster_tour::SetEnemyBesidePlayer(driver, eActorType::Gwenna));
    ASSERT_TRUE(roster_tour::WaitForLine(driver, Utf8(u8"は寒波を呼びよせた！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "gwenna-cold-wave.png"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    bool slowed = false;
    driver.OnGameThread([&slowed](CGameManager& game) {
        slowed = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())
                     ->HasCondition(eConditionType::Slow);
    });
    EXPECT_TRUE(slowed);
}

}  // namespace
