#pragma once
// A message handed to its receiver at once, as the delayed-message queue delivers a message that is
// due now: the actions and attacks use it to tell the player's controller that something moved or
// struck (stop a dash, refresh the walk rate).

#include <cstdint>

class IGameObj;

// Delivers the message to the receiver (nothing for null); answers the receiver's result.
bool SendMessageNow(IGameObj* receiver, std::int32_t kind, std::int32_t sender = -1,
                    std::int32_t payload = 0);
