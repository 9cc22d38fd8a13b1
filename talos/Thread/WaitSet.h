#pragma once
// A monitor with wait, notify and notify-all, in the manner of a Java object's monitor: callers
// hold its section exactly once around all three.

#include <cstdint>
#include <list>
#include <memory>

#include "talos/Thread/CriticalSection.h"
#include "talos/Thread/Event.h"

namespace Talos::Thread {

// One waiter of a wait set: its thread id and the event that wakes it.
struct CWaitState {
    explicit CWaitState(int threadId) : threadId(threadId) {}
    int threadId;
    TaEvent event;
};

class TaWaitSet {
public:
    TaWaitSet() = default;
    TaWaitSet(const TaWaitSet&) = delete;
    TaWaitSet& operator=(const TaWaitSet&) = delete;

    // The monitor's section.
    TaCriticalSection& GetSection() { return section_; }

    // Leaves the section once, waits to be notified at most `ms` milliseconds (0: no time-out),
    // enters again: 0 when notified, 1 on time-out. Raises TaIllegalMonitorStateException when
    // the caller does not hold the section; one held more than once stays held while it waits.
    int Wait(std::uint32_t ms);
    // Wakes the earliest waiter of the thread with that id, or the earliest waiter at all for
    // -1; nothing when there is none. A waiter notified twice before it wakes wakes once. Raises
    // TaIllegalMonitorStateException when the caller does not hold the section.
    void Notify(int threadId);
    // Wakes every waiter. Raises TaIllegalMonitorStateException when the caller does not hold the
    // section.
    void NotifyAll();

private:
    void RequireMonitor() const;

    TaCriticalSection section_;
    std::list<std::shared_ptr<CWaitState>> waiters_;  // in arrival order
};

}  // namespace Talos::Thread
