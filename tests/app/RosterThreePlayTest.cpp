// The third roster test ground played headless: the player is set beside a character waiting in its
// pen, paces right and left and swings between the steps (so that turns pass even when a wall and the
// character hem it in), and the tour waits until the character's skill is logged. Each tour sets out with
// the party emptied, so that the ground's set-up joins its five partners. The pictures go to
// "roster-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/battle/AttackMethod.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonPresentations.h"
#include "item/carry/Inventory.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "platform/Text.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"
#include "talos/Graphics/CutInManager.h"

namespace {

using namespace roster_tour;

// Plays one character's skill per test, inside a real running game, and takes the game's own log
// as the proof that it happened. The common path is a driver built from the shared pacing, entry
// to the ground, a move to the right floor if needed, a place beside the character, a wait for the
// log line, then a picture. State beyond the log is read or changed in lambdas handed to
// OnGameThread, which leave their results in locals of the test. Setup steps use ASSERT, since
// what follows makes no sense without them, while results that do not block later steps use
// EXPECT. The limit below bounds both the pacing and most of the waits.
constexpr std::uint32_t kPaceUntil = 12000;
constexpr int kRosterTestGround3 = 8;
// Bounds the search in GoToFloorOf. Floors are counted from 0, so the last one it tries is 4.
constexpr int kRosterGround3Floors = 5;

class RosterThreePlayTest : public BuiltGamePlay {
protected:
    // Both helpers write into the same options, which are returned by value, so each test starts
    // its driver with a fresh script. The options are complete before the PlayDriver is
    // constructed from them; pacing is not something a test switches on later.
    static PlayDriver::Options Pacing() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        SwingBetweenSteps(options, kPaceUntil);
        return options;
    }

