#pragma once
// The grinning head: from Rank03 she turns the actor beside her into a Mochel head with her
// beguilement.

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class Beguilement final : public CSkillAttack {
public:
    static constexpr int kKind = 60;

    explicit Beguilement(int rate);

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
};

class Pollard final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
