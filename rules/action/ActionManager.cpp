/*
 * Runs each action's logic when it is pushed and spreads its presentation over later frames. Push
 * executes an action while it sits in the queue; Update then moves the front of the queue into a
 * batch, begins it and plays it until the last member has finished. Parallel actions skip the
 * queue: PushParallel begins them at once, and they pass through a pending list into the running
 * one. A held action sits in exactly one of the four containers, so whichever function takes it
 * out for good also deletes it.
 */
#include "rules/action/ActionManager.h"

#include <algorithm>

#include "map/GameObjManager.h"
#include "rules/action/Action.h"

namespace {

CCellPathAction* AsCellMove(CAction* action) {
    return action != nullptr ? action->AsCellPath() : nullptr;
}

void DeleteAll(std::vector<CAction*>& actions) {
    for (CAction* action : actions) {
        delete action;
    }
    actions.clear();
}

}  // namespace

CActionManager::~CActionManager() {
    Clear();
}

bool CActionManager::Push(CAction* action) {
    action->SetMap(map_);
    if (MergeMove(action)) {
        return true;
    }
    // The action is queued before Execute so that follow-ups pushed from inside it land behind it.
    queue_.push_back(action);
    if (action->Execute()) {
        // That is why the action is searched for instead of popped from the back: if A's Execute
        // pushes B and answers false, the queue is A, B and only A may go.
        return true;
    }
    // Execute may have pushed follow-up actions behind this one.
    queue_.erase(std::find(queue_.begin(), queue_.end(), action));
    delete action;
    return false;
}

bool CActionManager::MergeMove(CAction* action) {
    if (queue_.empty()) {
        return false;
    }
    CCellPathAction* queued = AsCellMove(queue_.back());
    CCellPathAction* move = AsCellMove(action);
    if (queued == nullptr || move == nullptr || queued->GetActorId() != move->GetActorId()) {
        return false;
    }
    // Only the destination is taken over, since a new move starts on the cell where the queued one
    // ended: a path a, b merged with b, c becomes a, b, c.
    if (!move->GetPath().empty()) {
        queued->GetPath().push_back(move->GetPath().back());
    }
    queued->Execute();
    delete action;
    return true;
}

bool CActionManager::PushParallel(CAction* action) {
    action->SetMap(map_);
    if (!action->Execute()) {
        delete action;
        return false;
    }
    pendingParallel_.push_back(action);
    // Begin marks the action as started, without which UpdateParallel and SubmitDraw would pass it
    // over.
    action->Begin();
    return true;
}

bool CActionManager::Update(float dt) {
    const bool parallelDone = UpdateParallel(dt);
    if (!batchRunning_) {
        if (queue_.empty()) {
            return parallelDone;
        }
        FormBatch();
    }
    if (!RunBatch(dt)) {
        return false;
    }
    DeleteAll(batch_);
    batchRunning_ = false;
    // The pending list is checked again because the batch may have pushed parallel actions after
    // parallelDone was taken.
    return parallelDone && queue_.empty() && pendingParallel_.empty();
}

void CActionManager::FormBatch() {
    batch_.push_back(queue_.front());
    queue_.pop_front();
    // The front action is taken whatever it answers; only the followers are asked. Attack, move,
    // move, attack gives a batch of the first three and leaves the second attack waiting.
    while (!queue_.empty() && queue_.front()->CanRunWithNext()) {
        batch_.push_back(queue_.front());
        queue_.pop_front();
    }
    for (CAction* action : batch_) {
        action->Begin();
    }
    batchRunning_ = true;
}

bool CActionManager::RunBatch(float dt) {
    bool allFinished = true;
    for (CAction* action : batch_) {
        // Finish clears the started mark, so an action that ends early is skipped here and waits
        // to be deleted with the whole batch.
        if (!action->IsStarted()) {
            continue;
        }
        if (action->Update(dt)) {
            action->Finish();
        } else {
            allFinished = false;
        }
    }
    return allFinished;
}

bool CActionManager::UpdateParallel(float dt) {
    runningParallel_.insert(runningParallel_.end(), pendingParallel_.begin(), pendingParallel_.end());
    pendingParallel_.clear();
    // Parallel actions pushed during the walk are taken in and reached in the same walk.
    for (std::size_t i = 0; i < runningParallel_.size();) {
        CAction* action = runningParallel_[i];
        if (action->IsStarted() && action->Update(dt)) {
            action->Finish();
            delete action;
            runningParallel_.erase(runningParallel_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
        if (!pendingParallel_.empty()) {
            runningParallel_.insert(runningParallel_.end(), pendingParallel_.begin(), pendingParallel_.end());
            pendingParallel_.clear();
        }
    }
    return runningParallel_.empty();
}

bool CActionManager::IsLastBatchable() const {
    return !queue_.empty() && queue_.back()->CanRunWithNext();
}

bool CActionManager::HasPendingActions() const {
    return !queue_.empty() || !pendingParallel_.empty() || !runningParallel_.empty();
}

void CActionManager::RemoveActorActions(int actorId) {
    // The predicate runs once for each element, so every matching action is deleted once, and its
    // pointer leaves the queue in the same call.
    std::erase_if(queue_, [actorId](CAction* action) {
        if (action->GetActorId() != actorId) {
            return false;
        }
        delete action;
        return true;
    });
}

void CActionManager::SubmitDraw() {
    for (CAction* action : runningParallel_) {
        if (action->IsStarted()) {
            action->SubmitDraw();
        }
    }
    for (CAction* action : batch_) {
        if (action->IsStarted()) {
            action->SubmitDraw();
        }
    }
}

void CActionManager::Clear() {
    DeleteAll(runningParallel_);
    DeleteAll(pendingParallel_);
    DeleteAll(batch_);
    for (CAction* action : queue_) {
        delete action;
    }
    queue_.clear();
    // With the mark lowered, the next Update forms a new batch from whatever has been pushed
    // since.
    batchRunning_ = false;
}

void ClearActionsAndFlushGraveyard(CActionManager& actions, CGameObjManager& objects,
                                   IObjectMessages* messages) {
    actions.Clear();
    objects.FlushGraveyard(messages);
}
