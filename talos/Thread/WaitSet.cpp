/*
 * Gives each waiter its own event. A wait queues its state, leaves the section, sleeps and removes
 * itself after entering again, while notifiers walk the queue under the same section.
 */
#include "talos/Thread/WaitSet.h"

#include "talos/Exception/Exception.h"
#include "talos/Thread/ThreadId.h"

namespace Talos::Thread {

void TaWaitSet::RequireMonitor() const {
    if (!section_.IsHeldByCurrentThread()) {
        throw Exception::TaIllegalMonitorStateException();
    }
}

int TaWaitSet::Wait(std::uint32_t ms) {
    RequireMonitor();
    auto state = std::make_shared<CWaitState>(CurrentThreadId());
    // Queued before the section is left, so a notifier that enters right afterwards already finds
    // this waiter.
    waiters_.push_back(state);
    section_.Leave();
    const int result = state->event.Wait(ms);
    section_.Enter();
    waiters_.remove(state);
    return result;
}

void TaWaitSet::Notify(int threadId) {
    RequireMonitor();
    for (const auto& waiter : waiters_) {
        if (threadId == -1 || waiter->threadId == threadId) {
            waiter->event.Set();
            return;
        }
    }
}

void TaWaitSet::NotifyAll() {
    RequireMonitor();
    for (const auto& waiter : waiters_) {
        waiter->event.Set();
    }
}

}  // namespace Talos::Thread
