#pragma once
// The jiang shi: she strikes plainly, and when she falls beside a Morvanne the hermit may bring
// her back (Morvanne.h).

#include "rules/behavior/ActorImpl.h"

class Corlis final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;

    void SetupAttackMethods() override;
    // False (she does not fall) when a Morvanne beside her queues her revival.
    bool OnDying() override;
};
