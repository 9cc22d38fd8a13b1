#pragma once
// A double of the decisions' action queue for the character tests: the attacks pushed are kept, the
// moves' cells and the other actions' types too (those actions deleted), and the parallel ones are
// counted.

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

    bool PushMove(CActor&, CCell& cell) override {
        moves.push_back(&cell);
        return true;
    }
    bool PushAttack(CActor& actor, CActor* target, CAttackMethod& method) override {
        attacks.push_back({&actor, target, &method});
        return true;
    }
    bool PushCaution(CActor&, int) override { return false; }
    bool PushAction(CAction* action) override {
        actionTypes.push_back(action->GetType());
        delete action;
        return true;
    }
    bool PushParallelAction(CAction* action) override {
        delete action;
        ++parallel;
        return true;
    }

    std::vector<Attack> attacks;
    std::vector<CCell*> moves;
    std::vector<int> actionTypes;
    int parallel = 0;
};
