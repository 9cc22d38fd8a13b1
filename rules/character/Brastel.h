#pragma once
// The geomancer: whenever a free room cell lies beside her she may raise a landform on it (a bog,
// turbulent air, an updraft, an icicle, from Rank04 a fire, rarely a fountain), deciding on it
// herself before the weighted choice of skills. Her basic attack is the plain strike.

#include <optional>

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class Geomancy final : public CSkillAttack {
public:
    static constexpr int kKind = 28;
    static constexpr int kUseRate = 10;

    Geomancy();
    int GetKind() const override { return kKind; }
    // Never chosen by the weighted decision: the geomancer decides on it herself.
    bool CanUse(CActor*) const override { return false; }
    // Her cell or the one she faces is seen.
    bool IsShown() const override;

    // The landform a user of the rank raises: one of the table's first 4 (5 from Rank04) at random,
    // and from Rank04 once in a hundred a fountain instead.
    static int ChooseLandform(int rank);

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    TaPoint FacedCell() const;
    void PushAppearance(IGameObj& landform, float at);
};

class Brastel final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // 1 (raise a landform now) when a free room cell lies beside her and the draw (or Unhinged)
    // says so; −1 leaves the decision to the weighted choice.
    int DecideAttack() override;
    // The pending geomancy toward the faced free cell, else a random free one.
    bool AttackStep() override;

    // A neighbour cell of a room, of floor kind, that holds no actor, item or landform.
    static bool IsFreeRoomCell(const CCell* cell);

private:
    bool AnyFreeNeighbour() const;

    bool pendingGeomancy_ = false;
};
