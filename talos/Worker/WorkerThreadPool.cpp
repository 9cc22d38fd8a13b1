/*
 * Passes posted tasks to the workers through a ring, in which read_ is the next slot to take and
 * write_ the next to fill. Post and TakeTask advance these indexes, and running_ counts the tasks
 * between TakeTask and FinishTask. One mutex guards them, with separate condition variables for a
 * new task, a freed slot and idleness.
 */
#include "talos/Worker/WorkerThreadPool.h"

#include "talos/System/Singleton.h"

namespace Talos::Worker {

void WorkerThread::Run() {
    while (std::unique_ptr<Delegator> task = pool_.TakeTask()) {
        task->Run();
        // Deleted before FinishTask, so that an idle pool also means the task's destructor has
        // finished.
        task.reset();
        pool_.FinishTask();
    }
}

WorkerThreadPool& WorkerThreadPool::GetInstance() {
    return *System::singleton<WorkerThreadPool>::GetInstance();
}

void WorkerThreadPool::Destroy() {
    System::singleton<WorkerThreadPool>::Destroy();
}

WorkerThreadPool::WorkerThreadPool() {
    for (int i = 0; i < kWorkerCount; ++i) {
        auto worker = std::make_unique<WorkerThread>(*this);
        // No function is needed, since WorkerThread overrides Run. A worker whose thread fails to
        // start is dropped, so the pool can hold fewer than eight.
        if (worker->Start(nullptr, nullptr)) {
            workers_.push_back(std::move(worker));
        }
    }
}

WorkerThreadPool::~WorkerThreadPool() {
    Stop();
    workers_.clear();
}

void WorkerThreadPool::Post(Delegator* task) {
    std::unique_ptr<Delegator> owned(task);
    if (owned == nullptr) {
        return;
    }
    std::unique_lock lock(mutex_);
    slotFreed_.wait(lock, [this] { return !IsFullLocked() || stopping_; });
    if (stopping_) {
        lock.unlock();
        return;  // deleted unrun
    }
    ring_[write_] = std::move(owned);
    write_ = (write_ + 1) % kRingSlots;
    taskPosted_.notify_one();
}

std::unique_ptr<Delegator> WorkerThreadPool::TakeTask() {
    std::unique_lock lock(mutex_);
    taskPosted_.wait(lock, [this] { return read_ != write_ || stopping_; });
    if (stopping_) {
        return nullptr;
    }
    std::unique_ptr<Delegator> task = std::move(ring_[read_]);
    read_ = (read_ + 1) % kRingSlots;
    // Counted under the same lock that empties the slot, so the pool never looks idle between
    // taking a task and running it.
    ++running_;
    slotFreed_.notify_one();
    return task;
}

void WorkerThreadPool::FinishTask() {
    std::lock_guard lock(mutex_);
    --running_;
    if (IsIdleLocked()) {
        idle_.notify_all();
    }
}

void WorkerThreadPool::CancelPending() {
    std::vector<std::unique_ptr<Delegator>> cancelled;
    {
        std::lock_guard lock(mutex_);
        for (; read_ != write_; read_ = (read_ + 1) % kRingSlots) {
            cancelled.push_back(std::move(ring_[read_]));
        }
        slotFreed_.notify_all();
        // With no task running, no FinishTask will follow to wake the waiters, so it is done here.
        if (IsIdleLocked()) {
            idle_.notify_all();
        }
    }
    // Deleted outside the lock: a task's destructor may be anything.
}

void WorkerThreadPool::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return IsIdleLocked(); });
}

bool WorkerThreadPool::IsIdle() const {
    std::lock_guard lock(mutex_);
    return IsIdleLocked();
}

void WorkerThreadPool::Stop() {
    std::unique_lock lock(mutex_);
    if (!workers_.empty()) {  // with no worker nothing would ever run
        idle_.wait(lock, [this] { return IsIdleLocked(); });
    }
    // Set under the same lock that saw the pool idle, so no Post can slip a task in between.
    stopping_ = true;
    taskPosted_.notify_all();
    slotFreed_.notify_all();
}

}  // namespace Talos::Worker
