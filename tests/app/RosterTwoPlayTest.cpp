// The second roster test ground played headless: the player is set beside a character waiting in its
// pen, paces right and left, and the tour waits until the character's skill is logged. The pictures
// go to "roster-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "script/enums/ActorEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"

namespace {

using namespace roster_tour;

constexpr std::uint32_t kPaceUntil = 12000;
constexpr int kRosterTestGround2 = 7;

class RosterTwoPlayTest : public BuiltGamePlay {
protected:
    static PlayDriver::Options Pacing() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        return options;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(RosterTwoPlayTest, ARank03DrosaStrikesHerselfAndThePlayerWithHerAreaBolt) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Drosa, eActorRank::Rank03));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"はふしぎなポーズをとった！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 6));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "drosa-bolt.png"));
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"みんな鈍足になった！"), kPaceUntil));
}

}  // namespace
