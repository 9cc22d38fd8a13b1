#pragma once
// The sweet-potato roast: the smell weakens a partner or foe (Debility), and makes the player
// hungry, from Rank04 on shrinking its stomach too.

#include "actor/battle/AttackMethod.h"

class ApetiteStimulation final : public CAttackMethod {
public:
    static constexpr int kKind = 108;
    static constexpr int kCastingClip = 25;
    static constexpr int kHoldingClip = 26;

    // The use rate follows the rank.
    explicit ApetiteStimulation(int rank);

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void Execute() override;

    // The fullness drop of the user's rank, then the maximum's (kept within 0..200), with a line each.
    void LowerFullness(CActor* target);
    // How much the user's rank takes of the fullness and of the maximum fullness.
    static int FullnessDrop(int rank);
    static int MaximumDrop(int rank);

private:
    void ExecuteShown(CActor& user, CActor& target);
};
