#pragma once
// The water dweller: outside the Boss category she moves only through water. She dives out of sight
// (HideOut), surfaces beside a distant target to strike it (DivingMove) and drags the actor beside her
// into a water accident (WaterAccident.h). Stranded on land she warps away, silenced, and walks as
// anyone does from then on.

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class CActor;

// The dive: StealthEx on the user. Chosen only by Peleth's own step.
class HideOut final : public CSkillAttack {
public:
    static constexpr int kKind = 72;

    HideOut();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    bool CanUse(CActor*) const override { return false; }
    bool NeedsNoTarget() const override { return true; }
    void Execute() override;

private:
    void Dive();
};

// The approach: the user is put beside a distant target and strikes it with the basic attack.
// Everything happens in Prepare; nothing of the move itself is shown.
class DivingMove final : public CSkillAttack {
public:
    static constexpr int kKind = 72;

    DivingMove();
    int GetKind() const override { return kKind; }
    bool CanTarget(CActor* user, IGameObj* target) const override;
    bool Prepare() override;
    bool IsShown() const override { return false; }
    void Execute() override {}
};

class Peleth final : public IActorImpl {
public:
    // The method list's order.
    static constexpr int kHideOut = 1;
    static constexpr int kDivingMove = 2;
    static constexpr int kWaterAccident = 3;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    int DecideAttack() override;
    bool AttackStep() override;
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;

private:
    // Stranded on land: away to a free cell of the floor, silenced, with the default movement.
    void LeaveLand();
    // Now and then she jumps to a water cell beside the shore.
    void JumpToShore();
    void PushHideOut();
};

// Whether the actor is under water (StealthEx).
bool IsDiving(const CActor& actor);
// The diver comes up (StealthEx ends), with the line straight into the logs.
void Surface(CActor& actor);
// Every movement word of the actor back to the shared defaults.
void RestoreDefaultMovement(CActor& actor);
