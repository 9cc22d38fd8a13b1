#pragma once
// The ice boss's great burst: every opposing actor of the floor takes three quarters of its maximum
// hit points as strike power, the player's drugs (in the bag, in its gap containers and on the floor)
// freeze, and every water cell and every puddle without an actor on it turns into an icicle. A boss
// casts it on its own rhythm; a partner once, when it is down to 30 % of its hit points.

#include <array>
#include <vector>

#include "actor/battle/AttackMethod.h"

class GlacialBurst final : public CAttackMethod {
public:
    static constexpr int kKind = 18;

    GlacialBurst();
    int GetKind() const override { return kKind; }
    // A partner ice boss that has not cast it since its last reset, at 30 % of its hit points or less.
    bool CanUse(CActor* user) const override;
    // False when no opposing actor is left on the floor; a casting boss counts the cast.
    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override { return true; }

    // The drugs freeze and the water turns to ice.
    void FreezeFloor();
    // The survivors stand again, the dead are filed, the user stands.
    void ReportTargets();

    const std::vector<DamageResult>& GetResults() const { return results_; }

private:
    bool Opposes(const CActor& user, const CActor& other) const;
    void PushCrystals(TaPoint cell, const std::array<float, 2>& origin);
    void PushTargetImpact(IGameObj* target, const DamageResult& result);
    void FreezeDrugs();
    void IceOverWater();

    std::vector<DamageResult> results_;
};
