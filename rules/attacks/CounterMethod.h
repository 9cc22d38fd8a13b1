#pragma once
// The counter blow: a hit of fixed damage that the damage rules fill with an amount and a target
// and run as an attack action. Kind 0 is the plain counter on an adjacent actor; kind 283, the
// CounterGrudge state's, reaches anywhere on the floor and always lands.

#include "actor/battle/AttackMethod.h"

class CPhysicalCounterMethod final : public CAttackMethod {
public:
    static constexpr int kPlainCounter = 0;
    static constexpr int kGrudgeCounter = 283;

    explicit CPhysicalCounterMethod(int kind);

    int GetKind() const override { return kind_; }
    // The target resolves the stored hit of the fixed power; false without a target.
    bool Prepare() override;
    void Execute() override;
    // Whether the target is the player or seen.
    bool IsShown() const override;

    const DamageResult& GetResult() const { return result_; }

    void ApplyStoredResult();
    void LogCounterMessage();
    void RegisterKill();

private:
    int kind_;
    DamageResult result_;
};
