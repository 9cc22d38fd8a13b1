#pragma once
// The game's pool of eight worker threads running deferred calls (images are loaded on it). Tasks
// wait in a ring of 256 slots that holds at most 255 of them; posting blocks while it is full.
// Workers take the tasks in the order they were posted, several at a time. The pool owns a task
// from its Post until it has run or been cancelled, and then deletes it.
//
// Tasks run without any pool lock held, so they do their own locking. A task must not wait until
// the pool is idle, nor post to a full ring from every worker at once: both would wait forever.

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "talos/System/Delegator.h"
#include "talos/Worker/GameThread.h"

namespace Talos::Worker {

class WorkerThreadPool;

// One worker: takes tasks from its pool and runs them until the pool stops.
class WorkerThread final : public Thread {
public:
    explicit WorkerThread(WorkerThreadPool& pool) : pool_(pool) {}
    ~WorkerThread() override { Join(); }

protected:
    void Run() override;

private:
    WorkerThreadPool& pool_;
};

class WorkerThreadPool {
public:
    static constexpr int kWorkerCount = 8;
    static constexpr int kRingSlots = 256;

    // The process's pool, created with its workers started on first use.
    static WorkerThreadPool& GetInstance();
    // Stops the process's pool and deletes it (the next GetInstance makes a new one); nothing
    // when there is none.
    static void Destroy();

    // A pool of its own, its workers started.
    WorkerThreadPool();
    WorkerThreadPool(const WorkerThreadPool&) = delete;
    WorkerThreadPool& operator=(const WorkerThreadPool&) = delete;
    // Stops the pool, waits for every worker to end and deletes the tasks still queued.
    ~WorkerThreadPool();

    // Queues the task behind those waiting, blocking while 255 wait; null is ignored. After Stop
    // the task is deleted unrun.
    void Post(Delegator* task);
    // Deletes every waiting task without running it; tasks already taken by a worker run to their end.
    void CancelPending();
    // Returns once no task waits and none runs; at once on an idle pool.
    void WaitUntilIdle();
    // True when no task waits and none runs.
    bool IsIdle() const;
    // Lets every queued task run, then ends the workers; nothing more once stopped.
    void Stop();

private:
    friend class WorkerThread;

    // The next task, waiting while the ring is empty; null once the pool stops.
    std::unique_ptr<Delegator> TakeTask();
    // Counts a task that a worker has run and deleted.
    void FinishTask();
    bool IsIdleLocked() const { return read_ == write_ && running_ == 0; }
    bool IsFullLocked() const { return (write_ + 1) % kRingSlots == read_; }

    mutable std::mutex mutex_;            // guards everything below
    std::condition_variable taskPosted_;  // workers wait for a task or the stop
    std::condition_variable slotFreed_;   // producers wait for room
    std::condition_variable idle_;        // waiters for idleness
    std::array<std::unique_ptr<Delegator>, kRingSlots> ring_;
    int read_ = 0;
    int write_ = 0;
    int running_ = 0;  // tasks taken by a worker and not yet finished
    bool stopping_ = false;
    std::vector<std::unique_ptr<WorkerThread>> workers_;
};

}  // namespace Talos::Worker
