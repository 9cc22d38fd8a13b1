// The second roster test ground played headless: the player is set beside a character waiting in its
// pen, paces right and left and swings between the steps (so that turns pass even when a wall and the
// character hem it in), and the tour waits until the character's skill is logged. The pictures
// go to "roster-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/character/Ostrel.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"

namespace {

using namespace roster_tour;

// One limit is handed to the walking, to the swings and to the waits for log lines, so the player
// keeps making turns pass while a test waits. Raising it for the waits alone could leave the
// player idle before the line comes.
constexpr std::uint32_t kPaceUntil = 12000;
constexpr int kRosterTestGround2 = 7;
// The ground's floors past the first (by floor index).
constexpr int kPensFloor2 = 1;
// EnterFloor reaches this floor by way of the pens' second floor: its loop plays down to floor 1,
// then to floor 2.
constexpr int kBossFloor = 2;

// The tests share one order: enter the ground, prepare the characters or the bag, stand beside the
// character, wait for its line, run a few frames into the effect and take the picture. ASSERT
// guards the steps that later ones build on. The pictures are compared with nothing; a test checks
// that they could be saved. Actor pointers stay inside the lambdas run on the game thread, and
// just flags and numbers come out.
class RosterTwoPlayTest : public BuiltGamePlay {
protected:
    // Both scripts are added to the same options, which must be complete before the driver is
    // built from them. Each test gets its own copy.
    static PlayDriver::Options Pacing() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        SwingBetweenSteps(options, kPaceUntil);
        return options;
    }

    // Puts a drug of kind 0 with the flags into the player's bag; false when none could be made.
    static bool CarryDrug(PlayDriver& driver, std::uint16_t flags) {
        // The lambda writes this local through a reference, so the helper relies on OnGameThread
        // returning after the lambda has run. The other helpers and tests report their results in
        // the same way.
        bool carried = false;
        driver.OnGameThread([&](CGameManager& game) {
            // Dungeon, map and player are used without a null check, so this may be called only
            // once a floor has been entered.
            auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
            if (IItemImpl* drug = player.Inventory().AddNewItem(0, eItemCategory::Drug)) {
                drug->SetFlags(flags);
                carried = true;
            }
        });
        return carried;
    }

    // EnterDungeon, then on down the floors' stairs to the ground's floor of the index; false when
    // a floor does not play within 600 frames.
    static bool EnterFloor(PlayDriver& driver, int floorIndex) {
        // EnterDungeon brings the player to floor 0, so the descent starts at 1. An index of 0
        // skips the loop and returns true on the first floor.
        if (!EnterDungeon(driver, kRosterTestGround2)) {
            return false;
        }
        // The stairs lead down one floor at a time, so the floors between must be played too. The
        // 600 frames are granted anew to each floor: index 2 may take up to 600 for floor 1 and
        // 600 more for floor 2.
        for (int floor = 1; floor <= floorIndex; ++floor) {
            if (!PlayDownToFloor(driver, floor, 600)) {
                return false;
            }
        }
        return true;
    }

    // Game thread: the first Mabelle of the category wears her cloud armour, so that the tour need
    // not wait for it to come back; false when there is none.
    static bool CladMabelle(PlayDriver& driver, int category) {
        bool clad = false;
        driver.OnGameThread([&clad, category](CGameManager& game) {
            // The -1 leaves the rank open and the category decides, since a boss and an enemy
            // Mabelle both appear in these tests.
            if (CActor* mabelle = FindCharacter(game, eActorType::Mabelle, -1, category)) {
                mabelle->GetConditions().SetCondition(eConditionType::Armor, -1);
                // The condition is read back, so true means that she really wears the armour, not
                // merely that she was found.
                clad = mabelle->HasCondition(eConditionType::Armor);
            }
        });
        return clad;
    }

