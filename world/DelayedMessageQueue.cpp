/*
 * Both public posting calls build a DelayedMessage for the private Post, which hands it straight
 * to the receiver or files it in a multimap keyed by due turn. DeliverDue empties that map from
 * the front. Targets are held as ids and looked up again at delivery, so an object may vanish
 * while its message waits.
 */
#include "world/DelayedMessageQueue.h"

#include <utility>

#include "map/GameObjManager.h"

bool DelayedMessageQueue::Post(std::int32_t target, std::int32_t sender, std::int32_t kind,
                               std::int32_t dueTurn, std::int32_t payload) {
    DelayedMessage message;
    message.target = target;
    message.sender = sender;
    message.kind = kind;
    message.dueTurn = dueTurn;
    message.payload = payload;
    return Post(std::move(message));
}

bool DelayedMessageQueue::PostCall(std::int32_t target, std::int32_t sender, std::int32_t dueTurn,
                                   std::unique_ptr<Delegator> call) {
    DelayedMessage message;
    message.target = target;
    message.sender = sender;
    message.kind = MessageDeferredCall;
    message.dueTurn = dueTurn;
    message.call = std::move(call);
    return Post(std::move(message));
}

bool DelayedMessageQueue::Post(DelayedMessage message) {
    IGameObj* receiver = objects_.FindObject(message.target);
    if (receiver == nullptr) {
        return false;
    }
    if (message.dueTurn < 1) {
        message.dueTurn = 0;
        return receiver->HandleMessage(message);
    }
    const std::int32_t due = message.dueTurn;
    messages_.emplace(due, std::move(message));
    return true;
}

void DelayedMessageQueue::DeliverDue(std::int32_t currentTurn) {
    // The front is looked up anew each round, so a message that a receiver posts for a turn
    // already reached still goes out in this call.
    while (!messages_.empty()) {
        const auto earliest = messages_.begin();
        // Keys ascend, so the first one not yet due ends the loop: at turn 5 with keys 3, 5 and 8,
        // the first two are delivered and 8 stays.
        if (earliest->first <= 0 || earliest->first > currentTurn) {
            return;
        }
        // Taken out first, so a receiver may post or drop messages while it handles this one.
        auto node = messages_.extract(earliest);
        if (IGameObj* receiver = objects_.FindObject(node.mapped().target)) {
            receiver->HandleMessage(node.mapped());
        }
    }
}

void DelayedMessageQueue::RemoveFor(std::int32_t objectId) {
    std::erase_if(messages_, [objectId](const auto& entry) { return entry.second.target == objectId; });
}
