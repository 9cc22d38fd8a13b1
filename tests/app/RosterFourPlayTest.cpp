// The fourth roster test ground played headless: the player is set beside a character waiting in its
// pen, paces right and left and swings between the steps (so that turns pass even when a wall and the
// character hem it in), and the tour waits until the character's skill is logged. The pictures go to
// "roster-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/character/Floriel.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

using namespace roster_tour;

// Plays the fourth roster ground live and checks what the characters met there do, mainly by the
// lines they log. A test builds a driver from a key schedule fixed beforehand, brings the player
// beside the character, changes the game's state inside OnGameThread where the skill needs it,
// then waits for the line and takes a picture. Findings leave the game thread through locals
// captured by reference and are checked afterwards. The number below goes both to the key schedule
// and to the wait for a line. The plain cases sit in a table that drives one parameterised test.
constexpr std::uint32_t kPaceUntil = 12000;
constexpr int kRosterTestGround4 = 9;

// Enters the ground alone (its set-up joins its partner), goes down floor by floor until the floor
// holds the character of the category, and stands the player beside it.
bool MeetOnGround(PlayDriver& driver, int type, int rank, int category = kHostile) {
    constexpr int kFloorWait = 900;
    constexpr int kMostFloors = 10;
    if (!EnterDungeonWithoutPartners(driver, kRosterTestGround4)) {
        return false;
    }
    // The search comes before the descent, so the floor entered is looked at first: with floor at
    // 1 it searches there, then plays down to floor 1, and so on for at most nine searches.
    // Running out of floors and failing to get down both give false, which the callers assert on.
    for (int floor = 1; floor < kMostFloors; ++floor) {
        bool found = false;
        // The search leaves just a yes or no behind. The character's pointer stays on the game
        // thread, and StandBeside is given the type, rank and category to look for her itself.
        driver.OnGameThread([&found, type, rank, category](CGameManager& game) {
            found = FindCharacter(game, type, rank, category) != nullptr;
        });
        if (found) {
            return StandBeside(driver, type, rank, category);
        }
        if (!PlayDownToFloor(driver, floor, kFloorWait)) {
            return false;
        }
    }
    return false;
}

// The fixture holds no driver: a test makes its own as a local, so the driver is destroyed at the
// end of the test's body, before the fixture's TearDown runs.
class RosterFourPlayTest : public BuiltGamePlay {
protected:
    static PlayDriver::Options Pacing() {
        // Both helpers add their presses to the same options, and both stop at kPaceUntil. The
        // walking and the swinging are thus settled before the driver starts, and the tests' later
        // steps just play frames on.
        PlayDriver::Options options;
        WalkRightAndLeft(options, kPaceUntil);
        SwingBetweenSteps(options, kPaceUntil);
        return options;
    }
    // Enters the ground with the party emptied first (so that its set-up joins its own partner) and
    // stands the player beside the character in its pen.
    static bool MeetInPen(PlayDriver& driver, int type, int rank, int category = eActorCategory::Enemy) {
        // Looks on the floor entered and nowhere else, so it suits the characters whose pens are
        // there; those further down need MeetOnGround. When the ground can't be entered, the
        // second call is skipped and the result is false.
        return EnterDungeonWithoutPartners(driver, kRosterTestGround4) &&
               StandBeside(driver, type, rank, category);
    }
    // Plays on until the line is logged, then a moment more, and keeps the picture.
    void WaitAndPicture(PlayDriver& driver, const std::string& line, const char* picture,
                        std::uint32_t after = 20) {
        // A fatal assertion in a helper returns from the helper, not from the test that called it.
        // The test therefore runs on after a line that was not logged in time, with the failure
        // already recorded.
        ASSERT_TRUE(WaitForLine(driver, line, kPaceUntil)) << line;
        // The extra frames count from the moment the wait ended, not from the start of the run: a
        // line found at frame 1500 with the default 20 is pictured at frame 1520. Callers raise
        // the number when the skill takes longer to show.
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + after));
        std::filesystem::create_directories(pictures_);
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / picture));
    }

    // Made absolute when the fixture object is built, so a later change of the working folder
    // would not move the pictures.
    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

