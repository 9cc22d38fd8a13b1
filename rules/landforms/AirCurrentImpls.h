#pragma once
// Air currents: turbulent air blows thrown items on toward the nearest actor and sweeps floating
// actors away; an updraft lifts whoever walks into it.

#include <vector>

#include "landform/LandformImpl.h"

class CTurbulentAirImpl final : public ILandformImpl {
public:
    static constexpr int kVanishChance = 5;

    explicit CTurbulentAirImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    bool OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower, int flightLeft,
                      float delay) override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
    bool AcceptsItems() const override { return false; }
    bool LetsItemsPass() const override { return false; }
    bool CatchesItems() const override { return true; }
    bool CatchesFloaters() const override { return true; }

    // The directions in which an actor stands nearest, seen along straight open lines.
    std::vector<int> DirectionsToNearestActor() const;
};

class CUpdraftImpl final : public ILandformImpl {
public:
    static constexpr int kVanishChance = 25;

    explicit CUpdraftImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
    bool AcceptsItems() const override { return false; }
};
