/*
 * Installs itself as the current turn order on construction and releases that place on
 * destruction, so what the game hands over in between lands in public vectors for a test to read.
 */
#pragma once
// A turn order that keeps the deaths and the reactions handed to it while it is the current one.

#include <vector>

#include "world/TurnOrder.h"

class RecordingTurnOrder : public ITurnOrder {
public:
    RecordingTurnOrder() { SetCurrentTurnOrder(*this); }
    // The registration refers to this very object, so a copy would not be the registered one, yet
    // would release on destruction.
    RecordingTurnOrder(const RecordingTurnOrder&) = delete;
    RecordingTurnOrder& operator=(const RecordingTurnOrder&) = delete;
    ~RecordingTurnOrder() override { ReleaseCurrentTurnOrder(*this); }

    bool QueueSteppedActor(CActor&) override { return false; }
    void AddDeadInfo(const DeadInfo& death) override { deaths.push_back(death); }
    void QueueReaction(const TurnReaction& reaction) override { reactions.push_back(reaction); }
    void ClearSpeedPoints() override {}
    // Takes ownership of the call and reports success, but never runs it or counts its turns down;
    // a test invokes `later[i].call` itself.
    bool PostCallLater(std::int32_t target, int turns, std::unique_ptr<Delegator> call) override {
        later.push_back({target, turns, std::move(call)});
        return true;
    }
    int GetTurnCount() const override { return turnCount; }

    struct Later {
        std::int32_t target = 0;
        int turns = 0;
        std::unique_ptr<Delegator> call;
    };
    std::vector<Later> later;

    int turnCount = 0;
    std::vector<DeadInfo> deaths;
    std::vector<TurnReaction> reactions;
};
