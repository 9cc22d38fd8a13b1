#pragma once
// The commanding boss's strikes: her basic blow, which lands with a bolt of lightning and no rush, and
// her thunder, three bolts shared among the opposing actors within three cells.

#include <utility>
#include <vector>

#include "actor/battle/AttackMethod.h"
#include "rules/attacks/StrikeAttack.h"

class BresselAttack final : public CStrikeAttack {
public:
    // The strike's setup, without the rush.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // The bolt on the struck cell (and the camera's shake on a critical hit).
    void PushImpactEffect(IGameObj* target, bool critical, float at, int mode) override;
};

class ThunderAttack final : public CAttackMethod {
public:
    using Bolt = std::pair<CActor*, float>;

    ThunderAttack();
    int GetKind() const override { return 0; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }

    // The bolts (actor, time) among the opposing actors in reach, drawn as the thunder strikes.
    std::vector<Bolt> ChooseBolts();

private:
    void PushBolt(const Bolt& bolt);
};

// The lightning effect on the actor's cell, played once from the time.
void PushThunderBolt(CAttackMethod& method, IGameObj& struck, float at);
