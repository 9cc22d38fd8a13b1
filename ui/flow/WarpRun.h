#pragma once
// What the base's warp service reaches of the visit beyond the service menus' own: the warp it
// pushes on the action queue.

#include "persist/GameData.h"

class IWarpRun {
public:
    virtual ~IWarpRun() = default;

    // Pushes the warp on the action queue: the player vanishes in its light, every member of the
    // party below the record's level is raised to it, and the run sets out for the record's floor.
    virtual void PushWarp(const WarpRecord& record) = 0;
};
