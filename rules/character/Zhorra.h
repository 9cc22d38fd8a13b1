#pragma once
// The room guard: she keeps to rooms (warping away from anywhere else), shrugs off skill and shot
// damage, and strikes with certain criticals (CriticalStrike.h).

#include "rules/behavior/ActorImpl.h"

class Zhorra final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    bool MoveStep() override;
    bool AttackStep() override;
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;

private:
    bool InRoom(TaPoint cell) const;
    // Away to a random place of the floor.
    bool Warp();
    CCell* WanderStep() const;
};
