#pragma once
// The sword girl: she slashes, pulls everyone in reach to her (Drawing.h), and speeds up while a
// strong Gorwen stands near her.

#include "rules/behavior/ActorImpl.h"

class Fenwyck final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // Her speed is her record's, or quicker with a Gorwen within her reach.
    void OnUpkeep() override;
    // The Manhattan reach of the Gorwen rule at her rank.
    int GorwenReach() const;
};
