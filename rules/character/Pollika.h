#pragma once
// The poison girl: from Rank03 an ordinary one poisons those beside her; as a boss or a partner she
// spreads her poisons over everyone of the other side in sight (PollikaSkills.h).

#include "rules/behavior/ActorImpl.h"

class Pollika final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
