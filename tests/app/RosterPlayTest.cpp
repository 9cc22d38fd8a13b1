// The roster's characters met in the live game, headless: the run enters the roster test ground
// (each character waits there in a closed pen of its own), the player is put beside one of them and
// paces right and left until the character's skill (or its way of striking) is logged. The pictures
// go to "roster-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/character/EarthQuake.h"
#include "rules/character/OdalysShots.h"
#include "rules/character/Solvina.h"
#include "rules/character/StormUnbowed.h"
#include "rules/character/SwordRush.h"
#include "rules/character/TovelynBeams.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/HeardEffects.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"

namespace {

using roster_tour::FindCharacter;
using roster_tour::MakeSturdy;
using roster_tour::SetEnemyBesidePlayer;
using roster_tour::StandBeside;

// Plays the roster's characters as enemies beside the player, as bosses on lower floors and as the
// party's leader, and checks their skills by the log, the objects on the map and the leader's
// method list. Enemy tests swing at a steady beat and wait for a line. Leader tests press the
// barrage button at fixed frames, so their set-up has to be finished before the first press.
// Helpers join and count backlog lines, which come newest first. The record of heard effects is
// shared beyond one test and is cleared after each.
constexpr std::uint32_t kPaceUntil = 12000;

class RosterPlayTest : public BuiltGamePlay {
protected:
    void TearDown() override {
        // The heard effects live outside the fixture object, so what one test heard would
        // otherwise still be there when the next one counts a sound.
        heardEffects.clear();
        BuiltGamePlay::TearDown();
    }

    // A swing every half second: a turn passes whether or not the player has room to walk in its pen.
    static PlayDriver::Options Pacing() {
        constexpr std::uint32_t kSwingEvery = 30;
        PlayDriver::Options options;
        // Presses fall at frames 30, 60 and so on up to 11970, 399 in all, since the loop stops
        // short of kPaceUntil. Each is held for 3 frames and let go well before the next.
        for (std::uint32_t frame = kSwingEvery; frame < kPaceUntil; frame += kSwingEvery) {
            HoldKey(options, kAttackKey, frame, 3);
        }
        return options;
    }

    // Boots the game and plays on into the roster test ground's floor.
    static constexpr int kRosterTestGround = 6;
    static bool EnterTestGround(PlayDriver& driver) { return EnterDungeon(driver, kRosterTestGround); }

    // Plays on from the test ground's first floor down to the floor where the boss of the type waits;
    // the stairs' request is made again until the floor changes (a request made as a floor begins is
    // cleared).
    static bool GoDownToBoss(PlayDriver& driver, int type, int floorIndex) {
        return RunUntil(
            driver,
            [=](CGameManager& game) {
                // The request is made just while the floor is above the wanted one, so the run
                // does not go past it: with floorIndex 2 it is made on floors 0 and 1 and stops at
                // 2. The wait itself ends when the character is found.
                if (game.GetDungeon()->GetRecord().floor_index < floorIndex) {
                    game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextFloor);
                }
                return FindCharacter(game, type) != nullptr;
            },
            1800);
    }

    static bool WaitForBacklog(PlayDriver& driver,
                               const std::function<bool(const std::vector<std::string>&)>& check) {
        // The qualified name is needed: inside the class the plain name finds this member, which
        // takes no limit, and not the helper it passes the work to.
        return roster_tour::WaitForBacklog(driver, check, kPaceUntil);
    }
    static bool WaitForLine(PlayDriver& driver, const std::string& text) {
        return roster_tour::WaitForLine(driver, text, kPaceUntil);
    }

