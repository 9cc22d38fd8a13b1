#pragma once
// An actor performs an attack method (type 5): Execute sets the method up with the action's own
// command list, lets it roll every hit, and has it build its presentation (shown) or apply everything
// at once (unseen). The method belongs to whoever built the action.

#include "rules/action/Action.h"

class CActor;
class CAttackMethod;

class CAttackAction final : public CPresentedAction {
public:
    CAttackAction(CActor* actor, IGameObj* target, CAttackMethod* method);

    int GetType() const override { return ActionAttack; }
    // False when the method finds nothing to do, or when nothing of it is seen (then it has applied
    // its results at once).
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // Counter attacks are marked by their makers after construction.
    void SetCounter(bool counter) { counter_ = counter; }
    IGameObj* GetTarget() const { return target_; }
    CAttackMethod* GetMethod() const { return method_; }

private:
    CActor* actor_;
    IGameObj* target_;
    CAttackMethod* method_;
    bool counter_ = false;
};
