#pragma once
// The winter character: her strike lands with a snow burst, and her cold wave slows everyone it
// reaches in sight (ColdSpell.h).

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class SnowAttack final : public CStrikeAttack {
public:
    // The strike's set-up with the snow burst as its ordinary impact.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};

class Gwenna final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
