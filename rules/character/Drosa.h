#pragma once
// The thunder princess: she strikes with a slash and, by rank, a lightning bolt (the area bolt that
// slows at Rank03, the confusing bolt at Rank04, the freezing bolt at Rank05), and she parries weapon
// strikes: nine in ten up to Rank03, every one from Rank04, unless the attacker wears AntiParry.

#include "rules/behavior/ActorImpl.h"

class Drosa final : public IActorImpl {
public:
    static constexpr int kMethodCount = 4;
    static constexpr int kLowRankPassPercent = 10;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // The parry: a landed weapon strike loses its damage.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;

private:
    bool Parries(const AttackInfo& attack, const DamageResult& result) const;
};
