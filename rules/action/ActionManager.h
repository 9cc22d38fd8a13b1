#pragma once
// The action queue: every game action reaches the screen through it; the turn manager waits on it. Pushing an action runs its logic
// at once; the queue then presents the actions one batch at a time (the front action and each following
// one that may run with it, such as moves), and deletes each when its presentation has finished.
// Parallel actions run beside the batches from their push to their own end.
//
// The queue owns every action it holds: after a push the caller does not touch the action again, even
// when the push answered false (the action is then already deleted).

#include <deque>
#include <vector>

#include "rules/action/TurnQueue.h"

class CAction;
class CDungeonMap;
class CGameObjManager;
class IObjectMessages;

class CActionManager final : public ITurnQueue {
public:
    CActionManager() = default;
    CActionManager(const CActionManager&) = delete;
    CActionManager& operator=(const CActionManager&) = delete;
    ~CActionManager() override;

    // The floor map that pushed actions are stamped with (may be null).
    void SetMap(CDungeonMap* map) { map_ = map; }

    // Queues the action and runs its Execute. A cell move of the same actor as the move waiting last
    // in the queue is merged into it instead (its destination appended, Execute run again) and
    // deleted. False, with the action deleted, when Execute had nothing to present.
    bool Push(CAction* action);
    // Runs the action's Execute and begins it beside the batches; false, with the action deleted,
    // when there is nothing to present.
    bool PushParallel(CAction* action);
    // Presents one frame: the parallel actions, then the batch (formed and begun first when none
    // runs). True exactly when nothing is left to present.
    bool Update(float dt) override;
    // Advances the parallel actions; true when none is left running.
    bool UpdateParallel(float dt);

    // Whether the last queued action may run with the one before it (the player's action was a move).
    bool IsLastBatchable() const override;
    // Whether an action waits in the queue or a parallel action is pending or running; the batch
    // being presented does not count.
    bool HasPendingActions() const override;
    // Deletes the actions of the actor still waiting in the queue; the batch and the parallel actions
    // are left alone.
    void RemoveActorActions(int actorId);
    // The draw step of every started parallel action, then of the batch.
    void SubmitDraw();
    // Deletes every action: running and pending parallel ones, the batch and the queue.
    void Clear() override;

    bool IsBatchRunning() const { return batchRunning_; }
    std::size_t GetQueuedCount() const { return queue_.size(); }
    std::size_t GetBatchSize() const { return batch_.size(); }
    std::size_t GetParallelCount() const { return pendingParallel_.size() + runningParallel_.size(); }

private:
    // Merges a move into the queued move of the same actor; false when the action is no such move.
    bool MergeMove(CAction* action);
    void FormBatch();
    // Updates the batch; true once every action of it has finished.
    bool RunBatch(float dt);

    CDungeonMap* map_ = nullptr;
    bool batchRunning_ = false;
    std::deque<CAction*> queue_;
    std::vector<CAction*> batch_;
    std::vector<CAction*> pendingParallel_;
    std::vector<CAction*> runningParallel_;
};

// The only order in which a floor's removed objects may be freed while actions can still reach them:
// the queue is cleared first (its commands and deferred calls go with it, none of them run), then the
// object manager's graveyard is flushed. Commands and deferred calls hold plain pointers to objects;
// removed objects wait in the graveyard until this runs at the end of a round or at a floor change.
void ClearActionsAndFlushGraveyard(CActionManager& actions, CGameObjManager& objects,
                                   IObjectMessages* messages);
