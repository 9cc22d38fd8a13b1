/*
 * Picks one step of flight and pushes it as a move, searching for an exit only while no wander
 * cell is set.
 */
#include "rules/character/Fleeing.h"

#include "map/Cell.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/Movement.h"

bool PushFleeStep(IActorImpl& impl) {
    CActor& mover = impl.GetOwner();
    if (impl.GetWanderCell() == nullptr) {
        impl.SetWanderCell(FindNearestExit(mover));
    }
    const CCell* exit = impl.GetWanderCell();
    // Either choice may yield null, and then nothing is pushed.
    CCell* step = exit != nullptr ? StepToward(mover, TaPoint{exit->GetX(), exit->GetY()}) : StepAway(mover);
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return step != nullptr && actions != nullptr && actions->PushMove(mover, *step);
}
