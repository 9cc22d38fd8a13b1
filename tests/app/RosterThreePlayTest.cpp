// The third roster test ground played headless: the player is set beside a character waiting in its
// pen, paces right and left and swings between the steps (so that turns pass even when a wall and the
// character hem it in), and the tour waits until the character's skill is logged. Each tour sets out with
// the party emptied, so that the ground's set-up joins its partner Pollika. The pictures go to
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
constexpr int kRosterTestGround3 = 8;

class RosterThreePlayTest : public BuiltGamePlay {
protected:
    static PlayDriver::Options Pacing() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        SwingBetweenSteps(options, kPaceUntil);
        return options;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(RosterThreePlayTest, AGwennaInHerPenCallsAColdWaveThatSlowsThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(StandBeside(driver, eActorType::Gwenna));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"は寒波を呼びよせた！"), kPaceUntil));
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

TEST_F(RosterThreePlayTest, AnEnemyTuvelleSurprisesHerCompanionAndLeavesItUnhinged) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(StandBeside(driver, eActorType::Tuvelle));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の不意打ち！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tuvelle-surprise.png"));
    bool unhinged = false;
    driver.OnGameThread([&unhinged](CGameManager& game) {
        const CActor* companion = FindCharacter(game, eActorType::MobKappa1);
        unhinged = companion != nullptr && companion->HasCondition(eConditionType::Unhinged);
    });
    EXPECT_TRUE(unhinged);
}

TEST_F(RosterThreePlayTest, AnEnemyFenwyckBesideAGorwenPullsEveryoneToHerAndIsQuick) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(StandBeside(driver, eActorType::Fenwyck));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"は誰彼かまわず引きよせた！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "fenwyck-pull.png"));
    // Her speed is worked out at the end of each round.
    EXPECT_TRUE(RunUntil(
        driver,
        [](CGameManager& game) {
            const CActor* fenwyck = FindCharacter(game, eActorType::Fenwyck);
            return fenwyck != nullptr && fenwyck->GetStatus().speedType == eSpeedType::Quick;
        },
        1200))
        << "a Rank05 Gorwen within her reach";
}

TEST_F(RosterThreePlayTest, ARank03NimbraComesIntoViewAndFadesAgain) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(StandBeside(driver, eActorType::Nimbra));
    const auto faded = [](CGameManager& game) {
        const CActor* nimbra = FindCharacter(game, eActorType::Nimbra);
        return nimbra != nullptr && nimbra->HasCondition(eConditionType::StealthEx);
    };
    const auto inView = [&faded](CGameManager& game) { return !faded(game); };
    ASSERT_TRUE(RunUntil(driver, inView, kPaceUntil));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "nimbra-in-view.png"));
    ASSERT_TRUE(RunUntil(driver, faded, kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "nimbra-faded.png"));
}

TEST_F(RosterThreePlayTest, APartnerPollikaPoisonsEveryFoeInSightWithHerNervePoison) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    bool joined = false;
    driver.OnGameThread([&joined](CGameManager& game) {
        for (IGameObj* member : game.GetDungeon()->GetMap()->GetParty()) {
            if (auto* partner = static_cast<CActor*>(member);
                partner->GetStatus().type == eActorType::Pollika) {
                MakeSturdy(*partner);
                joined = true;
            }
        }
    });
    ASSERT_TRUE(joined);
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::MobKappa1));
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::MobKappa1));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"みんな神経をむしばまれた！"), kPaceUntil));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "pollika-nerve-poison.png"));
}

TEST_F(RosterThreePlayTest, AZhorraInHerPenStrikesThePlayerWithACertainCritical) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(StandBeside(driver, eActorType::Zhorra));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の痛恨！"), kPaceUntil));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "zhorra-critical.png"));
}

TEST_F(RosterThreePlayTest, ARank03PollardTurnsThePlayerIntoAMochelHead) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(StandBeside(driver, eActorType::Pollard));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"のポラード化弾幕百面相！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "pollard-beguilement.png"));
}

// The second floor's pens: Mirelle and the characters after her.
constexpr int kSecondPensFloor = 1;

TEST_F(RosterThreePlayTest, AMirelleInHerPenSlingsTheItemsLyingThereAtThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloor(driver, kSecondPensFloor));
    ASSERT_TRUE(StandBeside(driver, eActorType::Mirelle, eActorRank::Rank05));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"をなげた！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 12));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "mirelle-sling.png"));
}

TEST_F(RosterThreePlayTest, ATessamoGathersHerSistersAndTheirGrandEnsembleChangesTheMusic) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloor(driver, kSecondPensFloor));
    int floorMusic = -1;
    driver.OnGameThread(
        [&floorMusic](CGameManager& game) { floorMusic = game.GetDungeon()->GetRecord().floor_music; });
    ASSERT_TRUE(StandBeside(driver, eActorType::Tessamo));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"が集結した！"), kPaceUntil));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"大合奏「幻響グランドアンサンブル」！！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "belltonne-ensemble.png"));
    int concertMusic = -1;
    driver.OnGameThread(
        [&concertMusic](CGameManager& game) { concertMusic = game.GetDungeon()->GetRecord().floor_music; });
    EXPECT_NE(concertMusic, floorMusic);
    EXPECT_GE(concertMusic, 48);
    EXPECT_LE(concertMusic, 53);
}

TEST_F(RosterThreePlayTest, ASolennePushesHerOldBanknoteOnThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloor(driver, kSecondPensFloor));
    ASSERT_TRUE(StandBeside(driver, eActorType::Solenne));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"を押し付けられた！"), kPaceUntil));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "solenne-banknote.png"));
}

}  // namespace
