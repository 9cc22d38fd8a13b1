#pragma once
// The sweet-potato lover: her strike makes the player hungrier from Rank04 on, and her roast
// (ApetiteStimulation.h) weakens partners and foes and makes the player hungry.

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class AubrelAttack final : public CStrikeAttack {
public:
    // The fullness each landed hit on the player takes at the user's rank.
    static int FullnessDropOfHit(int rank);

    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // After the impact, a hit on the player lowers its fullness when the picture reaches it.
    void PushImpactEffect(IGameObj* target, bool critical, float at, int mode) override;

private:
    // The player's fullness once the hits shown so far have landed (−1 before the first).
    int fullnessAfter_ = -1;
};

class Aubrel final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