    // Made absolute when the fixture is constructed, so a later change of the working folder does
    // not move the pictures.
    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(RosterThreePlayTest, AGwennaInHerPenCallsAColdWaveThatSlowsThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(StandBeside(driver, eActorType::Gwenna));
    // The text starts at the particle that follows a name in the log. The name itself is left out,
    // so the wait does not depend on how the character is called.
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"は寒波を呼びよせた！"), kPaceUntil));
    // RunUntilFrame takes an absolute frame, so a pause is always built on FramesRun(): with 500
    // frames run, this one ends at frame 520. The line is logged before the effect can be seen in
    // full, and the pause lets the picture catch it.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    // An existing folder is left as it is, so each test makes it for itself and can be run alone
    // or in any order.
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "gwenna-cold-wave.png"));
    // The condition is read 60 frames after the wait ended, 20 before the picture and 40 here, and
    // not on the frame of the line.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    bool slowed = false;
    // The local is captured by reference and read right after the call, so the test relies on the
    // lambda being finished when OnGameThread returns.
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
        // With no such companion on the map this stays false, and the test fails at the check
        // below instead of dereferencing null.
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
            // Polled until it holds or the limit of 1200 is used up. A Fenwyck who cannot be found
            // counts as not quick, so her absence ends in a failed check and not in a crash.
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
    // Shared by the two waits below, which must come in this order: in view first, faded second.
    // If she were faded from the outset, a single wait for it would be met at once and would show
    // no change at all.
    const auto faded = [](CGameManager& game) {
        const CActor* nimbra = FindCharacter(game, eActorType::Nimbra);
        return nimbra != nullptr && nimbra->HasCondition(eConditionType::StealthEx);
    };
    // The plain negation of the check above, so a Nimbra who is not found counts as in view. The
    // second wait still needs her on the map, as it holds only when she is found with the
    // condition.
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
    // Pollika is taken from the party's list and not looked up by type on the map, so a hostile
    // character of the same type cannot be mistaken for the partner. The cast is unchecked and
    // relies on the party holding only CActor objects.
    driver.OnGameThread([&joined](CGameManager& game) {
        for (IGameObj* member : game.GetDungeon()->GetMap()->GetParty()) {
            if (auto* partner = static_cast<CActor*>(member);
                partner->GetStatus().type == eActorType::Pollika) {
                MakeSturdy(*partner);
                joined = true;
            }
        }
    });
    // Stops here if the ground's set-up did not bring her in, as no foe set beside the player
    // would then meet her skill.
    ASSERT_TRUE(joined);
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::MobKappa1));
    // A second call for a second foe: the awaited line speaks of everyone, and this gives the
    // skill at least two targets. Pollika has been made sturdy before either of them arrives.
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
    // Floor numbers start at 0, so 1 is the second floor. The change of floor has to come before
    // StandBeside, which needs the character to be on the floor in play.
    ASSERT_TRUE(GoToFloor(driver, kSecondPensFloor));
    // The rank is passed along with the type, so that it is the Mirelle of this rank the player is
    // set beside.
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
    // Read before the player goes near Tessamo, so that it holds the floor's own music and not the
    // concert's.
    driver.OnGameThread(
        [&floorMusic](CGameManager& game) { floorMusic = game.GetDungeon()->GetRecord().floor_music; });
    ASSERT_TRUE(StandBeside(driver, eActorType::Tessamo));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"が集結した！"), kPaceUntil));
    // The gathering and the ensemble are two log lines, awaited in the order in which they come.
    // The cut-in is looked for only after the second.
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"大合奏「幻響グランドアンサンブル」！！"), kPaceUntil));
    int cutIn = -1;
    ASSERT_TRUE(RunUntil(
        driver,
        [&cutIn](CGameManager& game) {
            // Each poll stores the id it saw, and the wait ends on the first id that is not
            // negative. When the wait succeeds, cutIn therefore holds the id of the banner that
            // started, kept for the comparison below even after the banner has gone.
            cutIn = game.GetDungeon()->GetPresentations()->GetCutIns().GetId();
            return cutIn >= 0;
        },
        120))
        << "the concert's banner cut-in plays";
    // The banner has slid in and faded up by now.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "concert-cut-in.png"));
    int concertMusic = -1;
    driver.OnGameThread(
        [&concertMusic](CGameManager& game) { concertMusic = game.GetDungeon()->GetRecord().floor_music; });
    EXPECT_NE(concertMusic, floorMusic);
    // Six pieces of music are accepted, 48 to 53. Which of them plays is left open.
    EXPECT_GE(concertMusic, 48);
    EXPECT_LE(concertMusic, 53);
    // The banner id runs in step with the music: music 48 goes with cut-in 9 and music 53 with
    // cut-in 14. Adding or reordering either set breaks this fixed distance of 39.
    EXPECT_EQ(cutIn, concertMusic - 39) << "each concert music has its own banner";
    // The second picture is meant to show the ensemble without the banner over it, so the test
    // waits until no cut-in is playing.
    ASSERT_TRUE(RunUntil(
        driver,
        [](CGameManager& game) { return !game.GetDungeon()->GetPresentations()->GetCutIns().IsPlaying(); },
        400));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "belltonne-ensemble.png"));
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

// Counted from 0, so this is the third floor. The hidden boss Gelda further down is looked for on
// the same floor.
constexpr int kTovelynBossFloor = 2;

TEST_F(RosterThreePlayTest, TheBossTovelynChargesThenFiresHerPrismBeamThroughThePillar) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloor(driver, kTovelynBossFloor));
    bool boss = false;
    // This test has no StandBeside: the player paces from wherever the change of floor put it.
    // Both sides are made sturdy before the wait, since the charge and the beam take turns to come
    // and the fight has to last until then.
    driver.OnGameThread([&boss](CGameManager& game) {
        MakeSturdy(*static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer()));
        // The rank is given as -1 because only the type and the category matter here. The category
        // keeps the search to the boss.
        if (CActor* tovelyn = FindCharacter(game, eActorType::Tovelyn, -1, eActorCategory::Boss)) {
            MakeSturdy(*tovelyn);
            // Her charge is a rare choice of its own; unhinged she takes a skill whenever she can.
            tovelyn->GetConditions().SetCondition(eConditionType::Unhinged, -1);
            boss = true;
        }
    });
    ASSERT_TRUE(boss) << "the boss floor's init sets her";
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の光技「プリズムビーム」！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 24));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tovelyn-prism-beam.png"));
}

// The water dweller's floor and the one below it follow the other floors of the ground.

