// A crowd on the first dungeon's first floor, played in the whole game headless: the player rests
// while the partners and 99 enemies decide, move and fight. The turns of a crowd must play exactly
// as they always have whatever shortcuts the decisions take, so the backlog and every actor's cell
// and hit points after the turns are compared, as one fingerprint, with those the game gave before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actor/Actor.h"
#include "bench/support/FullFloor.h"
#include "dungeon/Dungeon.h"
#include "dungeon/turn/TurnManager.h"
#include "map/GameObjManager.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"
#include "support/Utf8.h"

namespace {

constexpr int kCrowdEnemies = 99;
constexpr int kTurnsPlayed = 12;
// What the crowd's turns gave when the decisions still asked every actor of every other (the
// partners keeping the levels they were set up at).
constexpr std::uint64_t kPlayedBefore = 7289440288342311313ULL;
constexpr int kStepsPerTurnAtMost = 6000;
constexpr float kFrameSeconds = 1.0f / 60;

// FNV-1a over the text: a fingerprint the same on every machine.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

// Game thread: the turn manager stepped until its counter moves; false when it did not.
bool PlayOneTurn(TurnManager& turns) {
    const int turn = turns.GetTurnCount();
    for (int step = 0; step < kStepsPerTurnAtMost; ++step) {
        if (turns.Step(kFrameSeconds) >= 0) {
            return false;
        }
        if (turns.GetTurnCount() != turn) {
            return true;
        }
    }
    return false;
}

std::string ActorsAsText(CGameManager& game) {
    std::string text;
    for (const IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
        const auto& actor = *static_cast<const CActor*>(object);
        const TaPoint at = actor.GetCellPosition();
        text += std::to_string(actor.GetStatus().type) + "@" + std::to_string(at.x) + "," +
                std::to_string(at.y) + ":" + std::to_string(actor.GetStatus().hitPoints) + "\n";
    }
    return text;
}

class CrowdPlayTest : public BuiltGamePlay {};

}  // namespace

TEST_F(CrowdPlayTest, ACrowdOfAHundredActorsPlaysItsTurnsAsItAlwaysHas) {
    RestingPlayer resting;
    PlayDriver driver{PlayDriver::Options{}};
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(bench::PlaysFloor(driver, 0));
    ASSERT_TRUE(bench::EnterFirstDungeon(driver, resting));
    int actors = 0;
    bool played = true;
    std::string actorsAfter;
    driver.OnGameThread([&](CGameManager& game) {
        bench::FillFloor(game, resting);
        bench::AddEnemiesUpTo(game, kCrowdEnemies);
        actors = bench::ActorCount(game);
        TurnManager& turns = *game.GetDungeon()->GetTurnManager();
        for (int turn = 0; turn < kTurnsPlayed && played; ++turn) {
            played = PlayOneTurn(turns);
        }
        actorsAfter = ActorsAsText(game);
    });
    ASSERT_TRUE(played) << "every turn ends";
    EXPECT_GE(actors, 103);
    std::string backlog;
    for (const std::string& line : driver.BacklogLines()) {
        backlog += line + "\n";
    }
    EXPECT_NE(backlog.find(Utf8(u8"ダメージ")), std::string::npos) << "the crowd fights:\n" << backlog;
    EXPECT_EQ(Fingerprint(backlog + actorsAfter), kPlayedBefore) << backlog << actorsAfter;
}