    // The backlog's lines (newest first) with a line split after "<attacker>は…に" joined again to
    // the half that follows it.
    static std::vector<std::string> JoinSplitLines(const std::vector<std::string>& lines,
                                                   const std::string& attacker) {
        const std::string to = Utf8(u8"に");
        // A first half starts with the attacker and ends with the particle. The size is compared
        // before the subtraction, because a line shorter than the particle would make the unsigned
        // difference wrap round to a huge position.
        const auto isFirstHalf = [&](const std::string& line) {
            return line.rfind(attacker, 0) == 0 && line.size() >= to.size() &&
                   line.compare(line.size() - to.size(), to.size(), to) == 0;
        };
        std::vector<std::string> joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Newest first means the second half stands before its first half, so lines i and i +
            // 1 are joined in reverse. For instance "8のダメージをあたえた" followed by "ミューラは敵に" becomes
            // "ミューラは敵に8のダメージをあたえた", and the extra step skips the line used up. A first half whose
            // other half isn't beside it is kept as it is.
            if (i + 1 < lines.size() && !isFirstHalf(lines[i]) && isFirstHalf(lines[i + 1])) {
                joined.push_back(lines[i + 1] + lines[i]);
                ++i;
            } else {
                joined.push_back(lines[i]);
            }
        }
        return joined;
    }

    // The most strikes of one attack of the attacker that landed before its total line: the backlog
    // holds, newest first, the attacker's total line, then one damage line per strike.
    static int MostStrikesInOneAttack(const std::vector<std::string>& backlog, const std::string& attacker) {
        // Joining has to come first: a split strike's second half does not begin with the
        // attacker's name, so it would fail the strike test and cut the count short.
        const std::vector<std::string> lines = JoinSplitLines(backlog, attacker);
        const std::string total = Utf8(u8"合計");
        const std::string damage = Utf8(u8"のダメージをあたえた");
        const auto byAttacker = [&](const std::string& line) { return line.rfind(attacker, 0) == 0; };
        // Total lines are shut out here, or the total of the attack before could be taken for one
        // more strike of this one.
        const auto isStrike = [&](const std::string& line) {
            return byAttacker(line) && line.find(damage) != std::string::npos &&
                   line.find(total) == std::string::npos;
        };
        int most = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!byAttacker(lines[i]) || lines[i].find(total) == std::string::npos) {
                continue;
            }
            int strikes = 0;
            // Counts from a total line back through older lines until one is not a strike. A
            // backlog of total, four strikes, a line of the player, total and one strike gives 4
            // and then 1, so the result is 4. Strikes whose total isn't logged yet are not
            // counted, and with no total at all the result is 0.
            for (std::size_t j = i + 1; j < lines.size() && isStrike(lines[j]); ++j) {
                ++strikes;
            }
            most = std::max(most, strikes);
        }
        return most;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

constexpr int kTurnKey = 44;
constexpr int kBarrageKey = 15;
// The buttons that, pressed while the turn button is held, choose the barrage levels 1 to 3.
constexpr std::array<int, 3> kLevelKeys = {16, 1, 2};
// The first press of the barrage button. Leader tests must have entered the dungeon by frame 860,
// 40 frames earlier, and change the game's state in the frames between.
constexpr std::uint32_t kFireFrom = 900;
// With this spacing the four levels are fired at frames 900, 1050, 1200 and 1350, and the tests
// play on to 1500 to let the last one finish.
constexpr std::uint32_t kFireEvery = 150;

// The barrage button at each level in turn, from frame kFireFrom on: level 0 at once, each later one
// chosen with the turn button held first.
PlayDriver::Options FireEveryLevel() {
    PlayDriver::Options options;
    // Walking ends at frame 800, so no walking key is still in play when the leader is placed and
    // the firing begins.
    WalkRightAndLeft(options, kFireFrom - 100);
    HoldKey(options, kBarrageKey, kFireFrom, 3);
    for (std::uint32_t level = 1; level <= kLevelKeys.size(); ++level) {
        // For level 1 this is frame 1050: the turn button is held from 1010 for 25 frames, the
        // level's key is pressed inside that hold at 1020, and the barrage button follows at 1050.
        // The turn button must be up again by then, so the three offsets belong together.
        const std::uint32_t at = kFireFrom + level * kFireEvery;
        HoldKey(options, kTurnKey, at - 40, 25);
        // Level 0 needs no key, so level 1 takes the first entry of the list.
        HoldKey(options, kLevelKeys[level - 1], at - 30, 3);
        HoldKey(options, kBarrageKey, at, 3);
    }
    return options;
}

TEST_F(RosterPlayTest, ARank03TirsaneBesideThePlayerThrowsOutADoll) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Tirsane));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"をくりだした！")));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tirsane-doll.png"));
    int dolls = 0;
    driver.OnGameThread([&dolls](CGameManager& game) {
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
            // The category is checked along with the type, so that a doll on the player's side
            // would not be counted as hers.
            dolls += status.type == eActorType::Doll && status.category == eActorCategory::Enemy ? 1 : 0;
        }
    });
    EXPECT_GE(dolls, 1);
}

