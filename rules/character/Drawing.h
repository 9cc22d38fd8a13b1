#pragma once
// The sword girl's pull: her target and everyone else in reach are drawn to the cells around her,
// the target beside her, the others on the first cells that fit (the ring two steps away only after
// the eight neighbours), and then she strikes the target with her basic attack.

#include <vector>

#include "rules/attacks/SkillAttack.h"

class Drawing final : public CSkillAttack {
public:
    static constexpr int kKind = 48;
    static constexpr int kPullClip = 12;
    // The eight neighbours first, then the four cells two steps away.
    static constexpr int kNeighbourCount = 8;
    static constexpr int kOffsetCount = 12;
    static const TaPoint kOffsets[kOffsetCount];

    // The reach follows the user's category and rank.
    Drawing(int category, int rank);

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override;
    bool CanUse(CActor* user) const override;
    bool CanTarget(CActor* user, IGameObj*) const override { return CanUse(user); }

    // Moves the actor onto the cell and lets the floor know, as a step would.
    void PullActor(CActor* actor, TaPoint cell);
    // The user strikes the target with its first method.
    void StrikeAfterPull(CActor* user, CActor* target);

private:
    struct Pull {
        CActor* actor;
        TaPoint cell;
    };
    // The target's landing cell first (when it has one), then the others'.
    std::vector<Pull> PlanPulls(CActor& user, CActor* target) const;
    std::vector<CActor*> Bystanders(const CActor& user, const CActor* target) const;
    // The cell at the offset from the user when the actor may enter it from there.
    bool Fits(const CActor& user, const CActor& actor, TaPoint offset, bool cornersOpen, TaPoint& cell) const;
};
