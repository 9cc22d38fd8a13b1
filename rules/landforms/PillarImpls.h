#pragma once
// Obstacles that can be cut down: a great pillar stands three rounds and, cut down by the player,
// flies away from it and strikes the first actor in its way; an icicle melts into a puddle in its
// fifteenth round.

#include <cstdint>

#include "landform/LandformImpl.h"
#include "talos/Primitive/Point.h"

class CActor;

// An obstacle's queries: nothing passes, a strike cuts it while it stands.
class CObstacleImpl : public ILandformImpl {
public:
    using ILandformImpl::ILandformImpl;

    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    bool AllowsActor() const override { return false; }
    bool LetsProjectilesPass() const override { return false; }
    bool AcceptsItems() const override { return false; }
    bool LetsItemsPass() const override { return false; }
    bool IsStrikeTarget() const override { return durability_ > 0; }
    bool LetsLinesPass() const override { return false; }

    int GetAge() const { return age_; }
    int GetDurability() const { return durability_; }

protected:
    // The track and the starting state.
    void Reset(int size);
    // One cut; true when it was the last (the obstacle's removal is then appended).
    bool Cut(CCommandController& commands);

    std::int16_t age_ = 0;
    std::int16_t durability_ = 1;
};

class CGreatPillarImpl final : public CObstacleImpl {
public:
    static constexpr int kLifetime = 3;
    static constexpr int kHitDamage = 40;

    enum class FlightEnd { Blocked = 1, Actor = 2, Obstacle = 4 };
    struct Flight {
        int cellsFlown = 0;
        FlightEnd end = FlightEnd::Blocked;
        TaPoint endCell;
    };

    using CObstacleImpl::CObstacleImpl;

    void SetupAppearance() override { Reset(110); }
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool OnCut(CCommandController& commands, IGameObj* cutter) override;

    // The pillar flies away from the cutter and strikes the actor where it lands.
    void Launch(CCommandController& commands, CActor& cutter);
    // The straight flight from the pillar's cell: over cells that let it pass, up to a wall or the
    // map's edge, an actor, or a feature that stops line traces.
    Flight TraceFlight(int direction) const;

private:
    void Strike(CCommandController& commands, CActor& cutter, CActor& victim, float flightTime);
};

class CIcicleImpl final : public CObstacleImpl {
public:
    static constexpr int kLifetime = 15;

    using CObstacleImpl::CObstacleImpl;

    void SetupAppearance() override { Reset(100); }
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool OnCut(CCommandController& commands, IGameObj*) override { return Cut(commands); }
};
