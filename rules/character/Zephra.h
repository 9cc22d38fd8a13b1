#pragma once
// The shrine maiden: she fights with the sealing orbs and the double barrier (ZephraSpells.h), the
// orbs from Rank04 and the barrier from Rank03 as a foe; only a boss adds the dragon ring, and a
// low-rank boss wears the two boss auras.

#include "rules/behavior/ActorImpl.h"
#include "rules/character/BossAuras.h"

class Zephra final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;

    void SetupAttackMethods() override;
    void Update(float dt) override { auras_.Update(dt); }
    void DrawBehind(IActorCanvas& canvas, float x, float y) override { auras_.DrawBehind(canvas, x, y); }
    void DrawInFront(IActorCanvas& canvas, float x, float y) override { auras_.DrawInFront(canvas, x, y); }

    const BossAuras& GetAuras() const { return auras_; }

private:
    BossAuras auras_;
};
