/*
 * Wraps each decision in an action object and hands it to the one action queue, whose answer
 * becomes the result of the push. Talk, shop and event actions also depend on the event host, and
 * the shop on its counter as well. Those are checked before anything is created, so a push that
 * fails for want of them leaves the queue untouched.
 */
#include "rules/behavior/QueuedActions.h"

#include "actor/Actor.h"
#include "map/Cell.h"
#include "rules/action/ActionManager.h"
#include "rules/action/AttackAction.h"
#include "rules/action/CautionAction.h"
#include "rules/action/CellMoveAction.h"
#include "rules/action/EventAction.h"
#include "rules/action/place/SwapAction.h"
#include "rules/action/talk/ShopAction.h"
#include "rules/action/talk/TalkAction.h"

bool QueuedActions::PushMove(CActor& actor, CCell& cell) {
    // The action is given the cell's coordinates, not the cell.
    return queue_.Push(new CCellMoveAction(&actor, TaPoint{cell.GetX(), cell.GetY()}));
}

bool QueuedActions::PushAttack(CActor& actor, CActor* target, CAttackMethod& method) {
    return queue_.Push(new CAttackAction(&actor, target, &method));
}

bool QueuedActions::PushSwap(CActor& mover, CActor& other) {
    return queue_.Push(new CSwapAction(&mover, &other));
}

bool QueuedActions::PushTalk(CActor& player, CActor& actor, const std::string& script) {
    return events_ != nullptr && queue_.Push(new CTalkAction(&player, &actor, script, *events_));
}

bool QueuedActions::PushShop(CActor& player, CActor& keeper) {
    return events_ != nullptr && shop_ != nullptr &&
           queue_.Push(new CShopAction(&player, &keeper, *shop_, *events_));
}

bool QueuedActions::PushCaution(CActor& player, int level) {
    return queue_.Push(new CCautionAction(&player, level));
}

bool QueuedActions::PushAction(CAction* action) {
    return queue_.Push(action);
}

bool QueuedActions::PushParallelAction(CAction* action) {
    return queue_.PushParallel(action);
}

void QueuedActions::RemoveActorActions(CActor& actor) {
    queue_.RemoveActorActions(actor.GetId());
}

bool QueuedActions::PushEvent(CActor& actor, const EventRecord& record, IGameObj* object, IGameObj* partner) {
    if (events_ == nullptr) {
        return false;
    }
    // The object goes into making the event, the partner into the action. A record that yields no
    // event queues nothing; otherwise the action takes over ownership.
    std::unique_ptr<IEventImpl> event = events_->MakeEvent(record, object);
    return event != nullptr && queue_.Push(new CEventAction(&actor, std::move(event), partner));
}