TEST_F(RosterPlayTest, ARank03MewlaLandsFourStrikesInOneAttack) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Mewla));
    const std::string mewla = Utf8(u8"ミューラは");
    // The wait is the test itself: the backlog is looked at again and again until one finished
    // attack shows four strikes or more. The name is given with its particle, which is how her own
    // lines begin.
    EXPECT_TRUE(WaitForBacklog(driver, [&mewla](const std::vector<std::string>& lines) {
        return MostStrikesInOneAttack(lines, mewla) >= 4;
    }));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "mewla-strikes.png"));
}

TEST_F(RosterPlayTest, ARank03MinteBlowsThePlayerAwayWithHerFan) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Minte));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"暴風を吹き荒らした！")));
    // The picture comes 2 frames after the first line and before the wait for the second, because
    // that wait plays frames on and the wind could be over by its end.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 2));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "minte-wind.png"));
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"は暴風で吹き飛ばされた！")));
}

}  // namespace

namespace {

// Led by Vendra, the barrage button fires her four pillars, one level after another, each paid from
// its own power counter, at an enemy beside her.
// Game thread: the player's four barrage power counters.
std::array<int, 4> PowerCounters(PlayDriver& driver) {
    std::array<int, 4> counters{};
    driver.OnGameThread([&counters](CGameManager& game) {
        const auto& player = *static_cast<const CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        // The counters are copied out one by one, so the test compares a plain array of its own
        // and holds nothing that belongs to the player.
        for (std::size_t n = 0; n < counters.size(); ++n) {
            counters[n] = player.GetStatus().powerCounters[n];
        }
    });
    return counters;
}

TEST_F(RosterPlayTest, VendraLeadingFiresHerFourPillarsWithTheBarrageButton) {
    PlayDriver driver(FireEveryLevel());
    ASSERT_TRUE(EnterFirstDungeon(driver, eActorType::Vendra));
    driver.OnGameThread(ClearFloorTraps);
    // The key schedule can't be moved once the driver is built. If getting into the dungeon took
    // past frame 860, the presses would meet a half-prepared scene, so the test stops here
    // instead.
    ASSERT_LT(driver.FramesRun(), kFireFrom - 40);
    ASSERT_TRUE(driver.RunUntilFrame(kFireFrom - 40));
    int leader = -1;
    driver.OnGameThread([&leader](CGameManager& game) {
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        leader = player.GetStatus().type;
        // Different amounts, so that a level paid from the wrong counter shows in the final
        // comparison.
        player.GetStatus().powerCounters = {5, 15, 25, 50};
    });
    ASSERT_EQ(leader, eActorType::Vendra);
    bool inRoom = false;
    driver.OnGameThread([&inRoom](CGameManager& game) { inRoom = StandInLargestRoom(game); });
    ASSERT_TRUE(inRoom);
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Tirsane));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"ヴェンドラは弾幕をはなった")));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 12));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "vendra-pillar.png"));
    // The homing pillars falling onto the enemy.
    ASSERT_TRUE(driver.RunUntilFrame(kFireFrom + 2 * kFireEvery + 28));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "vendra-homing.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kFireFrom + 4 * kFireEvery));
    // The costs follow from the differences: 5 to 4 is 1, 15 to 12 is 3, 25 to 20 is 5 and 50 to
    // 40 is 10. A level that fired twice or not at all would leave another number.
    EXPECT_EQ(PowerCounters(driver), (std::array<int, 4>{4, 12, 20, 40}))
        << "each level paid its own cost once";
}

// Enters dungeon 1 led by the character and plays up to the first firing with the partners gone and
// the power counters filled; the leader's method kinds in order (empty when another leads).
std::vector<int> LeadUpToTheFiring(PlayDriver& driver, int leader) {
    std::vector<int> kinds;
    if (!EnterFirstDungeon(driver, leader)) {
        return kinds;
    }
    driver.OnGameThread(ClearFloorTraps);
    // The frame is compared before anything is played, so a run that is already late returns the
    // empty list and the caller's size check fails.
    if (driver.FramesRun() >= kFireFrom - 40 || !driver.RunUntilFrame(kFireFrom - 40)) {
        return kinds;
    }
    driver.OnGameThread([leader, &kinds](CGameManager& game) {
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        // Returning here leaves the list empty, which is how the caller learns that someone else
        // leads. Nothing about the party or the counters has been changed by then.
        if (player.GetStatus().type != leader) {
            return;
        }
        // Alone, so that no partner's turn takes the frames the barrage button is pressed at.
        EmptyTheParty(game);
        player.GetStatus().powerCounters = {5, 15, 25, 50};
        // The order is kept because the callers compare it: the plain strike first, then the
        // leader's own skills, then the counters. Callers must check the size before taking a
        // range from the front, as the list may be empty.
        for (const auto& method : ActorImplOf(player)->GetMethods()) {
            kinds.push_back(method->GetKind());
        }
    });
    return kinds;
}

