#pragma once
// What the turn manager asks of the floor beyond its actors: the terrain feature standing on a cell,
// the player's step onto the item of its cell and onto its cell's event, the floor's own upkeep
// once a round has ended, and its goal once deaths were settled. The dungeon run hands its own to the turn
// manager; without one a floor has none of these.

#include "talos/Primitive/Point.h"

class CActor;
class CLandform;

class ITurnFloor {
public:
    virtual ~ITurnFloor() = default;
    // The terrain feature on the cell; null for none and outside the map.
    virtual CLandform* LandformAt(TaPoint cell) const = 0;
    // The player stepped onto its cell's item: stairs queue their event, other items are picked up
    // (at once) or announced. True when something was queued.
    virtual bool HandleStepOnItem(CActor& player) = 0;
    // Queues the event of the cell the player stepped onto; true when one was queued.
    virtual bool TriggerCellEvent(CActor& player) = 0;
    // After the round of the turn count ended: reinforcements and the floor's timed events.
    virtual void OnRoundEnd(int turnCount) = 0;
    // After deaths were settled: a floor with goal events asks its script whether the goal is reached
    // (the script ends the floor through the game flags).
    virtual void TestGoal() = 0;
};
