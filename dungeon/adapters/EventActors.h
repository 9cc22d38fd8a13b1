#pragma once
// What the map events ask of the actors, answered by the actor objects.

#include "dungeon/event/RunEventHost.h"

class VisitEventActors final : public IEventActors {
public:
    // The standing clip of the actor's facing.
    void RefreshMotion(IGameObj& object) override;
    bool HasController(const IGameObj& object) const override;
};
