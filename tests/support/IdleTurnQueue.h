#pragma once
// A turn queue with nothing to present: every pushed action is shown at once, so a turn manager
// over it runs rounds without a picture.

#include "rules/action/TurnQueue.h"

class IdleTurnQueue : public ITurnQueue {
public:
    bool HasPendingActions() const override { return false; }
    bool Update(float) override { return true; }
    void Clear() override {}
    bool IsLastBatchable() const override { return false; }
};
