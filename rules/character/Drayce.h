#pragma once
// The reactor: she shoots flame down a line (AirRaid.h), overloads her core at the end of her turn
// (CoreOverload.h) and dives through a line of actors (CoreDive.h). Blasts feed her instead of
// hurting her.

#include "rules/behavior/ActorImpl.h"

class Drayce final : public IActorImpl {
public:
    static constexpr int kOverload = 1;
    static constexpr int kDive = 2;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // At the end of her turn she now and then overloads (always while Unhinged).
    void OnUpkeep() override;
    // Blasts (and the two blast-like attacks) never land on her; a blast raises an enemy Drayce ten
    // levels, and feeds her (AbsorbBlast).
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;
    // What a blast gives her: an enemy two more maximum power and full power, a partner full power
    // and full hit points. True when it is shown.
    bool AbsorbBlast(CCommandController& commands, IGameObj* blaster);

private:
    void GainMaximumPower();
    void RefillPower();
};
