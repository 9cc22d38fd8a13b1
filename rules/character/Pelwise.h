#pragma once
// The arithmetician: she strikes with a sound wave and photographs the actor beside her, which shows
// the player one item of its bag for what it is.

#include "rules/behavior/ActorImpl.h"

class Pelwise final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
