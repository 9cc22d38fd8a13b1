#pragma once
// What the floor map asks of the actors, answered by the actor objects (every object of type actor
// on a visit's floor is a CActor).

#include "map/MapServices.h"

class ActorMapServices final : public IMapActors {
public:
    bool IsAlive(const IGameObj& actor) const override;
    bool HasCondition(const IGameObj& actor, int condition) const override;
    int CategoryOf(const IGameObj& actor) const override;
    // The seal counts on the amulet slot.
    bool WearsSeal(const IGameObj& actor, int seal) const override;
    void OnCreated(IGameObj& actor, bool shadow, bool disguised) override;
};