TEST_F(RosterFourPlayTest, ARank04FlorielInHerPenShowersHerUnhurtAllyWithRice) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetInPen(driver, eActorType::Floriel, eActorRank::Rank04));
    bool partnered = false;
    driver.OnGameThread([&partnered](CGameManager& game) {
        for (const IGameObj* partner : game.GetDungeon()->GetMap()->GetParty()) {
            // The earlier result is kept with the or, since the loop runs on after a match:
            // without it, a partner of another type later in the party would turn a true back into
            // false.
            partnered =
                partnered || static_cast<const CActor*>(partner)->GetStatus().type == eActorType::Floriel;
        }
    });
    EXPECT_TRUE(partnered) << "the ground's set-up joins a partner Floriel";
    WaitAndPicture(driver, Utf8(u8"の恵技「実りの穀雨シャワー」！！"), "floriel-rice-shower.png");
}

TEST_F(RosterFourPlayTest, ARank04ZephraInHerPenSendsHerSealingOrbsAndRaisesHerBarrier) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetInPen(driver, eActorType::Zephra, eActorRank::Rank04));
    WaitAndPicture(driver, Utf8(u8"の神技「螺旋封印」！"), "zephra-spiral-orbs.png", 30);
    WaitAndPicture(driver, Utf8(u8"の護技「双重障壁」！"), "zephra-twin-ward.png");
}

// --- The lower floor of the throwers and the hungry: the tour goes down floor by floor until it meets
// the character. ---

TEST_F(RosterFourPlayTest, AHurtCorlisInHerPenSwallowsAnItemOfThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Corlis, eActorRank::Rank04));
    driver.OnGameThread([](CGameManager& game) {
        CActor* corlis = FindCharacter(game, eActorType::Corlis, eActorRank::Rank04);
        // Half of the most hit points in whole numbers, so 75 gives 37. The pointer is used
        // unchecked, which relies on the meeting asserted just before.
        corlis->SetHitpoint(corlis->GetStatus().maxHitPoints / 2);
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        // Three pieces of food make sure the player carries something that can be swallowed,
        // whatever the run began with.
        for (int food = 0; food < 3; ++food) {
            player.Inventory().AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0));
        }
    });
    WaitAndPicture(driver, Utf8(u8"を丸のみしてしまった！"), "corlis-swallow.png");
}

TEST_F(RosterFourPlayTest, AnOssianeInHerPenSnatchesFoodAndEatsIt) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Ossiane, eActorRank::Rank02));
    driver.OnGameThread([](CGameManager& game) {
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        for (int food = 0; food < 3; ++food) {
            player.Inventory().AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0));
        }
    });
    WaitAndPicture(driver, Utf8(u8"を奪い取ってたべた！"), "ossiane-snatch.png");
}

TEST_F(RosterFourPlayTest, AKestraInHerPenFallsAndLeavesAHalfPhantomWhereSheFell) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Kestra, eActorRank::Rank03));
    TaPoint fell{};
    driver.OnGameThread([&fell](CGameManager& game) {
        CActor* kestra = FindCharacter(game, eActorType::Kestra, eActorRank::Rank03);
        // Her cell is copied out before her death is reported, because she can't be relied on to
        // be found afterwards. The copy outlives the lambda and is what the half-phantom's place
        // is compared with.
        fell = kestra->GetCellPosition();
        kestra->SetHitpoint(0);
        ReportDeath(kestra, game.GetDungeon()->GetMap()->GetPlayer(), -1, 0);
    });
    WaitAndPicture(driver, Utf8(u8"霊体が発生した！"), "kestra-phantom.png");
    // Her pen is closed: the half-phantom, free to wander from her cell, stays in the pen she fell in.
    const auto risen = [&fell](CGameManager& game) {
        // The half-phantom may not have risen yet, so null counts as not there and the wait goes
        // on. Comparing room indexes rather than cells lets it take steps inside the pen and still
        // match.
        const CActor* half = FindCharacter(game, eActorType::Half);
        const CDungeonMap& map = *game.GetDungeon()->GetMap();
        return half != nullptr && map.GetRoomIndex(half->GetCellPosition().x, half->GetCellPosition().y) ==
                                      map.GetRoomIndex(fell.x, fell.y);
    };
    EXPECT_TRUE(RunUntil(driver, risen, 300)) << "an enemy half-phantom in the pen where she fell";
}

