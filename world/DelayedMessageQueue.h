#pragma once
// Messages addressed to game objects, delivered at once or when the floor's turn counter reaches their
// turn; messages due on the same turn arrive in the order they were posted. A message may carry a
// deferred call, which it owns: a message dropped before delivery deletes it.

#include <cstdint>
#include <map>
#include <memory>

#include "map/MapServices.h"
#include "talos/System/Delegator.h"

class CGameObjManager;

// What the receivers make of a message's kind.
enum eDelayedMessageKind : std::int32_t {
    MessageInterrupt = 0,     // stop what the actor is doing (a dash) before a menu or scene opens
    MessageSpeedChanged = 1,  // refresh the animation rate from the actor's speed
    MessageCaution = 2,       // the floor's time-limit caution; the payload is its level (0 or 1)
    MessageDeferredCall = 3,  // run the carried deferred call
};

struct DelayedMessage {
    std::int32_t sender = -1;  // object id of the sender, or −1
    std::int32_t target = 0;   // object id of the receiver
    std::int32_t kind = 0;
    std::int32_t dueTurn = 0;  // 0 for a message delivered at once
    std::int32_t payload = 0;
    // The deferred call of a MessageDeferredCall; the receiver may take it, else it is deleted after
    // the delivery.
    std::unique_ptr<Delegator> call;
};

class DelayedMessageQueue final : public IObjectMessages {
public:
    // Targets are found in the manager's four object lists.
    explicit DelayedMessageQueue(const CGameObjManager& objects) : objects_(objects) {}

    // Delivers the message at once when the due turn is below 1 (answering the receiver's result),
    // else queues it (answering true). False, with nothing posted, when no object has the target id.
    bool Post(std::int32_t target, std::int32_t sender, std::int32_t kind, std::int32_t dueTurn,
              std::int32_t payload);
    // The same for a MessageDeferredCall carrying the call; the call is deleted when nothing is posted.
    bool PostCall(std::int32_t target, std::int32_t sender, std::int32_t dueTurn,
                  std::unique_ptr<Delegator> call);
    // Delivers, earliest first, every message due at the current turn or before; a message whose
    // target no longer exists is dropped.
    void DeliverDue(std::int32_t currentTurn);
    // Drops every message addressed to the object.
    void RemoveFor(std::int32_t objectId) override;
    // Drops every message.
    void Clear() { messages_.clear(); }
    std::size_t Count() const { return messages_.size(); }

private:
    bool Post(DelayedMessage message);

    const CGameObjManager& objects_;
    std::multimap<std::int32_t, DelayedMessage> messages_;
};
