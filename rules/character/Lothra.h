#pragma once
// The virus carrier: a plain strike and two virus clouds (VirusCloud.h), the weakening one from
// Rank04 on.

#include "rules/behavior/ActorImpl.h"

class Lothra final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