TEST_F(RosterFourPlayTest, AVantinesGapSwallowsThePlayersItemsThatLieOnTheFloorBelow) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Vantine, eActorRank::Rank04));
    driver.OnGameThread([](CGameManager& game) {
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        for (int food = 0; food < 3; ++food) {
            player.Inventory().AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0));
        }
    });
    WaitAndPicture(driver, Utf8(u8"がスキマに吸い込まれた！"), "vantine-gap.png");
    std::size_t swallowed = 0;
    int floor = 0;
    driver.OnGameThread([&](CGameManager& game) {
        // The pending count and the floor must be read before the stairs are asked for: going down
        // hands the pending items out, and the count is expected to be 0 by then. The target is
        // the present index plus one, so from index 2 the wait below looks for 3.
        swallowed = GetDungeonItemManager()->PendingCount();
        floor = game.GetDungeon()->GetRecord().floor_index + 1;
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextFloor);
    });
    // Without this check a run in which nothing was swallowed would compare 0 with 0 at the end
    // and pass.
    ASSERT_GT(swallowed, 0u);
    // The index alone is not enough: the floor must also have reached its play phase before its
    // items are counted. The wait gives up at its limit of 900.
    ASSERT_TRUE(RunUntil(
        driver,
        [floor](CGameManager& game) {
            return game.GetDungeon()->GetRecord().floor_index == floor &&
                   game.GetDungeon()->GetPhase() == CDungeon::kFloorPlay;
        },
        900));
    std::size_t fallen = 0;
    driver.OnGameThread([&fallen](CGameManager& game) {
        for (const IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Item)) {
            // An item object may have no content, so null is passed over before its category is
            // asked for.
            const IItemImpl* item = static_cast<const CItem*>(object)->Content();
            fallen += item != nullptr && item->Category() == eItemCategory::Food ? 1 : 0;
        }
        EXPECT_EQ(GetDungeonItemManager()->PendingCount(), 0u);
    });
    // Equality holds as long as what was swallowed is food and the floor below has no food of its
    // own. A change to the ground that lays food there, or to what the player carries, would upset
    // this count.
    EXPECT_EQ(fallen, swallowed) << "the swallowed food lies on the floor below";
}

// --- The ground's second floor (Hoskel, Hobbe, Odalys, Wrenna, Bengrove, Calvassa) and its boss floor ---

int CountOnFloor(PlayDriver& driver, int type) {
    int count = 0;
    driver.OnGameThread([&count, type](CGameManager&) {
        // Actors of the type with no hit points left are not counted, even while they are still in
        // the list. Rank and category play no part.
        for (const CActor* actor : GetActorWorld().GetActors()) {
            count += actor->GetStatus().type == type && actor->GetStatus().hitPoints > 0 ? 1 : 0;
        }
    });
    return count;
}

TEST_F(RosterFourPlayTest, ARank04HoskelCallsHerDoublesWhoFallWithHer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Hoskel, eActorRank::Rank04));
    WaitAndPicture(driver, Utf8(u8"は周囲に豆ホスケルを召喚した！"), "hoskel-doubles.png", 40);
    // At least one double must be alive first, or the later wait for none to be found would be met
    // without her fall having done anything.
    ASSERT_GT(CountOnFloor(driver, eActorType::MameHoskel), 0);
    driver.OnGameThread([](CGameManager& game) {
        CActor* hoskel = FindCharacter(game, eActorType::Hoskel);
        // Her death is put together by hand and queued with the current turn order, naming the
        // player as the killer. Her hit points go to 0 before the entry is queued, so that whoever
        // takes it up finds her already down.
        DeadInfo death;
        death.victim = hoskel;
        death.killer = game.GetDungeon()->GetMap()->GetPlayer();
        death.visible = 1;
        death.attackKind = 0;
        death.attackId = 0;
        hoskel->SetHitpoint(0);
        CurrentTurnOrder()->AddDeadInfo(death);
    });
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return FindCharacter(game, eActorType::MameHoskel) == nullptr; },
        600))
        << "her doubles fall with her";
}

