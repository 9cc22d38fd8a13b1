#pragma once
// Oskara's power-up: she strains and grows Strong, or Strengthened when she is Strong already.
// The ordinary choice never takes it; only her end-of-turn roll uses it (rules/character/UpkeepSkill.h).

#include "actor/battle/AttackMethod.h"

class OgrePower final : public CAttackMethod {
public:
    static constexpr int kKind = 141;

    OgrePower();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    // True when the player sees the user's cell.
    bool IsShown() const override { return IsUserVisible(); }
    bool CanUse(CActor*) const override { return false; }

private:
    void ExecuteShown(CActor& user);
};
