#pragma once
// A double of the decisions' action queue for the character tests: the attacks pushed are kept, the
// other actions are deleted and the parallel ones counted.

#include <vector>

#include "rules/action/Action.h"
#include "rules/behavior/BehaviorServices.h"

class RecordingBehaviorActions final : public IBehaviorActions {
public:
    struct Attack {
        CActor* user;
        CActor* target;
        CAttackMethod* method;
    };

    bool PushMove(CActor&, CCell&) override { return false; }
    bool PushAttack(CActor& actor, CActor* target, CAttackMethod& method) override {
        attacks.push_back({&actor, target, &method});
        return true;
    }
    bool PushCaution(CActor&, int) override { return false; }
    bool PushAction(CAction* action) override {
        delete action;
        return true;
    }
    bool PushParallelAction(CAction* action) override {
        delete action;
        ++parallel;
        return true;
    }

    std::vector<Attack> attacks;
    int parallel = 0;
};