TEST_F(RosterFourPlayTest, AnUnhingedHobbeInHerPenSetsATrap) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Hobbe, eActorRank::Rank01));
    // The player watches from her pen's far corner, two rows below her: a target beside her would
    // call the trap off.
    driver.OnGameThread([](CGameManager& game) {
        CActor* hobbe = FindCharacter(game, eActorType::Hobbe);
        hobbe->GetConditions().SetCondition(eConditionType::Unhinged, -1);
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        // With her at (10, 5) the player lands on (13, 7). The offset is tied to the pen's layout
        // and to where she stands in it, so a change to either needs new numbers here.
        map.PlaceObject(hobbe->GetCellPosition().x + 3, hobbe->GetCellPosition().y + 2, *map.GetPlayer());
    });
    WaitAndPicture(driver, Utf8(u8"は罠を設置した！"), "hobbe-trap.png");
}

TEST_F(RosterFourPlayTest, TheOdalysBossOfTheBossFloorShakesItAndRushes) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Odalys, eActorRank::Rank01, eActorCategory::Boss));
    WaitAndPicture(driver, Utf8(u8"は紅天の剣を突きたてた！"), "odalys-boss-quake.png", 30);
    WaitAndPicture(driver, Utf8(u8"の紅天の剣！"), "odalys-rush.png", 20);
}

TEST_F(RosterFourPlayTest, TheFlorielBossOfTheBossFloorWearsHerTwoAuras) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Floriel, eActorRank::Rank01, eActorCategory::Boss));
    // No line is logged for this one, so the test gives her 30 frames on the floor and then reads
    // the auras from her own state.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    bool worn = false;
    driver.OnGameThread([&worn](CGameManager& game) {
        CActor* floriel = FindCharacter(game, eActorType::Floriel, eActorRank::Rank01, eActorCategory::Boss);
        // The null test must come first, as the cast after it is unchecked: it is right because
        // the search asked for the Floriel type, whose behaviour object is taken to be a Floriel.
        worn = floriel != nullptr && static_cast<Floriel*>(ActorImplOf(*floriel))->GetAuras().IsWorn();
    });
    EXPECT_TRUE(worn);
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floriel-boss-auras.png"));
}

TEST_F(RosterFourPlayTest, AnUnhingedRank05WrennaInHerPenShootsALightningArrow) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Wrenna, eActorRank::Rank05));
    driver.OnGameThread([](CGameManager& game) {
        FindCharacter(game, eActorType::Wrenna)->GetConditions().SetCondition(eConditionType::Unhinged, -1);
    });
    WaitAndPicture(driver, Utf8(u8"は雷の矢をはなった！"), "wrenna-lightning.png", 20);
}

TEST_F(RosterFourPlayTest, ARank03BengroveTakesASealOfThePlayersSwordAndWarpsAway) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(MeetOnGround(driver, eActorType::Bengrove, eActorRank::Rank03));
    driver.OnGameThread([](CGameManager& game) {
        CActor& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        // The sword needs seals for one to be taken, so two are added before it is equipped.
        // AddItem's result is used unchecked, which needs room in the player's inventory.
        IItemImpl* sword = player.AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 1));
        sword->AppendSeal(eOrbType::Heal);
        sword->AppendSeal(eOrbType::Ogre);
        player.EquipWeapon(sword, true);
    });
    WaitAndPicture(driver, Utf8(u8"は次の宝を探しにワープした"), "bengrove-warp.png", 40);
}

// A character of the ground that the tour meets and the skill's line it waits for.
struct SkillSighting {
    // Also used as the test's name by the instantiation below, so it must be unique in the table
    // and made of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    bool inPen;  // met in its pen as the ground is entered, else found floor by floor
    int type;
    int rank;
    int category;
    const char8_t* line;
    const char* picture;
    std::uint32_t after;  // the frames played on after the line before the picture
};

// ctest's list names the sighting rather than its bytes.
void PrintTo(const SkillSighting& sighting, std::ostream* out) {
    *out << sighting.name;
}

