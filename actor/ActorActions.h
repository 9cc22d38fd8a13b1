#pragma once
// The game actions the actor's rules start: counter attacks, money drops, revivals, the demise of
// the fallen, the events of actors, burn-outs and level changes. The action machinery installs its
// own; until then nothing is pushed and every request answers that nothing was queued.

#include <vector>

#include "world/DeadInfo.h"

class CActor;

class IActorActions {
public:
    virtual ~IActorActions() = default;
    // An attack action of the actor against the other, marked as a counter: reaction kind 0
    // (reflected damage) and 1 (grudge) with the fixed power given, 2 the basic attack. False when
    // the method is out of range or no action was queued.
    virtual bool PushCounterAttack(CActor&, CActor&, int, int) { return false; }
    // An endowed-money item dropped at the actor's cell; false when none could be made.
    virtual bool DropMoney(CActor&) { return false; }
    // A revive action for the victim, starting after the delay.
    virtual void PushRevive(CActor&, float, bool) {}
    // One demise action for the whole list; false when nothing is to be presented.
    virtual bool PushDemise(const std::vector<DeadInfo>&) { return false; }
    // The event action of the actor's event record, when it carries one.
    virtual void PushEvent(CActor&) {}
    // A burn-out of the actor's belongings.
    virtual void PushBurnOut(CActor&) {}
    // A level change of the actor by the steps (negative: down).
    virtual void PushLevelChange(CActor&, int) {}
    // The experience of the kills in the death list for the killer's side.
    virtual void PushKillExperience(CActor&, const std::vector<DeadInfo>&) {}
    // The actor's TakeExp event, when it carries one, told the experience gained and the level
    // change it works out to.
    virtual void PushTakeExpEvent(CActor&, int, int) {}
};

// The installed actions; the do-nothing set before one is installed (null restores it).
IActorActions& GetActorActions();
void SetActorActions(IActorActions* actions);