// Goes down floor by floor until the floor holds a character of the type and the category (kHostile:
// an enemy or a boss); false when no floor of the ground does.
bool GoToFloorOf(PlayDriver& driver, int type, int category = kHostile) {
    // Starts at 1, because floor 0 is the one the tour enters on and is not searched. A character
    // first met on floor 3 means moves to 1, 2 and 3, and the driver is left standing on 3, ready
    // for StandBeside.
    for (int floor = 1; floor < kRosterGround3Floors; ++floor) {
        // A failed descent ends the search at once and gives the same false as a ground without
        // the character, so a caller cannot tell the two apart.
        if (!GoToFloor(driver, floor)) {
            return false;
        }
        // Set anew for each floor. The search runs on the game thread, where the floor just
        // entered is the current map.
        bool found = false;
        driver.OnGameThread([&found, type, category](CGameManager& game) {
            found = FindCharacter(game, type, -1, category) != nullptr;
        });
        if (found) {
            return true;
        }
    }
    return false;
}

// The pacing's steps are held from frame 20 to 60 of each 80, its swing from frame 0; the step's turn
// is over by frame 76.
std::uint32_t NextFrameBeforeASwing(std::uint32_t now) {
    // These two numbers restate the rhythm that Pacing() sets up through its helpers. If that
    // rhythm changes they must change with it, or the blow in Kessie's test falls in the middle of
    // a step.
    constexpr std::uint32_t kPaceCycle = 80;
    constexpr std::uint32_t kStepsDone = 76;
    // Takes the start of the current cycle and adds 76. At frame 500 the cycle began at 480, which
    // gives 556. At 558 that same 556 has passed, so the next cycle's 636 is returned. The result
    // is strictly later than now: 556 itself also gives 636.
    const std::uint32_t frame = now - now % kPaceCycle + kStepsDone;
    return frame > now ? frame : frame + kPaceCycle;
}

// Reads the index from the dungeon's record on the game thread. Peleth's test compares it with the
// same field read later, so both sides count floors in the same way.
int FloorIndex(PlayDriver& driver) {
    int index = -1;
    driver.OnGameThread([&index](CGameManager& game) { index = game.GetDungeon()->GetRecord().floor_index; });
    return index;
}

TEST_F(RosterThreePlayTest, ARank04PelethSweepsThePlayerDownToTheNextFloor) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Peleth));
    // Taken before the player is set beside her, so the starting floor is known before she can
    // act.
    const int floor = FloorIndex(driver);
    ASSERT_TRUE(StandBeside(driver, eActorType::Peleth));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"は水難事故を引き起こした！！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 25));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "peleth-water-accident.png"));
    EXPECT_TRUE(RunUntil(
        driver,
        [floor](CGameManager& game) {
            // The index alone is not enough: the phase must also say that the new floor is in
            // play. From index 3, for example, the wait ends only at index 4 with play running.
            // Any other floor does not count.
            return game.GetDungeon()->GetRecord().floor_index == floor + 1 &&
                   game.GetDungeon()->GetPhase() == CDungeon::kFloorPlay;
        },
        1200))
        << "swept down";
}

TEST_F(RosterThreePlayTest, AnUnhingedPipwellDowsesAndFindsDeposits) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Pipwell));
    ASSERT_TRUE(StandBeside(driver, eActorType::Pipwell));
    driver.OnGameThread([](CGameManager& game) {
        // The result is used without a null check, which rests on the two asserted steps above
        // having found her on this floor.
        FindCharacter(game, eActorType::Pipwell)->GetConditions().SetCondition(eConditionType::Unhinged, 99);
    });
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"はダウジングをはじめた！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "pipwell-dowsing.png"));
    // Starting to dowse and finding something are separate lines. The picture shows the first, and
    // the finding is checked afterwards.
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"は光り輝くものを発見した！！"), kPaceUntil));
}

