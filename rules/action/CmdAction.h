#pragma once
// An action that hands its command list to one operation of an object (a terrain feature's behaviour,
// the shop): executing it empties the list and calls the operation with the list and the object that
// caused it; the operation's answer decides whether the list is played.

#include "rules/action/Action.h"

template <typename Target>
class CCmdAction final : public CPresentedAction {
public:
    using Operation = bool (Target::*)(CCommandController& commands, IGameObj* who);

    // The target outlives the action (it waits in the graveyard while actions may reach it).
    CCmdAction(IGameObj* who, Target& target, Operation operation)
        : CPresentedAction(who), target_(target), operation_(operation) {}

    int GetType() const override { return ActionObjectPresentation; }
    bool Execute() override {
        ClearCommands();
        return (target_.*operation_)(Commands(), GetActor());
    }
    bool CanRunWithNext() const override { return false; }

private:
    Target& target_;
    Operation operation_;
};
