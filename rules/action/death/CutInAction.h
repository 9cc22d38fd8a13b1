#pragma once
// A cut-in picture with a voice line (type 23), as the shop's theft check plays it: the action
// lasts until the cut-in has played to its end.

#include "rules/action/Action.h"

class CCutInAction final : public CAction {
public:
    // −1: no cut-in (the action presents nothing), or no voice.
    CCutInAction(IGameObj* actor, int cutIn, int voice) : CAction(actor), cutIn_(cutIn), voice_(voice) {}

    int GetType() const override { return ActionCutIn; }
    // Starts the cut-in and the voice; false without a cut-in.
    bool Execute() override;
    bool Update(float dt) override;
    bool CanRunWithNext() const override { return false; }

private:
    int cutIn_;
    int voice_;
};
