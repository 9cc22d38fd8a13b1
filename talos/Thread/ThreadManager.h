#pragma once
// The registry of the main thread and every running engine thread: starts threads, joins them,
// stops them all at shutdown and lets the process manager wait until only the main thread is
// left. One per process, reached through singleton<TaThreadManager>; the thread that creates it
// is the main thread.

#include <atomic>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "talos/Thread/Event.h"
#include "talos/Thread/Thread.h"
#include "talos/Thread/WaitSet.h"

namespace Talos::Thread {

// A registered thread.
struct TaThreadData {
    explicit TaThreadData(ITalosThread* thread) : thread(thread) {}
    ITalosThread* thread;
    std::shared_ptr<ITalosThread> owner;  // only the main thread's record owns its thread
    std::atomic<bool> running{true};
};

class TaThreadManager {
public:
    // Registers the calling thread as the main thread.
    TaThreadManager();
    TaThreadManager(const TaThreadManager&) = delete;
    TaThreadManager& operator=(const TaThreadManager&) = delete;
    // Raises TaRuntimeException when threads are still registered (endMainThread was not called).
    ~TaThreadManager() noexcept(false);

    // Runs the thread's body on a new system thread and waits until it has begun: 0 started,
    // 1 already running (nothing created), -1 when the system thread cannot be created.
    static int Start(ITalosThread& thread);
    // Requests the thread's stop and waits for its end without holding the manager lock, also for
    // the last steps of a system thread whose body ended by itself: 0 joined or not running, 1 the
    // wait failed, -1 when called from that thread itself.
    static int Join(ITalosThread& thread);
    // Requests the stop of every registered thread.
    static void RequestStopAll();
    // Requests every stop and waits until only the main thread (and the caller) is left: true;
    // false at once when it has run before, as it works once until endMainThread.
    static bool StopAllThreads();
    // Waits, sending no stop request, until only the main thread (and the caller) is left.
    static void WaitUntilOnlyMainThread();
    // Stops what is left and waits for it and for every system thread that ended by itself, runs
    // and clears the main thread's listeners and empties the registry; afterwards the manager
    // starts, waits for and stops threads anew.
    static void endMainThread();

private:
    static TaThreadManager& Instance();
    static void RunThread(TaThreadManager* manager, std::shared_ptr<TaThreadData> record);

    bool OnlyMainThreadLeft() const;
    void StopOthersAndWait();
    void Unregister(const std::shared_ptr<TaThreadData>& record);
    // Takes out the system threads that ended by themselves for that thread object (null: for all).
    std::vector<ThreadHandle> TakeEnded(const ITalosThread* thread);
    // Waits for them under the manager lock, which they no longer take.
    void WaitForEnded(const ITalosThread* thread);

    TaWaitSet waitSet_;  // its section is the manager lock
    std::list<std::shared_ptr<TaThreadData>> registry_;
    // The system threads whose bodies ended by themselves, kept until they are waited for: each
    // still runs its last steps after unregistering (its thread-local and the libraries' per-thread
    // clean-up), which must not meet the process's exit.
    std::list<std::pair<const ITalosThread*, ThreadHandle>> ended_;
    TaEvent started_;
    std::shared_ptr<TaThread> mainThread_;
    int mainThreadId_;
    std::atomic<bool> stopping_{false};
};

}  // namespace Talos::Thread
