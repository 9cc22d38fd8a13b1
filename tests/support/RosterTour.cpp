/*
 * Drives a running game for the roster tours through PlayDriver. Anything that touches game
 * objects is passed to OnGameThread as a lambda, and results come back through captured locals. A
 * tour usually reaches a floor, brings player and character together, then waits for a backlog
 * line. Both placing functions raise hit points to kSturdy, and the wait keeps refilling the
 * player's, so that the fight doesn't end before the line appears.
 */
#include "support/RosterTour.h"

#include <algorithm>
#include <array>
#include <vector>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "support/PlaySteps.h"

namespace roster_tour {

// Swings start at frames 160, 240, 320 and so on, each held for 8 frames. With `until` at 400 the
// last begins at 320, since 400 itself is excluded; at 160 or less none is added.
void SwingBetweenSteps(PlayDriver::Options& options, std::uint32_t until) {
    constexpr std::uint32_t kFirstSwing = 160;
    constexpr std::uint32_t kStepCycle = 80;
    constexpr std::uint32_t kSwingHold = 8;
    for (std::uint32_t frame = kFirstSwing; frame < until; frame += kStepCycle) {
        HoldKey(options, kAttackKey, frame, kSwingHold);
    }
}

// The maximum is raised and recalculated before the hit points are set, so the new value is
// already within the maximum when it arrives.
void MakeSturdy(CActor& actor) {
    actor.SetBaseMaxHitpoint(kSturdy);
    actor.RecalcMaxHitpoint();
    actor.SetHitpoint(kSturdy);
}

bool GoToFloor(PlayDriver& driver, int floorIndex) {
    // The record is set one floor short of the goal, so that going down once arrives there: for
    // index 3 it becomes 2, and for the first floor -1.
    driver.OnGameThread(
        [floorIndex](CGameManager& game) { game.GetDungeon()->GetRecord().floor_index = floorIndex - 1; });
    return PlayDownToFloor(driver, floorIndex, 600);
}

// The cast relies on the list holding only objects of the Actor type. Any negative rank matches
// every rank, and the first match in list order wins.
CActor* FindCharacter(CGameManager& game, int type, int rank, int category) {
    for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
        auto* actor = static_cast<CActor*>(object);
        const ActorStatus& status = actor->GetStatus();
        const bool hostile =
            status.category == eActorCategory::Enemy || status.category == eActorCategory::Boss;
        // kHostile is a marker, not a category to compare with: it accepts enemies and bosses
        // alike, while any other value must match exactly.
        const bool ofCategory = category == kHostile ? hostile : status.category == category;
        if (status.type == type && ofCategory && (rank < 0 || status.rank == rank)) {
            return actor;
        }
    }
    return nullptr;
}

bool SetEnemyBesidePlayer(PlayDriver& driver, int type, int rank) {
    static constexpr std::array<TaPoint, 8> kSteps = {TaPoint{0, -1}, TaPoint{1, -1}, TaPoint{1, 0},
                                                      TaPoint{1, 1},  TaPoint{0, 1},  TaPoint{-1, 1},
                                                      TaPoint{-1, 0}, TaPoint{-1, -1}};
    // Written by the lambda through a reference and read right after, so OnGameThread must have
    // finished the lambda before it returns.
    bool placed = false;
    driver.OnGameThread([&placed, type, rank](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        MakeSturdy(player);
        const TaPoint from = player.GetCellPosition();
        for (const TaPoint step : kSteps) {
            const TaPoint cell{from.x + step.x, from.y + step.y};
            const CCell* target = map.GetCell(cell.x, cell.y);
            // Once an enemy stands, this test skips the remaining steps. When creation yields
            // null, `placed` stays false and the next cell is tried.
            if (placed || target == nullptr || !target->IsFloor() ||
                target->GetOccupant(eGameObjType::Actor) != nullptr) {
                continue;
            }
            if (auto* made =
                    static_cast<CActor*>(map.CreateActor(rank, type, eActorCategory::Enemy, 1, cell, 0))) {
                MakeSturdy(*made);
                placed = true;
            }
        }
    });
    return placed;
}

// Here the player moves and the character stays where it is. The cell below the character is tried
// first and the diagonals above it last. If the character is missing or no cell is free, nothing
// is changed, hit points included.
bool StandBeside(PlayDriver& driver, int type, int rank, int category) {
    static constexpr std::array<TaPoint, 8> kSteps = {TaPoint{0, 1},   TaPoint{-1, 1}, TaPoint{1, 1},
                                                      TaPoint{-1, 0},  TaPoint{1, 0},  TaPoint{0, -1},
                                                      TaPoint{-1, -1}, TaPoint{1, -1}};
    bool placed = false;
    driver.OnGameThread([&placed, type, rank, category](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        CActor* character = FindCharacter(game, type, rank, category);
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

// The check runs before any play, so a line already in the backlog succeeds without advancing a
// frame. The limit is tested before each step: at frame 595 with `until` 600 the wait fails at
// once, because 605 would pass it.
bool WaitForBacklog(PlayDriver& driver, const std::function<bool(const std::vector<std::string>&)>& check,
                    std::uint32_t until) {
    while (!check(driver.BacklogLines())) {
        driver.OnGameThread([](CGameManager& game) {
            // Dungeon, map or player may be absent at this point; the refill is then skipped and
            // play simply goes on.
            if (CDungeon* dungeon = game.GetDungeon(); dungeon != nullptr && dungeon->GetMap() != nullptr) {
                if (auto* player = static_cast<CActor*>(dungeon->GetMap()->GetPlayer())) {
                    player->SetHitpoint(kSturdy);
                }
            }
        });
        if (driver.FramesRun() + 10 > until || !driver.RunUntilFrame(driver.FramesRun() + 10)) {
            return false;
        }
    }
    return true;
}

bool WaitForLine(PlayDriver& driver, const std::string& text, std::uint32_t until) {
    return WaitForBacklog(
        driver,
        [&text](const std::vector<std::string>& lines) {
            // A plain substring match, case included, so the text may stand anywhere within one
            // line but can't span two.
            return std::any_of(lines.begin(), lines.end(), [&text](const std::string& line) {
                return line.find(text) != std::string::npos;
            });
        },
        until);
}

}  // namespace roster_tour
