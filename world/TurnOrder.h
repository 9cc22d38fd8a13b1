#pragma once
// The turn order of the floor being played, as the actors and the rules reach it: they register
// deaths, queue the reactions to a hit and the actors that stepped, and take the remaining points of
// the others away. The floor's turn manager is the current turn order while it exists; outside a
// floor there is none, and every caller then leaves the turns alone.

#include <cstdint>
#include <memory>

#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"

class CActor;
class CAttackMethod;

// A reaction of an actor to a hit, worked through after the action (kinds: 0 reflected damage,
// 1 grudge damage, 2 counter attack, 3 money drop, 4 the character's own reaction, which runs the
// method of the actor's list it names).
struct TurnReaction {
    CActor* actor = nullptr;
    CActor* other = nullptr;
    int kind = 0;
    int value = 0;
    bool flag = false;
    CAttackMethod* method = nullptr;
};

class ITurnOrder {
public:
    // The action points one action costs.
    static constexpr int kPointsPerAction = 100;

    virtual ~ITurnOrder() = default;
    // Puts the actor among those that moved this phase; true when it waits for a trap or a terrain
    // feature under it.
    virtual bool QueueSteppedActor(CActor& actor) = 0;
    // Registers a death once per victim; the victim takes no further turns.
    virtual void AddDeadInfo(const DeadInfo& death) = 0;
    // Queues the reaction, worked through after the current batch of actions.
    virtual void QueueReaction(const TurnReaction& reaction) = 0;
    // Every actor but the player that has an action left loses its points.
    virtual void ClearSpeedPoints() = 0;
    // Posts the call to the object, run when the floor's turn counter has gone `turns` (at least 1)
    // further; it is dropped with the object. False, with the call deleted, when nothing was posted.
    virtual bool PostCallLater(std::int32_t target, int turns, std::unique_ptr<Delegator> call) = 0;
    // The floor's turn counter: the turns played on it so far.
    virtual int GetTurnCount() const { return 0; }
};

// The turn order of the floor being played, or null outside a floor.
ITurnOrder* CurrentTurnOrder();
// The order becomes the current one, in place of any other.
void SetCurrentTurnOrder(ITurnOrder& order);
// The order stops being the current one; nothing changes when another has taken its place.
void ReleaseCurrentTurnOrder(const ITurnOrder& order);
