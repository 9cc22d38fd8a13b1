#pragma once
// What the turn manager needs of the action queue: whether work is pending, presenting it frame
// by frame, and clearing it. The action queue answers these.

class ITurnQueue {
public:
    virtual ~ITurnQueue() = default;
    // A queued action or a parallel action waits or runs (the batch being shown does not count).
    virtual bool HasPendingActions() const = 0;
    // Presents one frame; true when nothing is left to present.
    virtual bool Update(float dt) = 0;
    // Deletes every action.
    virtual void Clear() = 0;
    // The last queued action may run with the next one (it is a move).
    virtual bool IsLastBatchable() const = 0;
};
