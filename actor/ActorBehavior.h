#pragma once
// What the actor model asks of the behaviour object it owns (the character's skills, decisions and
// reactions): rebuilding its attack methods, its frame and its drawing, its say in a death, forgetting
// its decision, whether others may target it and whether it is busy, its own reactions, and its part of the
// actor's save (the SerializeObject operations). The rules implement it with every character's class.

#include "persist/SerializeObject.h"

class AttackInfo;
class DamageResult;
struct DeadInfo;
class IActorCanvas;
struct TurnReaction;

class IActorBehavior : public SerializeObject {
public:
    ~IActorBehavior() override = default;

    // Lets go of every attack method (a queued attack may still hold one) and forgets the decision.
    virtual void ClearAttackMethods() = 0;
    // Fills the method list for the character, the basic attack first.
    virtual void SetupAttackMethods() = 0;
    // Every frame, from the actor's update.
    virtual void Update(float dt) = 0;
    // What the character draws behind its figure and in front of it, at its screen position.
    virtual void DrawBehind(IActorCanvas& canvas, float x, float y) = 0;
    virtual void DrawInFront(IActorCanvas& canvas, float x, float y) = 0;
    // A hit landed on the actor; the character may change what the result holds before its
    // reactions are queued.
    virtual void OnAttacked(const AttackInfo& attack, DamageResult& result) = 0;
    // A landed result has been applied to the actor.
    virtual void OnResultApplied(const DamageResult& result) = 0;
    // The actor falls by the death the record describes (its kind and attack id); false averts it.
    virtual bool OnDying(const DeadInfo& death) = 0;
    // Forgets this turn's choice, the destination and the wander cell.
    virtual void ResetDecision() = 0;
    // True keeps every decision from choosing this actor.
    virtual bool IsUntargetable() const = 0;
    // Whether the last decision chose a target or heads for a destination.
    virtual bool IsBusy() const = 0;
    // The end of the actor's turn, before the controller's upkeep.
    virtual void OnUpkeep() = 0;
    // The actor finished a move.
    virtual void AfterMove() = 0;
    // The character's own reaction (kind 4) in the reaction phase; true when it queued an action.
    virtual bool OnCounter(const TurnReaction& reaction) = 0;
};
