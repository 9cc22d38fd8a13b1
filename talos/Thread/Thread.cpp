/*
 * Lets other threads steer a running body through events: stop, interrupt and resume requests set
 * one, and the body notices them when it waits or passes its checkpoint. A set event carries a
 * signal, which one wait consumes, and a flag, which stays until Reset, so a stop still shows
 * after a wait has used up its signal. Callback, listeners and suspend count change under the
 * thread's own lock; starting and joining go through the thread manager.
 */
#include "talos/Thread/Thread.h"

#include <algorithm>
#include <system_error>

#include "talos/Exception/Exception.h"
#include "talos/System/Singleton.h"
#include "talos/Thread/ThreadManager.h"

namespace Talos::Thread {
namespace {

std::atomic<int> lastListenerId{0};

TaEvent::Timeout NoneWhenZero(std::uint32_t ms) {
    return ms == 0 ? TaEvent::Timeout() : TaEvent::Timeout(ms);
}

}  // namespace

TaThreadHandle::~TaThreadHandle() {
    // Destroying a std::thread that is still joinable calls std::terminate, so one that was not
    // joined is detached first.
    if (thread_.joinable()) {
        thread_.detach();
    }
}

bool TaThreadHandle::WaitForEnd() {
    if (!thread_.joinable()) {
        return false;
    }
    try {
        thread_.join();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

TaThread::~TaThread() {
    // Without a thread manager nothing can have started this thread.
    if (System::singleton<TaThreadManager>::PeekInstance() != nullptr) {
        TaThreadManager::Join(*this);
    } else {
        RequestStop();
    }
}

void TaThread::RaiseWhenInterrupted() {
    if (TestAndClearInterrupt()) {
        throw Exception::TaInterruptedException();
    }
}

bool TaThread::Checkpoint() {
    RaiseWhenInterrupted();
    if (IsSuspended()) {
        // Waits once and does not look at the suspend count again: when the time-out elapses the
        // body goes on, still counted as suspended, and the next checkpoint waits anew.
        TaEvent::WaitForAny({&stopEvent_, &interruptEvent_, &resumeEvent_}, NoneWhenZero(suspendTimeout_));
    }
    {
        TaCriticalLock lock(lock_);
        resumeEvent_.Reset();
    }
    RaiseWhenInterrupted();
    return ShouldRun();
}

bool TaThread::WaitStopEvent(std::uint32_t ms) {
    RaiseWhenInterrupted();
    // Here 0 stays a time-out of 0 and only polls, while WaitForStop turns it into no time-out.
    const int woken = TaEvent::WaitForAny({&stopEvent_, &interruptEvent_}, ms);
    RaiseWhenInterrupted();
    return woken >= 0;
}

bool TaThread::WaitForStop(std::uint32_t ms) {
    RaiseWhenInterrupted();
    const int woken = TaEvent::WaitForAny({&stopEvent_, &interruptEvent_}, NoneWhenZero(ms));
    RaiseWhenInterrupted();
    return woken < 0;
}

void TaThread::Interrupt() {
    TaCriticalLock lock(lock_);
    interruptEvent_.Set();
}

bool TaThread::TestAndClearInterrupt() {
    // Test and reset share this lock with Interrupt, so no interrupt can arrive between them and
    // be wiped unreported.
    TaCriticalLock lock(lock_);
    const bool interrupted = interruptEvent_.IsSet();
    if (interrupted) {
        interruptEvent_.Reset();
    }
    return interrupted;
}

int TaThread::Wait(std::uint32_t ms) {
    RaiseWhenInterrupted();
    const int result = waitSet_.Wait(ms);
    RaiseWhenInterrupted();
    return result;
}

int TaThread::Suspend(std::uint32_t timeoutMs) {
    TaCriticalLock lock(lock_);
    // The first time-out stays: Suspend(100) then Suspend(500) leaves a count of 2 and 100 ms, and
    // two Resume calls are needed.
    if (suspendCount_ != 0) {
        ++suspendCount_;
        return 1;
    }
    suspendCount_ = 1;
    suspendTimeout_ = timeoutMs;
    resumeEvent_.Reset();
    return 0;
}

void TaThread::Resume() {
    TaCriticalLock lock(lock_);
    if (suspendCount_ != 0 && --suspendCount_ == 0) {
        resumeEvent_.Set();
    }
}

void TaThread::ClearRunCallback() {
    TaCriticalLock lock(lock_);
    runCallback_ = nullptr;
}

void TaThread::SetRunCallback(std::function<void()> callback) {
    TaCriticalLock lock(lock_);
    runCallback_ = std::move(callback);
}

bool TaThread::HasRunCallback() {
    TaCriticalLock lock(lock_);
    return static_cast<bool>(runCallback_);
}

void TaThread::CallRunCallback() {
    std::function<void()> callback;
    {
        TaCriticalLock lock(lock_);
        callback = runCallback_;  // a copy, so the callback may replace itself while it runs
    }
    // Runs with the lock released, so a long callback does not block Suspend, Resume or Interrupt
    // from other threads.
    callback();
}

void TaThread::ClearListeners() {
    TaCriticalLock lock(lock_);
    listeners_.clear();
}

int TaThread::AddListener(std::function<void()> listener) {
    TaCriticalLock lock(lock_);
    const int id = ++lastListenerId;
    listeners_.push_back({std::move(listener), id});
    return id;
}

void TaThread::RemoveListener(int id) {
    TaCriticalLock lock(lock_);
    const auto found =
        std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (found != listeners_.end()) {
        listeners_.erase(found);
    }
}

void TaThread::NotifyListeners() {
    TaCriticalLock lock(lock_);
    // The lock is recursive, so a listener may add or remove listeners on this thread; the copy
    // keeps the loop valid and such changes count from the next call.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        listener.callable();
    }
}

ThreadHandle TaThread::GetHandle() const {
    std::lock_guard guard(handleMutex_);
    return handle_;
}

void TaThread::SetHandle(ThreadHandle handle) {
    std::lock_guard guard(handleMutex_);
    handle_ = std::move(handle);
}

int TaThread::Start() {
    return TaThreadManager::Start(*this);
}

int TaThread::StopAndJoin() {
    return TaThreadManager::Join(*this);
}

}  // namespace Talos::Thread