TEST_F(RosterThreePlayTest, OxlaBearsAnotherEnemysNameUntilADirectHitSilencesHer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Oxla));
    ASSERT_TRUE(StandBeside(driver, eActorType::Oxla));
    std::string disguise;
    std::string own;
    // Both names are taken as the game stores them and compared without conversion, so they must
    // be in the same encoding. The second is written into own through the reference argument.
    driver.OnGameThread([&](CGameManager& game) {
        CActor* oxla = FindCharacter(game, eActorType::Oxla);
        disguise = oxla->GetName();
        ActorDatabase::Instance().GetDisplayName(eActorType::MobKappa1, own, eActorCategory::Enemy, 0, 5);
    });
    EXPECT_EQ(disguise, own) << "the floor's enemy row";
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "oxla-disguised.png"));
    driver.OnGameThread([&](CGameManager& game) {
        CActor* oxla = FindCharacter(game, eActorType::Oxla);
        auto* player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        // The hit is dealt by a direct call with Silence attached, and the name is read again in
        // the same lambda. No turn passes between the two, so the change of name can only come
        // from this hit.
        ApplyDamageAndLog(player, oxla, AttackFixed, 0, eConditionType::Silence, -1, false);
        disguise = oxla->GetName();
    });
    // Checks only that she no longer bears the enemy's name, not which name she bears now.
    EXPECT_NE(disguise, own) << "her own name again";
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "oxla-revealed.png"));
}

TEST_F(RosterThreePlayTest, KessieCarriesOffTheBodyOfTheEnemyFelledBesideHer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Kessie));
    ASSERT_TRUE(StandBeside(driver, eActorType::Kessie));
    // A death dealt outside the turns is resolved after the next action, and a step of the player's
    // lets everyone move first (Kessie too, away from the body): the blow falls after the steps of a
    // pacing cycle, so that the swing comes next.
    ASSERT_TRUE(driver.RunUntilFrame(NextFrameBeforeASwing(driver.FramesRun())));
    std::string defeat;
    driver.OnGameThread([&defeat](CGameManager& game) {
        auto* player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        CActor* companion = FindCharacter(game, eActorType::MobKappa1);
        // Built before the blow, while the companion is still there to be asked for its name.
        // Names are stored in Shift-JIS and the backlog is searched in UTF-8, so they are
        // converted before being joined to the text.
        defeat = platform::SjisToUtf8(player->GetName()) + Utf8(u8"は") +
                 platform::SjisToUtf8(companion->GetName()) + Utf8(u8"をたおした");
        ApplyStrikeDamageAndLog(player, companion, AttackFixed, 0, 9999);
    });
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"を運んでいった！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "kessie-corpse-carrier.png"));
    bool gone = false;
    // The search goes by type, so another MobKappa1 that it could find on this floor would make
    // the check fail although the body was carried off.
    driver.OnGameThread(
        [&gone](CGameManager& game) { gone = FindCharacter(game, eActorType::MobKappa1) == nullptr; });
    EXPECT_TRUE(gone) << "the body left the map";
    // A carried body is no defeat: the deaths' processing never sees it, and no line names it.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 240));
    const std::vector<std::string> lines = driver.BacklogLines();
    // Each line is searched for the whole phrase with both names, so other defeats in the log do
    // not disturb the check.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&defeat](const std::string& line) {
        return line.find(defeat) != std::string::npos;
    }));
}

TEST_F(RosterThreePlayTest, ARank04OrsavelSucksThePlayersBloodAndStrength) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Orsavel));
    ASSERT_TRUE(StandBeside(driver, eActorType::Orsavel));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の吸血！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "orsavel-blood-sucking.png"));
    // The text stops before the rest of the sentence, so the loss of strength is checked without
    // tying the test to an amount.
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"の力の最大値が"), kPaceUntil));
}

TEST_F(RosterThreePlayTest, ARank04VelgraBurnsAnItemOutOfTheFullBagOfThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Velgra));
    std::size_t carried = 0;
    // The bag is filled and counted before the player is set beside Velgra, so nothing she burns
    // can be missing from the count. The loop relies on each added item bringing the bag closer to
    // full.
    driver.OnGameThread([&carried](CGameManager& game) {
        auto* player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        while (!player->Inventory().IsFull()) {
            player->Inventory().AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0));
        }
        carried = player->Inventory().Items().size();
    });
    ASSERT_TRUE(StandBeside(driver, eActorType::Velgra));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の羨望「エンヴィーブレイズ」！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "velgra-envy-blaze.png"));
    // The announcement of the skill is not yet the loss of the item. The bag is counted only after
    // this second line, which tells that the flames took hold.
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"は羨望の炎に包まれた！"), kPaceUntil));
    std::size_t left = 0;
    driver.OnGameThread([&left](CGameManager& game) {
        left = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())->Inventory().Items().size();
    });
    // Exactly one item must be gone: a bag that held 20 has to come out at 19.
    EXPECT_EQ(left, carried - 1);
}

