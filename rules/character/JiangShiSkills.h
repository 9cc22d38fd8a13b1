#pragma once
// The hermit's skills over her jiang shi: calling one to three Corlis around her, bringing a dying
// Corlis beside her back at full hit points (asleep), and opening the wall cell she stands in.

#include "rules/attacks/SkillAttack.h"

class CCommandController;

// The smoke under which a called or revived actor appears at the delay (hidden until then).
void PushSmokeAppearance(CCommandController& commands, CActor& actor, float delay);

class SummonJiangShi final : public CSkillAttack {
public:
    static constexpr int kKind = 105;

    SummonJiangShi();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    // The user's cell or a neighbour is seen.
    bool IsShown() const override;
    // A neighbour of open ground the user could enter.
    bool CanUse(CActor* user) const override;
    void Execute() override;
};

class ReviveJiangShi final : public CSkillAttack {
public:
    static constexpr int kKind = 106;

    ReviveJiangShi();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void Restore(CActor& corpse) const;
};

class Caving final : public CSkillAttack {
public:
    static constexpr int kKind = 107;

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
};
