#pragma once
// The quick one: she runs several cells a turn (two at Rank01, one more each rank) and calls more of
// her kind onto the floor (Increase.h).

#include "rules/behavior/ActorImpl.h"

class Pimmet final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // Up to rank + 2 steps toward her destination (one when impaired); true when she stepped.
    bool MoveStep() override;
    // The most steps she takes in a turn.
    int StepsPerTurn() const;
};
