#pragma once
// The effects' side of the presentation commands, answered by the effect objects (every object of
// type effect on a floor is a CEffect) and the host that takes them off the map.

#include "command/CommandServices.h"

class IEffectHost;

class CEffectCommandSeam final : public ICommandEffects {
public:
    // The host outlives the seam; it is the one the floor's effects were made with.
    explicit CEffectCommandSeam(IEffectHost& host) : host_(host) {}

    void KeepWhenDone(IGameObj& effect) override;
    // The rate of the effect type's row; 0 for a type outside the effect table.
    float FramesPerSecond(const IGameObj& effect) const override;
    void Remove(IGameObj& effect) override;

private:
    IEffectHost& host_;
};
