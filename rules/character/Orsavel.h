#pragma once
// The nail biter: her strike drives a nail in, and her blood sucking hurts as a blow does, drains the
// victim's strength into her own and, on the player's side, heals her.

#include "rules/attacks/SkillAttack.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class NailAttack final : public CStrikeAttack {
public:
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};

class BloodSucking final : public CSkillAttack {
public:
    static constexpr int kKind = 97;
    // The biting pose.
    static constexpr int kBiteClip = 25;
    // The most maximum power a hostile sucker reaches.
    static constexpr int kPowerCeiling = 15;

    explicit BloodSucking(int category);
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void Execute() override;
    // The strength taken from the target (and given to a hostile user).
    void DrainStrength(CActor* target);

private:
    bool PartySideUser() const;
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteHidden;
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(CActor& target);
    void ExecuteHidden(CActor& target);
    void DrainForHostile(CActor& user, CActor& target);
    void DrainForParty(CActor& user, CActor& target);
    // The user's maximum power rises by the amount, to the ceiling.
    static void Gain(CActor& user, int amount);
};

class Orsavel final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