// Leaders who bring their own barrage methods fire them, one a level, and no second set follows.
TEST_F(RosterPlayTest, FlorielLeadingFiresHerOwnFourBarragesWithTheBarrageButton) {
    PlayDriver driver(FireEveryLevel());
    const std::vector<int> kinds = LeadUpToTheFiring(driver, eActorType::Floriel);
    // Stops the test before the next line, which would read past the end of a shorter list.
    ASSERT_GE(kinds.size(), 5U);
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + 5), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(kinds.size(), 7U) << "her four barrages and the two counters, no second set";
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Tirsane));
    const std::string fired = Utf8(u8"フロリエルは弾幕をはなった");
    ASSERT_TRUE(WaitForLine(driver, fired));
    // Frame 1500, 150 frames after the last press at 1350, so that the fourth firing has had time
    // to be logged before the lines are counted.
    ASSERT_TRUE(driver.RunUntilFrame(kFireFrom + 4 * kFireEvery));
    // The fight refills her counters as it goes, so the lines count the firings.
    const std::vector<std::string> lines = driver.BacklogLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(fired) != std::string::npos; }),
              4)
        << "one barrage a level";
}

TEST_F(RosterPlayTest, OmbelineLeadingCallsDownHerRainAtEveryBarrageLevel) {
    PlayDriver driver(FireEveryLevel());
    const std::vector<int> kinds = LeadUpToTheFiring(driver, eActorType::Ombeline);
    ASSERT_EQ(kinds.size(), 7U) << "the strike, four rains and the two counters";
    // Four of the first five methods are rains, which leaves one for the strike. The size asserted
    // just above makes the range valid.
    EXPECT_EQ(std::count(kinds.begin(), kinds.begin() + 5, StormUnbowed::kKind), 4);
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Tirsane));
    const std::string rain = Utf8(u8"オンブリーヌの雨乞「ムルちゃん嵐にも負けず」！");
    ASSERT_TRUE(WaitForLine(driver, rain));
    ASSERT_TRUE(driver.RunUntilFrame(kFireFrom + 4 * kFireEvery));
    // The fight refills her counters as it goes, so the lines count the firings.
    const std::vector<std::string> lines = driver.BacklogLines();
    // Compares whole lines, name included, where Floriel's test looks for a part of the line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), rain), 4) << "one rain a level";
}

TEST_F(RosterPlayTest, OdalysLeadingFiresHerFourSkillsOneABarrageLevel) {
    PlayDriver driver(FireEveryLevel());
    const std::vector<int> kinds = LeadUpToTheFiring(driver, eActorType::Odalys);
    ASSERT_EQ(kinds.size(), 7U) << "the strike, her four skills and the two counters";
    // The order matters: the first entry is the strike, and the four after it are what the barrage
    // levels fire in turn.
    EXPECT_EQ(
        std::vector<int>(kinds.begin(), kinds.begin() + 5),
        (std::vector<int>{0, KeyStone::kKind, SwordRush::kKind, EarthQuake::kKind, HeavenlyBeam::kKind}));
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Tirsane));
    const std::string shot = Utf8(u8"オダリスは弾幕をはなった");
    ASSERT_TRUE(WaitForLine(driver, shot));
    ASSERT_TRUE(driver.RunUntilFrame(kFireFrom + 4 * kFireEvery));
    const std::vector<std::string> lines = driver.BacklogLines();
    const auto count = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // Four firings in all: two skills share the common barrage line, while the sword rush and the
    // quake log lines of their own, counted once each below.
    EXPECT_EQ(count(shot), 2) << "the keystone and the sky beam";
    EXPECT_EQ(count(Utf8(u8"オダリスの紅天の剣！")), 1);
    EXPECT_EQ(count(Utf8(u8"オダリスは紅天の剣を突きたてた！")), 1);
}

}  // namespace

