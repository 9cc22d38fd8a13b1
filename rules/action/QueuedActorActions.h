#pragma once
// The actions the actor's rules start, as the game queues them: counter attacks, money drops,
// revivals, the demise of the dead,
// the experience of kills, level changes (also those of the drugs and foods), TakeExp events,
// burn-outs and the explosions of the drugs, pushed onto the floor's action queue.

#include "actor/ActorActions.h"
#include "rules/items/drug/Detonation.h"
#include "rules/items/drug/LevelChange.h"

class CActionManager;
class IEventHost;

class QueuedActorActions final : public IActorActions, public ILevelChanges, public IDetonations {
public:
    // Events are fired through the host; without one none is.
    explicit QueuedActorActions(CActionManager& queue, IEventHost* events = nullptr)
        : queue_(queue), events_(events) {}

    // The basic attack, or for the player its reflecting (kind 0) and grudge (kind 1) counters of the
    // value's fixed power.
    bool PushCounterAttack(CActor& actor, CActor& other, int kind, int value) override;
    // An endowed-money item falling from the actor's cell.
    bool DropMoney(CActor& actor) override;
    // `invincible`: the actor comes back with Invincible (the Phoenix seal).
    void PushRevive(CActor& actor, float delay, bool invincible) override;
    // The experience goes to the killer of the first record.
    bool PushDemise(const std::vector<DeadInfo>& deaths) override;
    void PushKillExperience(CActor& killer, const std::vector<DeadInfo>& deaths) override;
    void PushLevelChange(CActor& actor, int steps) override;
    // The actor's TakeDamage event, when it carries one.
    void PushEvent(CActor& actor) override;
    void PushTakeExpEvent(CActor& actor, int experience, int change) override;
    void PushBurnOut(CActor& actor) override;
    // ILevelChanges: the change held within the range of an action's amount.
    void Push(CActor& actor, std::int64_t change) override;
    // IDetonations: a blast of the strength as its radius, without an item.
    void Push(CActor& exploding, TaPoint cell, int strength, int attackId) override;

private:
    void PushObjectEvent(CActor& actor, int mode, int argumentC, int argumentD);

    CActionManager& queue_;
    IEventHost* events_;
};