// A new row is a new test, with no other code to write. Rows fit characters who show their skill
// just by having the player near; one that needs its state changed first gets a test of its own
// above.
const SkillSighting kSightings[] = {
    {"ARank03IdreneInHerPenRecallsASpellCard", true, eActorType::Idrene, eActorRank::Rank03,
     eActorCategory::Enemy, u8"を想起した", "idrene-recall.png", 20},
    {"ARank03MorvanneInHerPenCallsHerJiangShi", true, eActorType::Morvanne, eActorRank::Rank03,
     eActorCategory::Enemy, u8"体召喚した！", "morvanne-jiang-shi.png", 20},
    {"ARank04AubrelInHerPenRoastsSweetPotatoesBeforeThePlayer", true, eActorType::Aubrel, eActorRank::Rank04,
     eActorCategory::Enemy, u8"は目の前で焼きいもをはじめた", "aubrel-roast.png", 40},
    {"AnOmbelineInHerPenCallsDownTheRainOnThePlayer", true, eActorType::Ombeline, eActorRank::Rank01,
     eActorCategory::Enemy, u8"の雨乞「ムルちゃん嵐にも負けず」！", "ombeline-rain.png", 40},
    // Down the ground floor by floor until the tour meets the character.
    {"ABossZephraWearingHerAurasCallsTheDragonRing", false, eActorType::Zephra, eActorRank::Rank01,
     eActorCategory::Boss, u8"の神技「八方龍環陣」！", "zephra-dragon-ring.png", 40},
    {"ARank03OskaraInHerPenThrowsThePlayerAtSomeoneOrOntoHerTrap", false, eActorType::Oskara,
     eActorRank::Rank03, kHostile, u8"に投げつけた！", "oskara-throw.png", 30},
    {"ADrayceInHerPenDivesThroughThePlayer", false, eActorType::Drayce, eActorRank::Rank02, kHostile,
     u8"の熱核「炉心暴走ダイブ」！", "drayce-dive.png", 70},
    {"APimmetInHerPenCallsHerKind", false, eActorType::Pimmet, eActorRank::Rank01, kHostile,
     u8"フロア内に新しい気配がふえた", "pimmet-call.png", 20},
    {"ARank04LothraInHerPenSpraysHerSlackeningVirus", false, eActorType::Lothra, eActorRank::Rank04, kHostile,
     u8"は筋弛緩ウィルスをふりまいた！", "lothra-virus.png", 20},
    {"ARank03OdalysInHerPenDrivesHerSwordIntoTheGround", false, eActorType::Odalys, eActorRank::Rank03,
     kHostile, u8"は紅天の剣を突きたてた！", "odalys-quake.png", 30},
    {"ARank03CalvassaInHerPenCastsHerLunaticEye", false, eActorType::Calvassa, eActorRank::Rank03, kHostile,
     u8"は狂気の瞳を発動した！", "calvassa-lunatic-eye.png", 30},
};

class RosterFourSkillPlayTest : public RosterFourPlayTest,
                                public testing::WithParamInterface<SkillSighting> {};

TEST_P(RosterFourSkillPlayTest, TheCharacterMetUsesItsSkill) {
    const SkillSighting& sighting = GetParam();
    PlayDriver driver(Pacing());
    // Just one of the two calls is made. Both get the category from the row, so the differing
    // defaults of the two helpers don't matter here.
    ASSERT_TRUE(sighting.inPen ? MeetInPen(driver, sighting.type, sighting.rank, sighting.category)
                               : MeetOnGround(driver, sighting.type, sighting.rank, sighting.category));
    WaitAndPicture(driver, Utf8(sighting.line), sighting.picture, sighting.after);
}

INSTANTIATE_TEST_SUITE_P(Characters, RosterFourSkillPlayTest, testing::ValuesIn(kSightings),
                         [](const testing::TestParamInfo<SkillSighting>& info) {
                             // A row's name ends the full test name, as in
                             // Characters/RosterFourSkillPlayTest.TheCharacterMetUsesItsSkill/APimmetInHerPenCallsHerKind,
                             // so one character can be picked with a filter.
                             return std::string(info.param.name);
                         });

}  // namespace
