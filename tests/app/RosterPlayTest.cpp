// The roster's characters met in the live game, headless: the run enters the roster test ground
// (each character waits there in a closed pen of its own), the player is put beside one of them and
// swings turn after turn until the character's skill (or its way of striking) is logged. The pictures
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
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/character/Solvina.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/Utf8.h"

namespace {

constexpr std::uint32_t kPaceUntil = 12000;
constexpr int kSturdy = 5000;

class RosterPlayTest : public BuiltGamePlay {
protected:
    // A swing every half second: a turn passes whether or not the player has room to walk in its pen.
    static PlayDriver::Options Pacing() {
        constexpr std::uint32_t kSwingEvery = 30;
        PlayDriver::Options options;
        for (std::uint32_t frame = kSwingEvery; frame < kPaceUntil; frame += kSwingEvery) {
            HoldKey(options, kAttackKey, frame, 3);
        }
        return options;
    }

    static void MakeSturdy(CActor& actor) {
        actor.SetBaseMaxHitpoint(kSturdy);
        actor.RecalcMaxHitpoint();
        actor.SetHitpoint(kSturdy);
    }

    // Boots the game and plays on into the roster test ground's floor.
    static bool EnterTestGround(PlayDriver& driver) {
        constexpr int kRosterTestGround = 6;
        return EnterDungeon(driver, kRosterTestGround);
    }

    // Puts the player on the first free floor cell around the character of the type, both of them
    // sturdy enough to outlast the wait; false when the floor holds no such character or it has no
    // free cell beside it.
    static bool StandBeside(PlayDriver& driver, int type) {
        static constexpr std::array<TaPoint, 8> kSteps = {TaPoint{0, 1},   TaPoint{-1, 1}, TaPoint{1, 1},
                                                          TaPoint{-1, 0},  TaPoint{1, 0},  TaPoint{0, -1},
                                                          TaPoint{-1, -1}, TaPoint{1, -1}};
        bool placed = false;
        driver.OnGameThread([&placed, type](CGameManager& game) {
            CDungeonMap& map = *game.GetDungeon()->GetMap();
            CActor* character = FindCharacter(game, type);
            if (character == nullptr) {
                return;
            }
            auto& player = *static_cast<CActor*>(map.GetPlayer());
            const TaPoint at = character->GetCellPosition();
            for (const TaPoint step : kSteps) {
                if (IsFreeFloor(map, at.x + step.x, at.y + step.y)) {
                    map.PlaceObject(at.x + step.x, at.y + step.y, player);
                    MakeSturdy(player);
                    MakeSturdy(*character);
                    placed = true;
                    return;
                }
            }
        });
        return placed;
    }
    static CActor* FindCharacter(CGameManager& game, int type) {
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            auto* actor = static_cast<CActor*>(object);
            if (actor->GetStatus().type == type && actor->GetStatus().category == eActorCategory::Enemy) {
                return actor;
            }
        }
        return nullptr;
    }

    // Plays on until the backlog (newest line first) passes the check; keeps the player standing.
    static bool WaitForBacklog(PlayDriver& driver,
                               const std::function<bool(const std::vector<std::string>&)>& check) {
        for (int chunk = 0; chunk < 1000; ++chunk) {
            if (check(driver.BacklogLines())) {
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

    static bool WaitForLine(PlayDriver& driver, const std::string& text) {
        return WaitForBacklog(driver, [&text](const std::vector<std::string>& lines) {
            return std::any_of(lines.begin(), lines.end(), [&text](const std::string& line) {
                return line.find(text) != std::string::npos;
            });
        });
    }

    // The backlog's lines (newest first) with a line split after "<attacker>は…に" joined again to
    // the half that follows it.
    static std::vector<std::string> JoinSplitLines(const std::vector<std::string>& lines,
                                                   const std::string& attacker) {
        const std::string to = Utf8(u8"に");
        const auto isFirstHalf = [&](const std::string& line) {
            return line.rfind(attacker, 0) == 0 && line.size() >= to.size() &&
                   line.compare(line.size() - to.size(), to.size(), to) == 0;
        };
        std::vector<std::string> joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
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
        const std::vector<std::string> lines = JoinSplitLines(backlog, attacker);
        const std::string total = Utf8(u8"合計");
        const std::string damage = Utf8(u8"のダメージをあたえた");
        const auto byAttacker = [&](const std::string& line) { return line.rfind(attacker, 0) == 0; };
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
            for (std::size_t j = i + 1; j < lines.size() && isStrike(lines[j]); ++j) {
                ++strikes;
            }
            most = std::max(most, strikes);
        }
        return most;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("roster-play-pictures");
};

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
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 2));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "minte-wind.png"));
    EXPECT_TRUE(WaitForLine(driver, Utf8(u8"は暴風で吹き飛ばされた！")));
}

// Unhinged, she calls an aura at every upkeep, never the one she has: each of the three is pictured
// once it shows.
TEST_F(RosterPlayTest, AnUnhingedSolvinaCallsUpEachOfHerThreeAuras) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Solvina));
    driver.OnGameThread([](CGameManager& game) {
        FindCharacter(game, eActorType::Solvina)->GetConditions().SetCondition(eConditionType::Unhinged, -1);
    });
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"の剛力「ソルヴィナブースト」！")));
    std::filesystem::create_directories(pictures_);
    const char* const kNames[] = {"", "solvina-red-aura.png", "solvina-blue-aura.png",
                                  "solvina-yellow-aura.png"};
    std::set<int> pictured;
    while (pictured.size() < 3) {
        int aura = 0;
        ASSERT_TRUE(WaitForBacklog(driver,
                                   [&](const std::vector<std::string>&) {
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
}

TEST_F(RosterPlayTest, ARank04VessaBesideAGwennaFreezesThePlayersItems) {
    PlayDriver driver(Pacing());
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_TRUE(StandBeside(driver, eActorType::Vessa));
    driver.OnGameThread([](CGameManager& game) {
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        for (int i = 0; i < 6; ++i) {
            player.Inventory().AddNewItem(eFoodType::Waffle, eItemCategory::Food);
        }
    });
    ASSERT_TRUE(WaitForLine(driver, Utf8(u8"を氷漬けにした！")));
    std::filesystem::create_directories(pictures_);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "vessa-freezing.png"));
}

}  // namespace
