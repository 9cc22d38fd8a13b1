#pragma once
// The decisions' actions as the game queues them: a cell move or an attack pushed onto the action
// queue.

#include "rules/behavior/BehaviorServices.h"

class CActionManager;
class IEventHost;
class IShopCounter;

class QueuedActions final : public IBehaviorActions {
public:
    // Events are fired through the host; without one none is.
    explicit QueuedActions(CActionManager& queue, IEventHost* events = nullptr)
        : queue_(queue), events_(events) {}

    bool PushMove(CActor& actor, CCell& cell) override;
    bool PushAttack(CActor& actor, CActor* target, CAttackMethod& method) override;
    bool PushSwap(CActor& mover, CActor& other) override;
    // Needs the event host (the run's scripts and story player); false without one.
    bool PushTalk(CActor& player, CActor& actor, const std::string& script) override;
    // Needs the event host and the floor's shop counter; false without them.
    bool PushShop(CActor& player, CActor& keeper) override;
    // The floor's shop counter (null: none); the caller keeps it.
    void SetShopCounter(IShopCounter* counter) { shop_ = counter; }
    bool PushCaution(CActor& player, int level) override;
    bool PushAction(CAction* action) override;
    bool PushParallelAction(CAction* action) override;
    void RemoveActorActions(CActor& actor) override;
    bool PushEvent(CActor& actor, const EventRecord& record, IGameObj* object, IGameObj* partner) override;

private:
    CActionManager& queue_;
    IEventHost* events_;
    IShopCounter* shop_ = nullptr;
};
