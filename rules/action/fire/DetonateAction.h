#pragma once
// An explosion on a square of cells (type 25): every living actor in it takes a blast, items lying
// there burn, puddles dry up and, on an ordinary floor, walls break. The actor in the middle is
// named first; a player there turns the blast to the holder of CounterCurse. An unseen explosion
// takes effect at once and presents nothing.

#include <vector>

#include "rules/action/Action.h"

class CActor;
class CCell;
class IItemImpl;

class CDetonateAction final : public CPresentedAction {
public:
    // The blast's hit kind by the exploding item's category (4 without an item).
    static int HitKindOf(const IItemImpl* item);

    // `effect`: a blast picture of the caller's, or null for the standard one.
    CDetonateAction(CActor* actor, CCell* centre, int radius, short attackId, IItemImpl* item,
                    IGameObj* effect);

    int GetType() const override { return ActionDetonate; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    void Explode();

private:
    bool IsSeen() const;
    // The blast on one victim; whether it lost hit points.
    bool Hit(CActor& victim);
    // The cells of the square, row by row.
    std::vector<CCell*> Square() const;

    CActor* actor_;
    CCell* centre_;
    int radius_;
    short attackId_;
    int hitKind_;
    IItemImpl* item_;
    IGameObj* effect_;
};