namespace {

// A Rank03 Dorveth two cells behind a resting player who faces another enemy appears at the
// player's back and strikes at once.
TEST_F(RosterPlayTest, ARank03DorvethAppearsBehindThePlayer) {
    constexpr int kAttackAndDash[] = {kAttackKey, 29};
    PlayDriver::Options options;
    WalkRightAndLeft(options, kFireFrom - 100);
    for (const int key : kAttackAndDash) {
        // Both keys are held without a break from frame 900 to 12000, so that the player rests and
        // turns keep passing while the Dorveth behind closes in.
        HoldKey(options, key, kFireFrom, kPaceUntil - kFireFrom);
    }
    PlayDriver driver(options);
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    ASSERT_LT(driver.FramesRun(), kFireFrom - 40);
    ASSERT_TRUE(driver.RunUntilFrame(kFireFrom - 40));
    bool placed = false;
    driver.OnGameThread([&placed](CGameManager& game) {
        const TaPoint east = FaceFreeCellsEast(game, 4);
        // A negative x means that no fitting row of free cells was found. placed then stays false,
        // and the assertion after the lambda ends the test.
        if (east.x < 0) {
            return;
        }
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        // Must be read before the player is moved, because the other enemy is created on the cell
        // left behind, which the player then faces to the west.
        const TaPoint start = player.GetCellPosition();
        map.PlaceObject(east.x, east.y, player);
        player.GetStatus().facing = eDirectionType::West;
        MakeSturdy(player);
        auto* other =
            static_cast<CActor*>(map.CreateActor(0, eActorType::Tirsane, eActorCategory::Enemy, 1, start, 0));
        // With the player at (11, 5) she is created at (14, 5), with cells 12 and 13 between them.
        // Both enemies are checked for null before they are made sturdy.
        auto* dorveth = static_cast<CActor*>(map.CreateActor(
            eActorRank::Rank03, eActorType::Dorveth, eActorCategory::Enemy, 1, {east.x + 3, east.y}, 0));
        placed = other != nullptr && dorveth != nullptr;
        if (placed) {
            MakeSturdy(*other);
            MakeSturdy(*dorveth);
        }
    });
    ASSERT_TRUE(placed);
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の背後に現れた！")));
    // Once she stands at the player's back.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 24));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "dorveth-behind.png"));
}

}  // namespace

namespace {

// An enemy Rank03 Vendra beside the player fires her pillars at it.
TEST_F(RosterPlayTest, AnEnemyRank03VendraFiresHerPillars) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Vendra, eActorRank::Rank03));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"ヴェンドラは弾幕をはなった")));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 16));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "vendra-enemy-pillars.png"));
}

// Unhinged, she calls an aura at every upkeep, never the one she has: each of the three is pictured
// once it shows, and her boost's pose is heard with its own sound.
TEST_F(RosterPlayTest, AnUnhingedSolvinaCallsUpEachOfHerThreeAuras) {
    constexpr int kBoostPoseSound = 126;
    PlayDriver::Options options = Pacing();
    // The listener has to be in the options before the driver is made from them, so that the
    // effects are heard from the start.
    options.watch = ListenToEffects;
    PlayDriver driver(options);
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Solvina));
    driver.OnGameThread([](CGameManager& game) {
        FindCharacter(game, eActorType::Solvina)->GetConditions().SetCondition(eConditionType::Unhinged, -1);
    });
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の剛力「ソルヴィナブースト」！")));
    std::filesystem::create_directories(pictures_);
    // Looked up by the aura's number: 1 is red, 2 blue and 3 yellow. A change to the numbering in
    // Solvina needs the same change here.
    const char* const kNames[] = {"", "solvina-red-aura.png", "solvina-blue-aura.png",
                                  "solvina-yellow-aura.png"};
    std::set<int> pictured;
    // One pass pictures one new aura. The set holds those already done, so the order in which she
    // calls them does not matter, and a pass that runs out of time ends the test with the number
    // reached.
    while (pictured.size() < 3) {
        int aura = 0;
        ASSERT_TRUE(WaitForBacklog(driver,
                                   [&](const std::vector<std::string>&) {
                                       // The backlog lines are ignored: the wait is used for its
                                       // repeated polling, and the check reads her state on the
                                       // game thread. She must still be on the floor, as the
                                       // search's result is used unchecked, and the cast to a
                                       // reference throws if her behaviour object is of another
                                       // class.
                                       driver.OnGameThread([&aura](CGameManager& game) {
                                           aura = dynamic_cast<const Solvina&>(
                                                      *ActorImplOf(*FindCharacter(game, eActorType::Solvina)))
                                                      .GetActiveAura();
                                       });
                                       return aura != Solvina::NoAura && pictured.count(aura) == 0;
                                   }))
            << pictured.size() << " auras pictured";
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 6));
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / kNames[aura]));
        pictured.insert(aura);
    }
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"は超人的な身体能力を得た！")));
    EXPECT_EQ(heardEffects.count(kBoostPoseSound), 1U);
}

