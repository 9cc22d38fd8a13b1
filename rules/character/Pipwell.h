#pragma once
// The dowser: now and then she stops on a bare room cell to dowse, holds the dowsing pose for two
// more turns and then buries two Deposits at her feet. Any attack on her ends the dowsing.

#include <cstdint>

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class Dowsing final : public CSkillAttack {
public:
    static constexpr int kKind = 74;
    // The dowsing pose, held while she dowses.
    static constexpr int kDowsingClip = 25;

    Dowsing();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    // Started by Pipwell alone.
    bool CanUse(CActor*) const override { return false; }
    bool NeedsNoTarget() const override { return true; }
    void Execute() override;
};

class Pipwell final : public IActorImpl {
public:
    // The dowsing state: idle, about to start, then the turns dowsed.
    static constexpr std::int32_t kIdle = -1;
    static constexpr std::int32_t kStarting = 0;
    static constexpr std::int32_t kDepositTurn = 3;

    using IActorImpl::IActorImpl;
    // The base record, then the dowsing state (32 bits); a state no dowsing reaches reads as idle.
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    void SetupAttackMethods() override;
    // Holds the dowsing pose.
    void Update(float dt) override;
    int DecideAttack() override;
    bool AttackStep() override;
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;

    std::int32_t GetDowsingState() const { return state_; }

private:
    // A floor, corridor or entrance cell of a room with nothing lying on it.
    bool CanDowseHere() const;
    bool StartDowsing();
    void BuryDeposits();
    // A Deposit on her cell or the first free cell beside it; false when none takes it.
    bool BuryDepositNearby();

    std::int32_t state_ = kIdle;
};
