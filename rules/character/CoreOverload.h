#pragma once
// Drayce's overload: her core runs hot. A partner or the player grows Strong; anyone else gains
// power, maximum power and a fifth more attack. Only her end-of-turn roll uses it.

#include "actor/battle/AttackMethod.h"

class CoreOverload final : public CAttackMethod {
public:
    static constexpr int kKind = 126;
    static constexpr int kOverloadClip = 25;
    static constexpr int kHeatClip = 26;

    CoreOverload();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    // True when the player sees the user's cell.
    bool IsShown() const override { return IsUserVisible(); }
    bool CanUse(CActor*) const override { return false; }

    // What the overload does to its user.
    void Apply();

private:
    void ExecuteShown(CActor& user);
};