TEST_F(RosterPlayTest, ARank04VessaBesideAGwennaFreezesThePlayersItems) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Vessa));
    driver.OnGameThread([](CGameManager& game) {
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        // Six waffles give her something to freeze, whatever the player brought along.
        for (int i = 0; i < 6; ++i) {
            player.Inventory().AddNewItem(eFoodType::Waffle, eItemCategory::Food);
        }
    });
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"を氷漬けにした！")));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "vessa-freezing.png"));
}

TEST_F(RosterPlayTest, ARank03GorwenPassesHerVerdictOnThePlayer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Gorwen));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の裁定「ファイナルベルディクト」！")));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "gorwen-verdict.png"));
}

TEST_F(RosterPlayTest, ARank04UsmeldaShootsHerArrowsAndTheSleepingDrug) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Usmelda, eActorRank::Rank04));
    // Three cells off in her pen, so that an arrow is seen in flight.
    driver.OnGameThread([](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        const TaPoint archer =
            FindCharacter(game, eActorType::Usmelda, eActorRank::Rank04)->GetCellPosition();
        // An archer at (6, 4) puts the player at (9, 4), on her own row, with two cells between
        // for the arrow to cross. The pen must reach that far to the east.
        map.PlaceObject(archer.x + 3, archer.y, *map.GetPlayer());
    });
    bool arrowSeen = false;
    std::filesystem::create_directories(pictures_);
    // Plays a single frame at a time, because an arrow is in sight for a short while and a longer
    // step could miss it. The loop ends with the first sighting or after 1800 frames, and the
    // picture is taken with no further frame played.
    for (std::uint32_t until = driver.FramesRun() + 1800; !arrowSeen && driver.FramesRun() < until;) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 1));
        driver.OnGameThread([&arrowSeen](CGameManager& game) {
            for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Effect)) {
                const auto* effect = dynamic_cast<const CEffect*>(object);
                arrowSeen =
                    arrowSeen || (effect != nullptr && effect->GetEffectType() == eEffectType::arrow &&
                                  effect->IsVisible());
            }
        });
    }
    ASSERT_TRUE(arrowSeen);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "usmelda-arrow.png"));
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"は睡眠薬を撃った")));
}

TEST_F(RosterPlayTest, QuisseTurnsTheFoodOfHerPenIntoJunkAndSwingsHerFlame) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Quisse));
    // The junk line is waited for first, then the flame's, and the picture is taken 30 frames
    // after the second so that it shows the fire.
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"はガラクタになってしまった！")));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の禁技「フレイムブランド」！！")));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "quisse-fire-cone.png"));
}

TEST_F(RosterPlayTest, ARank04BrastelRaisesALandformBesideHer) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Brastel));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"を発生させた！")));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "brastel-geomancy.png"));
}

TEST_F(RosterPlayTest, TheIceBossOfTheBossFloorFreezesItsWaterAndDrugsAtHerFirstDecision) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    // Beside a character of the first floor the player's swings pass turns, and a turn's end takes the
    // stairs' request.
    ASSERT_TRUE(StandBeside(driver, eActorType::Tirsane));
    ASSERT_TRUE(GoDownToBoss(driver, eActorType::BossVessa, 1));
    ASSERT_TRUE(StandBeside(driver, eActorType::BossVessa));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"フロア内すべての水路と薬が凍った！")));
    int icicles = 0;
    driver.OnGameThread([&icicles](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        for (int y = 0; y < map.GetHeight(); ++y) {
            for (int x = 0; x < map.GetWidth(); ++x) {
                // A cell may hold no landform, so the kind is asked for only after the null check.
                const IGameObj* feature = map.GetCell(x, y)->GetOccupant(eGameObjType::Landform);
                icicles += feature != nullptr &&
                                   map.GetServices().landforms->KindOf(*feature) == eLandformType::Icicle
                               ? 1
                               : 0;
            }
        }
    });
    // The 12 and the 2 are tied to the boss floor's layout: another pool size or number of puddles
    // changes the sum. An exact number also catches water that was left unfrozen.
    EXPECT_EQ(icicles, 14) << "the pool's 12 water cells and the 2 puddles";
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "ice-boss-icicles.png"));
}

