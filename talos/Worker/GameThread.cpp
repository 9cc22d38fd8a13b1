/*
 * Runs a stored function with its pointer on a system thread held through handle_. Start, Join,
 * IsRunning and Run share one mutex; Run copies the pair under it and makes the call unlocked, so
 * a long body does not block the owner's queries.
 */
#include "talos/Worker/GameThread.h"

#include "platform/SystemThread.h"

namespace Talos::Worker {

Thread::Thread() = default;

Thread::~Thread() {
    Join();
}

bool Thread::Start(StartFunction function, void* userData) {
    std::lock_guard lock(mutex_);
    function_ = function;
    userData_ = userData;
    if (handle_ != nullptr) {
        return false;
    }
    handle_ = platform::SystemThread::Start(kStackBytes, [this] { Run(); });
    return handle_ != nullptr;
}

void Thread::Join() {
    std::unique_ptr<platform::SystemThread> handle;
    {
        std::lock_guard lock(mutex_);
        // Emptying handle_ here is what lets a later Start succeed.
        handle = std::move(handle_);
    }
    // Destroying the handle waits for the end, outside the lock that the body reads its data under.
}

bool Thread::IsRunning() const {
    std::lock_guard lock(mutex_);
    return handle_ != nullptr && !handle_->HasEnded();
}

void Thread::Run() {
    StartFunction function;
    void* userData;
    {
        std::lock_guard lock(mutex_);
        function = function_;
        userData = userData_;
    }
    if (function != nullptr) {
        function(userData);
    }
}

}  // namespace Talos::Worker
