#pragma once
// The spinning strike: a partner sweeps an arc of its neighbours around the target, wider with its
// rank, and hits every living enemy there; anyone else strikes as the basic attack does.

#include "rules/attacks/StrikeAttack.h"

class RotationAttack final : public CStrikeAttack {
public:
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    int CollectTargets(CActor* user, IGameObj* target) override;

    // How many directions the arc reaches on each side of its centre at the rank.
    static int ArcHalfWidth(int rank);
};