    // Game thread: the enemy Imbrel beside the enemy Ismorra of the rank, or null.
    static CActor* ImbrelBeside(CGameManager& game, int ismorraRank) {
        // Call this on the game thread and use the result there, as the pointer belongs to the
        // running game.
        const CActor* ismorra = FindCharacter(game, eActorType::Ismorra, ismorraRank);
        if (ismorra == nullptr) {
            return nullptr;
        }
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            auto* actor = static_cast<CActor*>(object);
            const TaPoint at = actor->GetCellPosition();
            const TaPoint her = ismorra->GetCellPosition();
            // The list holds the floor's actors of every type, so the type is checked as well as
            // the place. One cell in each direction counts, diagonals included: with her at (10,
            // 5), an Imbrel at (11, 4) is beside her and one at (12, 5) is not.
            if (actor->GetStatus().type == eActorType::Imbrel && std::abs(at.x - her.x) <= 1 &&
                std::abs(at.y - her.y) <= 1) {
                return actor;
            }
        }
        return nullptr;
    }

    // Made absolute when the fixture is built, before a test creates its driver, so a later change
    // of the working folder does not move the pictures.
    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(RosterTwoPlayTest, ARank03DrosaStrikesHerselfAndThePlayerWithHerAreaBolt) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Drosa, eActorRank::Rank03));
    // The text starts at the particle after the character's name, so the test does not depend on
    // how the log writes the name.
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"はふしぎなポーズをとった！"), kPaceUntil));
    // The count starts from the frame at which the line was found, because the turn on which the
    // skill comes is not fixed.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 6));
    // Each test creates the folder itself so that it can be run alone; a folder that already
    // exists is no error.
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "drosa-bolt.png"));
    // This line, saying that all were slowed, is the check of the bolt's effect. It is awaited
    // after the picture because waiting first could run past the bolt.
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"みんな鈍足になった！"), kPaceUntil));
}

TEST_F(RosterTwoPlayTest, AnEnemyHalfPossessesTheEnemyBesideItAndLiftsItTwentyLevels) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Half));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"に憑依した！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "half-possession.png"));
    // The possession is given time to finish before the floor is read; the picture above shows it
    // still under way.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 120));
    // A flag rather than a count: 1 if a Half is found, 0 if not. The level starts at 0, so a
    // missing companion fails the check for 25 below instead of passing unnoticed.
    int halves = 0;
    int companionLevel = 0;
    driver.OnGameThread([&](CGameManager& game) {
        halves = FindCharacter(game, eActorType::Half) != nullptr ? 1 : 0;
        if (const CActor* companion = FindCharacter(game, eActorType::MobKappa1)) {
            companionLevel = companion->GetStatus().level;
        }
    });
    EXPECT_EQ(halves, 0);
    EXPECT_EQ(companionLevel, 25) << "level 5 and twenty more";
}

TEST_F(RosterTwoPlayTest, PelwisePhotographsThePlayerAndShowsAnItemOfItsBag) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    // The drug has to be in the bag before the player stands beside Pelwise, as the skill may come
    // on any turn from then on.
    ASSERT_TRUE(CarryDrug(driver, ItemFlag::Unidentified));
    ASSERT_TRUE(StandBeside(driver, eActorType::Pelwise));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"もしかして："), kPaceUntil));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "pelwise-photograph.png"));
}

TEST_F(RosterTwoPlayTest, ARank04DorselPoursOutHerMisfortuneOnThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    // An item to curse, so that both of her misfortunes may aim at the player.
    ASSERT_TRUE(CarryDrug(driver, 0));
    ASSERT_TRUE(StandBeside(driver, eActorType::Dorsel));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"から厄があふれ出す！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "dorsel-bad-luck.png"));
}

TEST_F(RosterTwoPlayTest, VelkhornHeadButtsThePlayerAcrossItsPen) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Velkhorn));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の頭突き攻撃！"), kPaceUntil));
    // The flight starts 0.57 s into the butt.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 36));
    // At 60 frames a second the 36 frames are 0.6 s, so the picture falls just after the start of
    // the flight at 0.57 s.
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "velkhorn-head-butt.png"));
}

TEST_F(RosterTwoPlayTest, ABossMabelleInTheCloudArmourStrikesWithTheKraken) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    ASSERT_TRUE(CladMabelle(driver, eActorCategory::Boss));
    // The category must be the one given to CladMabelle, or the player could end up beside a
    // Mabelle without the armour.
    ASSERT_TRUE(StandBeside(driver, eActorType::Mabelle, -1, eActorCategory::Boss));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"のクラーケン殴り！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 16));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "mabelle-kraken.png"));
}

TEST_F(RosterTwoPlayTest, OstrelChangesIntoAVelkhornBesideThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Ostrel));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"その姿を変貌させた！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "ostrel-change.png"));
    // Velkhorns are counted over the whole floor. Without the change the pen's own would give 1;
    // the changed Ostrel makes it 2.
    int velkhorns = 0;
    driver.OnGameThread([&velkhorns](CGameManager& game) {
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            velkhorns += static_cast<const CActor*>(object)->GetStatus().type == eActorType::Velkhorn ? 1 : 0;
        }
    });
    EXPECT_EQ(velkhorns, 2) << "the pen's Velkhorn and the changed Ostrel";
}

