/*
 * Builds a message from its arguments, addressed to the receiver's own id, and calls the
 * receiver's handler directly, so the handler has finished and its result is known on return.
 */
#include "world/InstantMessage.h"

#include "map/GameObj.h"
#include "world/DelayedMessageQueue.h"

bool SendMessageNow(IGameObj* receiver, std::int32_t kind, std::int32_t sender, std::int32_t payload) {
    if (receiver == nullptr) {
        return false;
    }
    DelayedMessage message;
    message.sender = sender;
    message.target = receiver->GetId();
    message.kind = kind;
    message.payload = payload;
    return receiver->HandleMessage(message);
}
