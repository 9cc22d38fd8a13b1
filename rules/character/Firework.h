#pragma once
// Hoskel's firework: thrown in an arc at the nearest foe in a diamond around her, it bursts with a
// fixed power that grows with her rank.

#include "rules/attacks/SkillAttack.h"

class Firework final : public CSkillAttack {
public:
    static constexpr int kKind = 111;

    // Range, nearness limit and strike power follow the rank.
    explicit Firework(int rank);
    static int RangeFor(int rank);
    static int StrikePowerFor(int rank);

    int GetKind() const override { return kKind; }
    // A chosen target stays; else the nearest living actor not on the user's side and in range (the
    // first of a tie), or none. Always true.
    bool Prepare() override;
    // The user's cell or the target's is seen.
    bool IsShown() const override;
    void Execute() override;

private:
    // The throw's pose without a target.
    void ExecuteUnaimed();
    void ExecuteShown() override;
    void ExecuteHidden() override;
    // The damage rolled on the target and whether it landed.
    void RollOnTarget();
    // The throw until the firework arrives; the time it arrives.
    float PushThrow(CActor& user, IGameObj& target);
    void PushBurst(IGameObj& target, float at);
    DeadInfo Death(bool shown) const;
    bool IsFatal() const;

    // The chosen target, or the one Prepare found.
    IGameObj* aimed_ = nullptr;
    DamageResult result_;
    int hitPointsBefore_ = 0;
};