TEST_F(RosterTwoPlayTest, APartnerHalfLeavesThePartyAtItsFirstUpkeepBesideAPartnerKestra) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround2));  // its partners join an empty party
    // Looks through the party by type alone, which is enough here because enemies are not members
    // of it.
    const auto partyHas = [](CGameManager& game, int type) {
        for (const IGameObj* member : game.GetDungeon()->GetMap()->GetParty()) {
            if (static_cast<const CActor*>(member)->GetStatus().type == type) {
                return true;
            }
        }
        return false;
    };
    bool bothJoined = false;
    driver.OnGameThread([&](CGameManager& game) {
        bothJoined = partyHas(game, eActorType::Kestra) && partyHas(game, eActorType::Half);
    });
    // Without this check the wait below would also succeed if the Half had never joined.
    ASSERT_TRUE(bothJoined) << "no turn has passed yet";
    EXPECT_TRUE(RunUntil(
        driver, [&](CGameManager& game) { return !partyHas(game, eActorType::Half); }, 1200));
    // Starts as true and is cleared inside the lambda, so the last check cannot pass without the
    // floor having been searched.
    bool halfOnFloor = true;
    driver.OnGameThread([&](CGameManager& game) {
        halfOnFloor = false;
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
            // The category matters because an enemy Half waits in a pen on this same floor and
            // must not be counted. The search covers the floor as well as the party, since an
            // actor could leave the party and still stand there.
            halfOnFloor =
                halfOnFloor || (status.type == eActorType::Half && status.category == eActorCategory::Friend);
        }
    });
    EXPECT_FALSE(halfOnFloor);
}

TEST_F(RosterTwoPlayTest, AnEnemyVendraRainsHerPillarsOnThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFloor(driver, kPensFloor2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Vendra, eActorRank::Rank02));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の柱祭「エクスパンデッド・ピラーズ」！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 12));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "vendra-pillar-rain.png"));
}

TEST_F(RosterTwoPlayTest, ARank01DorvethBesideAnotherEnemyAppearsBehindThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFloor(driver, kPensFloor2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Dorveth, eActorRank::Rank01));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の背後に現れた！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 24));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "dorveth-behind-in-pen.png"));
}

TEST_F(RosterTwoPlayTest, ARank03SorbethSetsOneOfHerRiddles) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFloor(driver, kPensFloor2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Sorbeth, eActorRank::Rank03));
    // The line does not say which riddle was chosen, so any of them satisfies the test.
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"は【五つの試練】のひとつを選定した"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 16));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "sorbeth-riddle.png"));
}

TEST_F(RosterTwoPlayTest, TheBossThorvildSetsHerNineAnimalsOnThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFloor(driver, kBossFloor));
    bool sturdy = false;
    driver.OnGameThread([&sturdy](CGameManager& game) {
        // Player and boss trade blows for as long as the wait lasts, and the fall of either would
        // end the tour before the animals are called.
        MakeSturdy(*static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer()));
        if (CActor* thorvild = FindCharacter(game, eActorType::Thorvild)) {
            MakeSturdy(*thorvild);
            // Set only when Thorvild was found and is a boss, so the assertion also covers her
            // absence.
            sturdy = thorvild->GetStatus().category == eActorCategory::Boss;
        }
    });
    ASSERT_TRUE(sturdy) << "the boss floor's init sets her; both outlast the tour";
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の動物使役攻撃！"), kPaceUntil));
    std::filesystem::create_directories(pictures_);
    // The animals circle her, then rush the player one after another.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 70));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "thorvild-animals-called.png"));
    // Counted on from the first picture: 70 and 50 put this one 120 frames after the line.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 50));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "thorvild-animals-strike.png"));
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"は様々な状態異常を受けた"), kPaceUntil));
}

TEST_F(RosterTwoPlayTest, AnEnemyMabelleInHerCloudHoldsThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFloor(driver, kPensFloor2));
    // She has to be clad after EnterFloor, because the search covers the characters of the floor
    // being played.
    ASSERT_TRUE(CladMabelle(driver, eActorCategory::Enemy));
    ASSERT_TRUE(StandBeside(driver, eActorType::Mabelle, -1, eActorCategory::Enemy));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"のゴーヴァルドホールド！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 16));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "mabelle-hold.png"));
}

