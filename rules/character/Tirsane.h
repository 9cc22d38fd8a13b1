#pragma once
// The puppeteer and her doll. Both strike and summon dolls; a doll never chooses to summon, but like
// the puppeteer answers a damaging hit it survives by summoning one (one time in five, every time
// while Unhinged). A non-player puppeteer or doll only strikes.

#include "rules/behavior/ActorImpl.h"

class Tirsane : public IActorImpl {
public:
    static constexpr int kSummonRate = 10;
    static constexpr int kReactionPercent = 20;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // Queues the summon as a reaction to a damaging hit the actor survives.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;
    // Pushes the queued summon at the attacker when it can still be used.
    bool OnCounter(const TurnReaction& reaction) override;
};

class Doll final : public Tirsane {
public:
    using Tirsane::Tirsane;
};