TEST_F(RosterThreePlayTest, AHostileBelvaneTurnsAnItemOfThePlayersBagIntoAWaffle) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Belvane));
    driver.OnGameThread([](CGameManager& game) {
        auto* player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        // Makes sure the bag holds at least one item that can be changed, and does so before
        // Belvane comes within reach.
        player->Inventory().AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Drug, 0));
    });
    ASSERT_TRUE(StandBeside(driver, eActorType::Belvane));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"に変えた！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "belvane-fertility.png"));
}

// The party's Ardith set beside the Vessa of Ardith's pen, on the side away from the hostile Ardith.
TEST_F(RosterThreePlayTest, APartnerArdithsKickOfFireMeltsTheVessaBesideHerPen) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Ardith));
    ASSERT_TRUE(StandBeside(driver, eActorType::Vessa));
    bool placed = false;
    driver.OnGameThread([&placed](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        const TaPoint vessa = FindCharacter(game, eActorType::Vessa)->GetCellPosition();
        // The cell touches Vessa at a corner: with her at (10, 5) it is (11, 6).
        const TaPoint cell{vessa.x + 1, vessa.y + 1};
        const CActor* hostile = FindCharacter(game, eActorType::Ardith);
        // There are two Ardiths on the map, the one in the pen and the party's own. The category
        // Friend picks the partner.
        CActor* partner = FindCharacter(game, eActorType::Ardith, -1, eActorCategory::Friend);
        // More than one column must lie between the hostile Ardith and the cell, so that the two
        // are not neighbours. For a cell at x 11, a hostile one at x 9 passes and one at x 10 does
        // not. The partner is checked first, and without her the distance is never worked out.
        placed = partner != nullptr && std::abs(hostile->GetCellPosition().x - cell.x) > 1;
        if (placed) {
            map.PlaceObject(cell.x, cell.y, *partner);
            MakeSturdy(*partner);
        }
    });
    ASSERT_TRUE(placed);
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の炎により"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "ardith-melting.png"));
}

TEST_F(RosterThreePlayTest, APartyWithoutPartnersIsJoinedByItsPartnersAtTheRanksTheirSkillsNeed) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    // Keyed by type, so the order of the party does not matter. Two members of one type would fall
    // together into one entry, with the later rank kept.
    std::map<int, int> ranks;
    driver.OnGameThread([&ranks](CGameManager& game) {
        for (IGameObj* member : game.GetDungeon()->GetMap()->GetParty()) {
            const ActorStatus& status = static_cast<CActor*>(member)->GetStatus();
            ranks[status.type] = status.rank;
        }
    });
    // The whole map is compared, so a missing member, an extra one and a wrong rank each fail the
    // test. The six entries are the five partners and the player.
    EXPECT_EQ(ranks, (std::map<int, int>{{eActorType::Tuvelle, eActorRank::Rank05},
                                         {eActorType::Fenwyck, eActorRank::Rank04},
                                         {eActorType::Pollika, eActorRank::Rank03},
                                         {eActorType::Gwenna, eActorRank::Rank04},
                                         {eActorType::Belvane, eActorRank::Rank03},
                                         {eActorType::Ardith, eActorRank::Rank03}}));
}

}  // namespace

namespace {

TEST_F(RosterThreePlayTest, ARank04GeldaLaunchesHerMissileAtThePlayerBesideHer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    // The category is narrowed to Enemy because a boss Gelda waits on floor 2. With the default,
    // which also accepts bosses, the search could stop there.
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Gelda, eActorCategory::Enemy));
    ASSERT_TRUE(StandBeside(driver, eActorType::Gelda, eActorRank::Rank04));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"のミサイル発射！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "gelda-missile.png"));
}

