#pragma once
// Dungeon 1's first floor played in the whole game, booted headless through the tests' play driver,
// with the player resting turn after turn (attack and dash held, its hit points beyond any fight)
// while everyone else acts under their controllers; filled on demand with three partners and enemies
// of the floor's first kind up to thirty (34 actors on the 60 × 40 floor).
#include <cstdint>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"

namespace bench {

constexpr int kFirstDungeon = 2;
constexpr int kPartners = 3;
constexpr int kEnemies = 30;
constexpr int kPlayerHitPoints = 9999;
constexpr int kPartnerTypes[kPartners] = {19, 24, 20};

// Whether the dungeon's floor is in play within 1200 frames; false when the game ended first.
inline bool PlaysFloor(PlayDriver& driver, int dungeonIndex) {
    for (int chunk = 0; chunk < 120; ++chunk) {
        if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
            return false;
        }
        bool playing = false;
        driver.OnGameThread([&](CGameManager& game) {
            const CDungeon* dungeon = game.GetDungeon();
            playing = dungeon != nullptr && dungeon->GetRecord().dungeon_index == dungeonIndex &&
                      dungeon->GetPhase() == CDungeon::kFloorPlay;
        });
        if (playing) {
            return true;
        }
    }
    return false;
}

// Game thread, once the floor is played: the route's time-limit cautions, posted to the player as
// the floor was presented, are dropped, so that the floor lasts as many turns as a measure asks. The
// warning (turn 1000) would hold its turn until its voice line had played in real time, longer than
// the steps of a turn stepped at once take, and the time-up (turn 1500) would throw the party onward
// to the next floor. They are the only messages addressed to the player then.
inline void LiftTimeLimit(CGameManager& game) {
    CDungeon& dungeon = *game.GetDungeon();
    dungeon.GetMessages()->RemoveFor(dungeon.GetMap()->GetPlayer()->GetId());
}

// From the base into the first dungeon's first floor: the route question's answer is read once the
// resting player has decided its turn. The floor's beginning ignores the held buttons until they are
// let go, and the player and the floor outlast the measures: a fall or the floor's time limit would
// end the floor.
inline bool EnterFirstDungeon(PlayDriver& driver, RestingPlayer& resting) {
    driver.OnGameThread([&resting](CGameManager& game) {
        game.GetProgress().head.dungeon_index = kFirstDungeon;
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
        resting.Hold(*game.GetVirtualKeys());
    });
    if (!PlaysFloor(driver, kFirstDungeon)) {
        return false;
    }
    driver.OnGameThread([&resting](CGameManager& game) {
        resting.Hold(*game.GetVirtualKeys());
        ActorStatus& player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())->GetStatus();
        player.maxHitPoints = kPlayerHitPoints;
        player.hitPoints = kPlayerHitPoints;
        LiftTimeLimit(game);
    });
    return true;
}

// Game thread: enemies of the floor's first kind added until the floor holds `count` (or four times
// as many tries failed).
inline void AddEnemiesUpTo(CGameManager& game, int count) {
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    int enemies = 0;
    const ActorStatus* kind = nullptr;
    for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
        const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
        if (status.category == eActorCategory::Enemy) {
            ++enemies;
            kind = &status;
        }
    }
    for (int tries = 0; kind != nullptr && enemies < count && tries < 4 * count; ++tries) {
        enemies += map.CreateActor(kind->rank, kind->type, eActorCategory::Enemy, kind->level, {-1, -1}, 0) !=
                   nullptr;
    }
}

// Game thread: three partners beside the player and enemies of the floor's first kind up to thirty.
inline void FillFloor(CGameManager& game, RestingPlayer& resting) {
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    const auto& player = *static_cast<const CActor*>(map.GetPlayer());
    for (const int type : kPartnerTypes) {
        TaPoint cell;
        if (map.FindFreeCellAround(cell, player, 3, player.GetCellPosition(), false)) {
            if (IGameObj* partner = map.CreateActor(0, type, eActorCategory::Friend, 5, cell, 0)) {
                map.AddPartyMember(partner);
            }
        }
    }
    AddEnemiesUpTo(game, kEnemies);
    resting.Hold(*game.GetVirtualKeys());
}

// Game thread: the player's hit points and fullness back at their maxima. Some blows take a share of
// the maximum (the ice boss's burst three quarters of it), so no maximum outlasts two of them: the
// measures restore it after every frame and every stepped frame, and the player never falls. Nor
// does it starve: the rest needs a fullness above 0 (a starving player holding the buttons attacks,
// and with a partner in front decides nothing), and a full stomach lasts about 1000 turns.
inline void KeepPlayerStanding(CGameManager& game) {
    if (auto* player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())) {
        ActorStatus& status = player->GetStatus();
        status.hitPoints = status.maxHitPoints;
        status.fullness = status.maxFullness;
    }
}

// Game thread: the actors on the floor.
inline int ActorCount(CGameManager& game) {
    return static_cast<int>(game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor).Count());
}

}  // namespace bench
