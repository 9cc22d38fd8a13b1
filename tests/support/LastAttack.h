#pragma once
// A behaviour-actions double that remembers the last attack pushed, its method and its target.

#include "rules/behavior/BehaviorServices.h"

class LastAttack final : public IBehaviorActions {
public:
    bool PushMove(CActor&, CCell&) override { return false; }
    bool PushAttack(CActor&, CActor* target, CAttackMethod& method) override {
        pushed = &method;
        pushedTarget = target;
        return true;
    }
    bool PushCaution(CActor&, int) override { return false; }
    bool PushAction(CAction*) override { return false; }

    CAttackMethod* pushed = nullptr;
    CActor* pushedTarget = nullptr;
};
