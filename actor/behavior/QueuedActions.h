#pragma once
// The decisions' actions as the game queues them: a cell move or an attack pushed onto the action
// queue.

#include "actor/behavior/BehaviorServices.h"

class CActionManager;

class QueuedActions final : public IBehaviorActions {
public:
    explicit QueuedActions(CActionManager& queue) : queue_(queue) {}

    bool PushMove(CActor& actor, CCell& cell) override;
    bool PushAttack(CActor& actor, CActor* target, CAttackMethod& method) override;
    bool PushCaution(CActor& player, int level) override;

private:
    CActionManager& queue_;
};
