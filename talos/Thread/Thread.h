#pragma once
// Engine threads: a body with a stop request, an interrupt flag, a suspend count, a monitor of its
// own and listeners called when the body ends. A body passes TaThread::Checkpoint once per pass of
// its loop; that is where stop requests, interrupts and suspensions reach it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "talos/Thread/CriticalSection.h"
#include "talos/Thread/Event.h"
#include "talos/Thread/WaitSet.h"

namespace Talos::Thread {

// The system thread behind a started engine thread. Dropping the last reference closes it: a
// thread that is still running then goes on by itself.
class TaThreadHandle {
public:
    // Stands for the calling thread; valid only on it, and it cannot be waited for.
    TaThreadHandle() = default;
    explicit TaThreadHandle(std::thread thread) : thread_(std::move(thread)) {}
    TaThreadHandle(const TaThreadHandle&) = delete;
    TaThreadHandle& operator=(const TaThreadHandle&) = delete;
    ~TaThreadHandle();

    // Waits until the thread has ended; false when it cannot be waited for.
    bool WaitForEnd();

private:
    std::thread thread_;
};

using ThreadHandle = std::shared_ptr<TaThreadHandle>;

class ITalosThread {
public:
    // Engine exceptions raised while a thread object is torn down end the process.
    virtual ~ITalosThread() noexcept(false) = default;

    // The thread's body, run when there is no run callback.
    virtual void Run() = 0;
    // Raises TaInterruptedException when interrupted; while suspended, blocks until resumed,
    // stopped, interrupted or the suspend time-out elapses; raises again when interrupted
    // meanwhile. True while no stop is requested.
    virtual bool Checkpoint() = 0;
    // Requests the stop: wakes one wait for it and makes ShouldRun false until the next Start.
    virtual void RequestStop() = 0;
    // True while no stop has been requested.
    virtual bool ShouldRun() const = 0;
    // Waits at most `ms` milliseconds (0 polls) for a stop request or an interrupt: true when one
    // came. Raises TaInterruptedException when interrupted before or during the wait.
    virtual bool WaitStopEvent(std::uint32_t ms) = 0;
    // Waits at most `ms` milliseconds (0: no time-out) for a stop request or an interrupt: true
    // when the time-out elapsed. Raises TaInterruptedException when interrupted before or during.
    virtual bool WaitForStop(std::uint32_t ms) = 0;
    // Sets the interrupt flag, which the thread's next wait or checkpoint raises.
    virtual void Interrupt() = 0;
    virtual bool IsInterrupted() const = 0;
    // The interrupt flag, cleared when it was set.
    virtual bool TestAndClearInterrupt() = 0;
    // Waits on the thread's own wait set (TaWaitSet::Wait), raising TaInterruptedException when
    // interrupted before or after.
    virtual int Wait(std::uint32_t ms) = 0;
    // Notifies on the thread's own wait set.
    virtual void Notify(int threadId) = 0;
    virtual void NotifyAll() = 0;
    // Counts one suspension, effective at the thread's next checkpoint: 0 when it was not
    // suspended (the time-out in ms is taken, 0 meaning none), 1 when it already was.
    virtual int Suspend(std::uint32_t timeoutMs) = 0;
    // Counts one suspension off; the last one lets the thread go on. Nothing when not suspended.
    virtual void Resume() = 0;
    virtual bool IsSuspended() const = 0;
    virtual void ClearRunCallback() = 0;
    // Stores a copy of the callable that the thread runs in place of Run.
    virtual void SetRunCallback(std::function<void()> callback) = 0;
    virtual bool HasRunCallback() = 0;
    virtual void ClearListeners() = 0;
    // Adds a callable run when the body ends: its id, unique in the process, counting from 1.
    virtual int AddListener(std::function<void()> listener) = 0;
    // Removes the first listener with that id; nothing when there is none.
    virtual void RemoveListener(int id) = 0;
    // The system thread while started and not yet ended or joined; null otherwise.
    virtual ThreadHandle GetHandle() const = 0;
    // The engine thread id while started; 0 otherwise.
    virtual int GetThreadId() const = 0;
    virtual TaEvent& GetStopEvent() = 0;
    virtual TaCriticalSection& GetLock() = 0;
    virtual TaWaitSet& GetWaitSet() = 0;
    virtual void SetHandle(ThreadHandle handle) = 0;
    virtual void SetThreadId(int id) = 0;
    // Runs the run callback; std::bad_function_call when there is none.
    virtual void CallRunCallback() = 0;
    // Runs every listener in the order they were added, holding the thread's lock.
    virtual void NotifyListeners() = 0;
};

// A thread object. A class that overrides Run must stop and join in its own destructor: the
// destructor here joins too, but by then the derived part is gone.
class TaThread : public ITalosThread {
public:
    TaThread() = default;
    TaThread(const TaThread&) = delete;
    TaThread& operator=(const TaThread&) = delete;
    // Requests the stop and waits for the body to end.
    ~TaThread() override;

    void Run() override {}
    bool Checkpoint() override;
    void RequestStop() override { stopEvent_.Set(); }
    bool ShouldRun() const override { return !stopEvent_.IsSet(); }
    bool WaitStopEvent(std::uint32_t ms) override;
    bool WaitForStop(std::uint32_t ms) override;
    void Interrupt() override;
    bool IsInterrupted() const override { return interruptEvent_.IsSet(); }
    bool TestAndClearInterrupt() override;
    int Wait(std::uint32_t ms) override;
    void Notify(int threadId) override { waitSet_.Notify(threadId); }
    void NotifyAll() override { waitSet_.NotifyAll(); }
    int Suspend(std::uint32_t timeoutMs) override;
    void Resume() override;
    bool IsSuspended() const override { return suspendCount_ != 0; }
    void ClearRunCallback() override;
    void SetRunCallback(std::function<void()> callback) override;
    bool HasRunCallback() override;
    void ClearListeners() override;
    int AddListener(std::function<void()> listener) override;
    void RemoveListener(int id) override;
    ThreadHandle GetHandle() const override;
    int GetThreadId() const override { return threadId_; }
    TaEvent& GetStopEvent() override { return stopEvent_; }
    TaCriticalSection& GetLock() override { return lock_; }
    TaWaitSet& GetWaitSet() override { return waitSet_; }
    void SetHandle(ThreadHandle handle) override;
    void SetThreadId(int id) override { threadId_ = id; }
    void CallRunCallback() override;
    void NotifyListeners() override;

    // Starts the thread (TaThreadManager::Start): 0 started, 1 already running, -1 when the
    // system thread cannot be created.
    virtual int Start();
    // Requests the stop and waits for the end (TaThreadManager::Join): 0 joined or not running,
    // 1 the wait failed, -1 when called from the thread itself.
    virtual int StopAndJoin();

private:
    struct Listener {
        std::function<void()> callable;
        int id;
    };

    // Raises TaInterruptedException when the interrupt flag was set, clearing it.
    void RaiseWhenInterrupted();

    mutable std::mutex handleMutex_;  // taken alone, never while another lock is taken
    ThreadHandle handle_;
    std::atomic<int> threadId_{0};
    TaEvent stopEvent_;
    TaCriticalSection lock_;
    std::function<void()> runCallback_;
    std::vector<Listener> listeners_;
    TaWaitSet waitSet_;
    TaEvent interruptEvent_;
    std::atomic<int> suspendCount_{0};
    std::atomic<std::uint32_t> suspendTimeout_{0};
    TaEvent resumeEvent_;
};

}  // namespace Talos::Thread
