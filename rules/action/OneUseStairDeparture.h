#pragma once
// The departure by a one-use staircase, which the run pushes when the stair menu decides on one: an
// action of this object on the action queue, whose commands show the smoke over the departing
// actor's cell with its sound and, once the smoke has played, take the one-use staircase under the
// actor off the map.

class CActionManager;
class CActor;
class CCommandController;
class IGameObj;

class OneUseStairDeparture {
public:
    // The departures go onto the queue (null: none departs); it outlives this, and this outlives
    // the actions it pushed.
    explicit OneUseStairDeparture(CActionManager* queue) : queue_(queue) {}

    // The actor's departure pushed onto the queue.
    void Push(CActor& who);
    // The departure as `who` sees it; false without anyone.
    bool BuildCommands(CCommandController& commands, IGameObj* who);

private:
    CActionManager* queue_;
};
