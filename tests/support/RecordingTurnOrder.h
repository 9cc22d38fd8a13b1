#pragma once
// A turn order that keeps the deaths and the reactions handed to it while it is the current one.

#include <vector>

#include "world/TurnOrder.h"

class RecordingTurnOrder : public ITurnOrder {
public:
    RecordingTurnOrder() { SetCurrentTurnOrder(*this); }
    RecordingTurnOrder(const RecordingTurnOrder&) = delete;
    RecordingTurnOrder& operator=(const RecordingTurnOrder&) = delete;
    ~RecordingTurnOrder() override { ReleaseCurrentTurnOrder(*this); }

    bool QueueSteppedActor(CActor&) override { return false; }
    void AddDeadInfo(const DeadInfo& death) override { deaths.push_back(death); }
    void QueueReaction(const TurnReaction& reaction) override { reactions.push_back(reaction); }
    void ClearSpeedPoints() override {}

    std::vector<DeadInfo> deaths;
    std::vector<TurnReaction> reactions;
};