TEST_F(RosterThreePlayTest, ARank02EswinKnocksTheWeaponOffThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloorOf(driver, eActorType::Eswin));
    IItemImpl* weapon = nullptr;
    // The weapon is put in the bag and worn before Eswin is near, as her skill needs something to
    // strip. The pointer is kept so that this very item can be looked for afterwards.
    driver.OnGameThread([&weapon](CGameManager& game) {
        auto* player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        weapon = player->Inventory().AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 0));
        player->EquipWeapon(weapon, true);
    });
    ASSERT_NE(weapon, nullptr);
    ASSERT_TRUE(StandBeside(driver, eActorType::Eswin));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"に装備弾きをした！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "eswin-strip-weapon.png"));
    // The attempt and its success are logged apart. The state is read only after the line that
    // says the weapon flew off.
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"を弾き飛ばされた！"), kPaceUntil));
    bool worn = true;
    bool carried = true;
    driver.OnGameThread([&](CGameManager& game) {
        auto* player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        worn = player->GetEquipment(SlotWeapon) != nullptr;
        const auto& items = player->Inventory().Items();
        // Compares pointers and never looks into the weapon, so the check holds whatever has
        // become of the item since it left the bag.
        carried = std::find(items.begin(), items.end(), weapon) != items.end();
    });
    EXPECT_FALSE(worn);
    EXPECT_FALSE(carried) << "the weapon left the bag before it flew";
}

}  // namespace

namespace {

constexpr int kTorrentFall = 271;

// The lines of the skills a boss adventurer takes beside her basic strike.
bool HoldsABossSkillLine(const std::vector<std::string>& lines) {
    // Built once, on the first call, and kept for the later polls. One match is enough, as which
    // skill she takes is not fixed. The second text needs its own entry: the particle is followed
    // there by another word, so the first text does not occur in it.
    static const std::vector<std::string> kSkillLines = {
        Utf8(u8"は弾幕をはなった"), Utf8(u8"は飛沫弾幕をはなった！"),
        Utf8(u8"はびよーんアームを振り回した！"), Utf8(u8"のミサイル発射！")};
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return std::any_of(kSkillLines.begin(), kSkillLines.end(), [&line](const std::string& skill) {
            return line.find(skill) != std::string::npos;
        });
    });
}

TEST_F(RosterThreePlayTest, TheHiddenBossGeldaInThePenBelowTheHallFiresHerSkillsAtThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround3));
    ASSERT_TRUE(GoToFloor(driver, kTovelynBossFloor));
    // Rank and category are both given, to tell her from the Rank04 enemy of the same type. The
    // later lookups repeat the same pair.
    ASSERT_TRUE(StandBeside(driver, eActorType::Gelda, eActorRank::Rank01, eActorCategory::Boss));
    bool torrent = false;
    driver.OnGameThread([&torrent](CGameManager& game) {
        CActor* gelda = FindCharacter(game, eActorType::Gelda, eActorRank::Rank01, eActorCategory::Boss);
        // Unhinged she takes a skill whenever she can.
        gelda->GetConditions().SetCondition(eConditionType::Unhinged, -1);
        const auto& methods = ActorImplOf(*gelda)->GetMethods();
        // Looks through the methods the character actually holds, by kind, so the torrent is
        // confirmed even if she never uses it during the test.
        torrent = std::any_of(methods.begin(), methods.end(),
                              [](const auto& method) { return method->GetKind() == kTorrentFall; });
    });
    EXPECT_TRUE(torrent) << "a boss's list holds the torrent";
    // The predicate is given the backlog's lines, because one of several texts will do and a wait
    // for a single line could miss the skill she picks.
    ASSERT_TRUE(WaitForBacklog(driver, HoldsABossSkillLine, kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 16));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "gelda-boss.png"));
    bool hidden = false;
    // Read after she has used a skill with the player beside her, so neither is allowed to have
    // lifted the condition. This is Stealth, not the StealthEx that Nimbra's test watches.
    driver.OnGameThread([&hidden](CGameManager& game) {
        const CActor* gelda =
            FindCharacter(game, eActorType::Gelda, eActorRank::Rank01, eActorCategory::Boss);
        hidden = gelda != nullptr && gelda->HasCondition(eConditionType::Stealth);
    });
    EXPECT_TRUE(hidden) << "the player beside a boss never lifts her stealth";
}

}  // namespace