TEST_F(RosterPlayTest, APartyWithoutPartnersIsJoinedByTheJudgeTheArcherAndTheTwoBosses) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterDungeonWithoutPartners(driver, kRosterTestGround));
    // A multiset keeps duplicates, so a partner who joined twice would fail the comparison, as
    // would one who is missing or unexpected.
    std::multiset<int> partners;
    std::size_t iceBossMethods = 0;
    driver.OnGameThread([&](CGameManager& game) {
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            const auto* actor = static_cast<const CActor*>(object);
            if (actor->GetStatus().category == eActorCategory::Friend) {
                partners.insert(actor->GetStatus().type);
                if (actor->GetStatus().type == eActorType::BossVessa) {
                    // Stays 0 when no ice boss has joined, so the last check then fails too.
                    iceBossMethods = ActorImplOf(*actor)->GetMethods().size();
                }
            }
        }
    });
    EXPECT_EQ(partners, (std::multiset<int>{eActorType::Gorwen, eActorType::Usmelda, eActorType::BossVessa,
                                            eActorType::BossBressel}));
    EXPECT_EQ(iceBossMethods, 4u) << "a partner ice boss keeps her burst";
}

TEST_F(RosterPlayTest, TheCommandingBossCriesHerFormationUnderItsBannerAtHerFirstDecision) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    // As in the ice boss's test, the swings need a target on the first floor for turns to pass,
    // and the stairs' request is taken at a turn's end.
    ASSERT_TRUE(StandBeside(driver, eActorType::Tirsane));
    ASSERT_TRUE(GoDownToBoss(driver, eActorType::BossBressel, 2));
    ASSERT_TRUE(StandBeside(driver, eActorType::BossBressel));
    bool bannerSeen = false;
    std::filesystem::create_directories(pictures_);
    for (std::uint32_t until = driver.FramesRun() + 1800; !bannerSeen && driver.FramesRun() < until;) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 1));
        driver.OnGameThread([&bannerSeen](CGameManager& game) {
            for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Effect)) {
                const auto* effect = dynamic_cast<const CEffect*>(object);
                // The alpha is asked for as well, so that the picture shows the banner nearly
                // solid and not as it fades in. Like the arrow's search, this steps frame by frame
                // for at most 1800 frames.
                bannerSeen = bannerSeen || (effect != nullptr &&
                                            effect->GetEffectType() == eEffectType::BossBressel_JinkeiText &&
                                            effect->IsVisible() && effect->GetAlpha() > 200);
            }
        });
    }
    ASSERT_TRUE(bannerSeen);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "commander-formation-banner.png"));
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"疾風陣！！」")));
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"みんな３倍速になった！")));
}

// A leader with three beams: the barrage levels fire them in turn, the grand prism beam at the levels
// beyond the third, and only the two counters follow.
TEST_F(RosterPlayTest, TovelynLeadingFiresHerBeamsWithTheBarrageButton) {
    PlayDriver driver(FireEveryLevel());
    const std::vector<int> kinds = LeadUpToTheFiring(driver, eActorType::Tovelyn);
    // One method fewer than the leaders with four skills: 1 strike, 3 beams and 2 counters make 6.
    // The size also covers the range of four taken in the next check.
    ASSERT_EQ(kinds.size(), 6U) << "the strike, her three beams and the two counters";
    EXPECT_EQ(
        std::vector<int>(kinds.begin(), kinds.begin() + 4),
        (std::vector<int>{0, PrismBeamMethod::kKind, GrandBeamMethod::kKind, GrandPrismBeamMethod::kKind}));
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, eActorType::Tirsane));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"トーヴェリンの光技「プリズムビーム」！")));
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の魔光「グランドプリズムビーム」！")));
    // The picture is taken 40 frames after the grand prism beam's line, once the beam has had time
    // to spread.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tovelyn-grand-prism-beam.png"));
}

}  // namespace
