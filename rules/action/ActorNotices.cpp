/*
 * NotifyNow calls the object's handler directly, so the notice is handled before it returns;
 * RegisterDeath drops the death when no turn order is current.
 */
#include "rules/action/ActorNotices.h"

#include "map/GameObj.h"
#include "world/DelayedMessageQueue.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kNoticeKind = 0;

}  // namespace

void NotifyNow(IGameObj& object) {
    DelayedMessage notice;
    notice.kind = kNoticeKind;
    notice.target = object.GetId();
    object.HandleMessage(notice);
}

void RegisterDeath(const DeadInfo& death) {
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->AddDeadInfo(death);
    }
}
