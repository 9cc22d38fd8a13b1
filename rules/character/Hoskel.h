#pragma once
// The gourd fighter and her small doubles: a gourd swing two cells down a line, fireworks thrown
// from Rank03 on (Firework.h), doubles called around her (SummonPygmyHoskel.h). A double swings a
// smaller gourd and falls with the Hoskel who called it.

#include <vector>

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

// The strike with a gourd: the gourd sweeps across the facing as the swing is drawn, splashing the
// target, and the results land when the sweep reaches it.
class GourdAttack : public CStrikeAttack {
public:
    // The attack pose whose length times the sweep and the results.
    static constexpr int kTimingClip = 12;

    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // The strike's preparation, then user and target face each other.
    bool Prepare() override;
    void PushResultCall(IGameObj* target, const DamageResult& result, float at) override;
    // The faced cell is dealt with at once, and the gourd's sweep is laid out from the delay.
    void PushFacedCellCall(float at) override;

private:
    float TimingClipSeconds() const;
};

// A double swings the same gourd.
using MameGourdAttack = GourdAttack;

class Hoskel final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};

class MameHoskel final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // The base's forgetting, then the double falls with its summoner, credited to the same killer.
    void ForgetTarget(std::vector<DeadInfo>& deaths) override;
};
