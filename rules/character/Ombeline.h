#pragma once
// The rotten princess: besides her strike she calls down a rain storm (StormUnbowed.h) on the
// cells up to three steps around her; leading, the rain is her barrage of every level.

#include "rules/behavior/ActorImpl.h"

class Ombeline final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
