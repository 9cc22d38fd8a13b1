// The fourth roster test ground played headless: the player is set beside a character waiting in its
// pen, paces right and left and swings between the steps (so that turns pass even when a wall and the
// character hem it in), and the tour waits until the character's skill is logged. The pictures go to
// "roster-play-pictures/" in the working folder.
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

using namespace roster_tour;

constexpr std::uint32_t kPaceUntil = 12000;
constexpr int kRosterTestGround4 = 9;

class RosterFourPlayTest : public BuiltGamePlay {
protected:
    static PlayDriver::Options Pacing() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        SwingBetweenSteps(options, kPaceUntil);
        return options;
    }
    void SavePicture(PlayDriver& driver, const char* name) {
        std::filesystem::create_directories(pictures_);
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / name));
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(RosterFourPlayTest, ARank04FlorielInHerPenShowersHerUnhurtAllyWithRice) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround4));
    bool partnered = false;
    driver.OnGameThread([&partnered](CGameManager& game) {
        for (const IGameObj* partner : game.GetDungeon()->GetMap()->GetParty()) {
            partnered =
                partnered || static_cast<const CActor*>(partner)->GetStatus().type == eActorType::Floriel;
        }
    });
    EXPECT_TRUE(partnered) << "the ground's set-up joins a partner Floriel";
    ASSERT_TRUE(StandBeside(driver, eActorType::Floriel, eActorRank::Rank04));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の恵技「実りの穀雨シャワー」！！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    SavePicture(driver, "floriel-rice-shower.png");
}

TEST_F(RosterFourPlayTest, ARank04ZephraInHerPenSendsHerSealingOrbsAndRaisesHerBarrier) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround4));
    ASSERT_TRUE(StandBeside(driver, eActorType::Zephra, eActorRank::Rank04));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の神技「螺旋封印」！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    SavePicture(driver, "zephra-spiral-orbs.png");
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の護技「双重障壁」！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    SavePicture(driver, "zephra-twin-ward.png");
}

TEST_F(RosterFourPlayTest, ABossZephraWearingHerAurasCallsTheDragonRing) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround4));
    ASSERT_TRUE(StandBeside(driver, eActorType::Zephra, eActorRank::Rank01, eActorCategory::Boss));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の神技「八方龍環陣」！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    SavePicture(driver, "zephra-dragon-ring.png");
}

TEST_F(RosterFourPlayTest, ARank03IdreneInHerPenRecallsASpellCard) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround4));
    ASSERT_TRUE(StandBeside(driver, eActorType::Idrene, eActorRank::Rank03));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"を想起した"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    SavePicture(driver, "idrene-recall.png");
}

TEST_F(RosterFourPlayTest, ARank03MorvanneInHerPenCallsHerJiangShi) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround4));
    ASSERT_TRUE(StandBeside(driver, eActorType::Morvanne, eActorRank::Rank03));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"体召喚した！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    SavePicture(driver, "morvanne-jiang-shi.png");
}

TEST_F(RosterFourPlayTest, ARank04AubrelInHerPenRoastsSweetPotatoesBeforeThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround4));
    ASSERT_TRUE(StandBeside(driver, eActorType::Aubrel, eActorRank::Rank04));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"は目の前で焼きいもをはじめた"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    SavePicture(driver, "aubrel-roast.png");
}

}  // namespace
