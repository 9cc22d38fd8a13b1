#pragma once
// The gap opener: her strike bursts with her own impact, and her gap (StealItem.h) swallows what
// the actor beside her carries.

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class VantineAttack final : public CStrikeAttack {
public:
    // The strike's set-up, then her own impact and its sound.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};

class Vantine final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    // Her own walking clips (10 frames a second), her attack clips at 15, her gap clips, her strike
    // and her gap.
    void SetupAttackMethods() override;
};
