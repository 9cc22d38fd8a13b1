#pragma once
// The floor's turns as the floor phases call them, over the visit's turn manager.

#include "dungeon/run/FloorSeams.h"
#include "dungeon/turn/TurnManager.h"

class RunTurns final : public IFloorTurns {
public:
    // The turn manager outlives this.
    explicit RunTurns(TurnManager& turns) : turns_(turns) {}

    void Init(bool resumed, int savedTurns) override { turns_.Init(resumed, savedTurns); }
    int Step(float dt) override { return turns_.Step(dt); }
    int GetTurnCount() const override { return turns_.GetTurnCount(); }

private:
    TurnManager& turns_;
};
