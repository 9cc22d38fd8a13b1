#pragma once
// The jealous witch: once per set of attack methods her envy blaze burns what her target carries,
// one item out of the player's bag or one seal out of a partner's amulet. Her rank sets her reach,
// how often the burning fails and whether the protecting seals are burnt first.

#include <cstdint>

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class CActor;

class EnvyBlaze final : public CSkillAttack {
public:
    static constexpr int kKind = 83;
    // The throwing pose.
    static constexpr int kThrowClip = 25;

    explicit EnvyBlaze(int rank);
    int GetKind() const override { return kKind; }
    // Marks the blaze used.
    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    // Only a Velgra who has not used it yet.
    bool CanUse(CActor* user) const override;
    // A player with a crowded bag or a partner whose amulet is nearly full of seals.
    bool CanTarget(CActor* user, IGameObj* target) const override;

    void BurnPlayerItem(CActor* player);
    void BurnPartnerSeal(CActor* partner);

private:
    int Rank() const;
    // The rank's chance of failing; false (with the failure line) when the attempt fails.
    bool RollBurn() const;
    void LogFailure() const;
    bool BurnProtectingSeal(CActor& player);
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteHidden;
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(CActor& target);
    void ExecuteHidden(CActor& target);
    void Burn(CActor* target);
};

class Velgra final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    // The base record, then the used byte.
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    // Rebuilding the methods makes the blaze usable again.
    void SetupAttackMethods() override;

    bool BlazeUsed() const { return used_ != 0; }
    void MarkBlazeUsed() { used_ = 1; }

private:
    std::uint8_t used_ = 0;
};
