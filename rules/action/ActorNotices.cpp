#include "rules/action/ActorNotices.h"

#include "world/DelayedMessageQueue.h"
#include "dungeon/turn/TurnManager.h"
#include "map/GameObj.h"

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
    if (TurnManager* turns = TurnManager::Instance()) {
        turns->AddDeadInfo(death);
    }
}
