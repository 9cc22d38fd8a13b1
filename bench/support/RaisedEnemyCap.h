#pragma once
// The floor's enemy maximum raised for a stretch of a measure and put back after it. The maximum is
// the floor's description as its package read it: a crowd's callers (a Pimmet calling its kind) are
// refused while that many enemies stand, and the floor's own spawning stops there too.
#include <cstdint>

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "world/DungeonPackage.h"

namespace bench {

class RaisedEnemyCap {
public:
    // Game thread: the maximum is `cap` until Restore.
    RaisedEnemyCap(CGameManager& game, std::int32_t cap) : maximum_(Maximum(game)), before_(maximum_) {
        maximum_ = cap;
    }

    // Game thread, on the same floor.
    void Restore() { maximum_ = before_; }

private:
    // The package owns its floor's description and hands it out read-only; the bench alone changes it.
    static std::int32_t& Maximum(CGameManager& game) {
        return const_cast<FloorDesc&>(game.GetDungeon()->GetResources()->GetPackage().GetFloorDesc())
            .maxEnemyCount;
    }

    std::int32_t& maximum_;
    std::int32_t before_;
};

}  // namespace bench
