#pragma once
// The magician's little assistant: she heals the most wounded ally in reach (warping beside it
// first), fuses into an Ismorra of her side to start or strengthen the great chant, and, as an
// enemy, sets herself off when a blast or a Drayce's bare strike hits her or when an explosion kills
// her.

#include <cstdint>

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class Imbrel final : public IActorImpl {
public:
    static constexpr int kHealClip = 25;
    static constexpr int kJumpClip = 26;
    static constexpr int kFusionMethod = 2;
    // Bits of the fusion flags.
    static constexpr std::uint16_t kFusionQueued = 0x1;
    static constexpr std::uint16_t kFuseThisTurn = 0x2;
    // The percentage of the roll that fuses a healthy assistant anyway.
    static constexpr int kEagerFusionPercent = 5;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    int DecideAttack() override;
    bool AttackStep() override;
    void ResetDecision() override;
    // An enemy killed by an explosion explodes in turn; always true.
    bool OnDying(const DeadInfo& death) override;
    // Her own reaction: she reports her own death (death kind 15).
    bool OnCounter(const TurnReaction& reaction) override;
    // A blast, or a Drayce's bare strike, makes an enemy queue her own reaction.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;
    bool ClassifyAsAlly(TargetClass& out, const CActor& other) const override;
    bool ClassifyAsEnemy(TargetClass& out, const CActor& other) const override;
    // The base record, then the fusion flags (16 bits).
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;

    std::uint16_t GetFusionFlags() const { return fusionFlags_; }

private:
    bool IsSideIsmorra(const CActor& other) const;
    bool HostileNear() const;

    std::uint16_t fusionFlags_ = 0;
};

// She heals the most wounded ally of her side in reach that is down to half of its hit points,
// warping beside it first when she does not stand there.
class WarpHealing final : public CSkillAttack {
public:
    static constexpr int kKind = 181;
    static constexpr int kUseRate = 30;

    explicit WarpHealing(int rankIndex);

    int GetKind() const override { return kKind; }
    // Chooses the patient and the cell beside it; false without one.
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;
    bool CanUse(CActor* user) const override;
    bool NeedsNoTarget() const override { return true; }

    // The hit points the user's heal restores to the target (a draw above Rank01).
    static int HealAmount(const CActor& user, const CActor& target);
    const CCell* GetDestination() const { return destination_; }

private:
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteHidden;
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(CActor& user, CActor& patient, int amount);
    void ExecuteHidden(CActor& user, CActor& patient, int amount);
    bool IsWoundedAlly(const CActor& user, const CActor& other) const;

    const CCell* destination_ = nullptr;
};

// She jumps into an Ismorra of her side beside her: the fusion starts the chant or strengthens it.
class Fusion final : public CSkillAttack {
public:
    static constexpr int kKind = 182;
    static constexpr int kUseRate = 5;
    static constexpr int kFusionCutIn = 7;

    Fusion();

    int GetKind() const override { return kKind; }
    // Only on an Ismorra.
    bool Prepare() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void Execute() override;
    // Never chosen by the ordinary choice: her own decision queues it.
    bool CanUse(CActor*) const override { return false; }

private:
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteHidden;
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(CActor& user, CActor& ismorra);
    void ExecuteHidden(CActor& user, CActor& ismorra);
};

// After a fusion: a partner's or a boss's assistant waits off the map, any other is gone.
void RetireFusedImbrel(CActor& imbrel, const CActor& ismorra);
