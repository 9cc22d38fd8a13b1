#pragma once
// The trickster: she runs from her targets and fights only when cornered; now and then, standing on a
// bare room cell, she crouches for two turns and sets a trap of the floor's own (CleverTrick). A hit, a
// target beside her or a step off the spot calls the trap off. The trap state goes with her into the
// suspend save.

#include <cstdint>

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class CleverTrick final : public CSkillAttack {
public:
    static constexpr int kKind = 115;

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool NeedsNoTarget() const override { return true; }
    // A trap of the floor's trap table, by weight, at or near the user's cell, with its line; nothing
    // without a row or a free cell.
    void SetTrap();

private:
    void ExecuteShown() override;
    void ExecuteHidden() override { SetTrap(); }
};

class Hobbe final : public IActorImpl {
public:
    // Bit 16 of the trap state: a trap is being set; the low 16 bits hold the turn it is set on.
    static constexpr std::uint32_t kTrapPending = 1U << 16;
    static constexpr int kTrapTurns = 2;
    // In a hundred, the chance a decision on a trap spot starts a trap.
    static constexpr int kTrapPercent = 5;
    static constexpr int kCrouchClip = 25;
    static constexpr int kSettingClip = 26;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    int DecideAttack() override;
    bool MoveStep() override;
    bool AttackStep() override;
    void OnAttacked(const AttackInfo& info, DamageResult& result) override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;

    // Her cell holds no item and no terrain feature, lies in a room and is no door.
    bool IsTrapSpot() const;
    bool IsSettingTrap() const { return (trapState_ & kTrapPending) != 0; }
    std::uint32_t GetTrapState() const { return trapState_; }

private:
    void StartTrap();
    // The trap is called off; she stands up when she was crouching.
    void CancelTrap();
    // The stored turn has come, compared on 16 bits: a turn missed asleep or frozen still counts.
    bool TrapTurnHasCome() const;
    bool CanStepAnywhere() const;
    // The nearest hostile candidate of her last decision, or null.
    CActor* Target() const;
    bool IsBeside(const CActor& other) const;
    bool Strike(CActor& target);

    std::uint32_t trapState_ = 0;
};
