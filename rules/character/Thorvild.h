#pragma once
// The beast tamer: her detached hand strikes from afar or pulls an actor to her, she jumps to her
// target, and as a boss (or a high-ranked partner) she sets nine animals on it. A boss has no plain
// strike: the hand's blow is her basic attack.

#include "rules/behavior/ActorImpl.h"

class Thorvild final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
