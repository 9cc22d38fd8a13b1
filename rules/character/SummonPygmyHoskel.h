#pragma once
// Hoskel's call: small doubles of her appear in the smoke around her, one to three (two to four from
// Rank04), never more than four on the player's side at once.

#include "rules/attacks/SkillAttack.h"

class SummonPygmyHoskel final : public CSkillAttack {
public:
    static constexpr int kKind = 110;
    // The doubles the player's side may have at once.
    static constexpr int kPartyDoubles = 4;

    SummonPygmyHoskel();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    // The user's cell or a cell around it is seen.
    bool IsShown() const override;
    // A cell around the user is open ground it could enter; on the player's side, fewer than four
    // doubles are about.
    bool CanUse(CActor* user) const override;
    void Execute() override;

private:
    // How many doubles to call: the rank's draw, on the player's side no more than may join.
    int CountToCall(const CActor& user) const;
};
