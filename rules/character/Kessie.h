#pragma once
// The corpse carrier: she never attacks of her own judgement. When an enemy dies beside her she
// carries the body away (it leaves the map, and its death is not processed) and warps off.

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class CorpseCarrier final : public CSkillAttack {
public:
    static constexpr int kKind = 98;

    CorpseCarrier();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    // Started by Kessie alone.
    bool CanUse(CActor*) const override { return false; }
    void Execute() override;

private:
    void CarryOff();
};

class Kessie final : public IActorImpl {
public:
    static constexpr int kCorpseCarrier = 1;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // Only while impaired does she attack.
    bool AttackStep() override;
    // Takes the first enemy body beside her off the list and carries it away.
    void ForgetTarget(std::vector<DeadInfo>& deaths) override;
    bool ClassifyAsEnemy(TargetClass& out, const CActor& other) const override;
    bool HasOwnTargetRule() const override { return true; }

private:
    // Confused, asleep, frozen, Mochel, Scapegoat, Berserk, silenced or sheltered.
    bool CannotCarry() const;
    bool IsCarriedBody(const DeadInfo& death) const;
};
