#pragma once
// The mind reader: she recalls a spell card the one she reads carries and uses it as her own
// (MindReading.h), and reads physical attacks coming at her, dodging them more often the higher
// her rank.

#include "rules/behavior/ActorImpl.h"

class Idrene final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;

    void SetupAttackMethods() override;
    // A physical hit is dodged with 10 % a rank index, unless she is silenced or a Mochel.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;
};