// The tour's own odds: her change is taken from her list, so that she eats before she changes.
TEST_F(RosterTwoPlayTest, OstrelEatsThePlayersMemory) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeon(driver, kRosterTestGround2));
    bool unchanging = false;
    driver.OnGameThread([&unchanging](CGameManager& game) {
        if (CActor* ostrel = FindCharacter(game, eActorType::Ostrel)) {
            for (const auto& method : ActorImplOf(*ostrel)->GetMethods()) {
                // Every method of this kind gets a rate of 0, and the flag records that at least
                // one was there. If her list held none, the test would stop here instead of
                // depending on which skill she happens to use first.
                if (method->GetKind() == Transformation::kKind) {
                    method->useRate = 0;
                    unchanging = true;
                }
            }
        }
    });
    ASSERT_TRUE(unchanging);
    ASSERT_TRUE(StandBeside(driver, eActorType::Ostrel));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の記憶喰い！！"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 16));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "ostrel-memory-eating.png"));
}

// A weakened assistant fuses at once; the Rank01 chant lasts ten turns, then the floor burns.
TEST_F(RosterTwoPlayTest, AnImbrelFusesIntoHerIsmorraWhoChantsTheGreatExplosion) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFloor(driver, kPensFloor2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Ismorra, eActorRank::Rank01));
    bool weakened = false;
    driver.OnGameThread([&weakened](CGameManager& game) {
        if (CActor* imbrel = ImbrelBeside(game, eActorRank::Rank01)) {
            // Whole-number division: a maximum of 50 leaves 12 hit points.
            imbrel->SetHitpoint(imbrel->GetStatus().maxHitPoints / 4);
            weakened = true;
        }
    });
    ASSERT_TRUE(weakened);
    // The two waits follow the order of events: the fusion comes first, and the spell's line is
    // logged after the chant.
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"と融合し大魔法使い"), kPaceUntil));
    ASSERT_TRUE(
        WaitForLine(driver, Utf8(u8"は極大破砕呪文「グランドエクスプロージョン」をとなえた！"), kPaceUntil));
    // The blasts and the fires come 2.93 s into the spell.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 190));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "ismorra-great-explosion.png"));
    // Counted after the 190 frames, about 3.2 s at 60 frames a second and so past the 2.93 s at
    // which the fires appear. Their number is left open; one is enough.
    int fires = 0;
    driver.OnGameThread([&fires](CGameManager& game) {
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Landform)) {
            fires += static_cast<const CLandform*>(object)->GetKind() == eLandformType::Fire ? 1 : 0;
        }
    });
    EXPECT_GT(fires, 0);
}

TEST_F(RosterTwoPlayTest, AnImbrelHealsHerWoundedIsmorra) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFloor(driver, kPensFloor2));
    ASSERT_TRUE(StandBeside(driver, eActorType::Ismorra, eActorRank::Rank02));
    bool wounded = false;
    driver.OnGameThread([&wounded](CGameManager& game) {
        if (CActor* ismorra = FindCharacter(game, eActorType::Ismorra, eActorRank::Rank02)) {
            ismorra->SetHitpoint(ismorra->GetStatus().maxHitPoints / 2);
            // True only if both were found, as without an Imbrel next to her nobody would heal the
            // wound. The same rank is used for the search, for the neighbour and for StandBeside,
            // so all three mean the same Ismorra.
            wounded = ImbrelBeside(game, eActorRank::Rank02) != nullptr;
        }
    });
    ASSERT_TRUE(wounded);
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の生命力を回復した"), kPaceUntil));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "imbrel-healing.png"));
}

TEST_F(RosterTwoPlayTest, APartyWithoutPartnersIsJoinedByAKestraAndSevenPartnersAtTheRanksOfTheirSkills) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround2));
    // Keyed by type, so the order of the actors in the list does not matter. Two partners of one
    // type would share an entry and leave the rank of the later one.
    std::map<int, int> ranks;
    driver.OnGameThread([&ranks](CGameManager& game) {
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
            if (status.category == eActorCategory::Friend) {
                ranks[status.type] = status.rank;
            }
        }
    });
    const std::map<int, int> expected = {
        {eActorType::Kestra, eActorRank::Rank03},  {eActorType::Half, eActorRank::Rank03},
        {eActorType::Ostrel, eActorRank::Rank03},  {eActorType::Dorsel, eActorRank::Rank04},
        {eActorType::Mabelle, eActorRank::Rank04}, {eActorType::Thorvild, eActorRank::Rank05},
        {eActorType::Ismorra, eActorRank::Rank04}, {eActorType::Imbrel, eActorRank::Rank03},
    };
    // Whole maps are compared: a missing partner or an extra type fails just as a wrong rank does.
    // The floor must be read straight after entering, because the Half leaves at its first upkeep.
    EXPECT_EQ(ranks, expected) << "no turn has passed yet: the Half is still there";
}

}  // namespace
