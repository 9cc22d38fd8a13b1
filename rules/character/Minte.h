#pragma once
// The wind character: floats over water, strikes twice per swing, and from Rank03 on blows a line of
// actors away with her fan (WindStorm.h).

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class DoubleAttack final : public CStrikeAttack {
public:
    // A partner's strikes from its orbs doubled; every other user strikes twice.
    bool Prepare() override;
};

class Minte final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
