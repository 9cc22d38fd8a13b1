#pragma once
// The riddler: she strikes plainly and sets one of her five riddles, which change the floor rather
// than hurt anyone (rules/character/Riddles.h).

#include "rules/behavior/ActorImpl.h"

class Sorbeth final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    // The same list for every category: the strike, then the five riddles rated by her rank.
    void SetupAttackMethods() override;
};
