#include "talos/Thread/Event.h"

#include <algorithm>
#include <condition_variable>  // also brings std::chrono's clocks; <chrono> itself does not
                               // compile with the Shift-JIS execution character set
#include <mutex>

namespace Talos::Thread {
namespace {

// One mutex guards the signals and waiter lists of every event, so that a thread can wait for
// several events at once. It is held only for a few instructions at a time.
std::mutex& EventMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

struct TaEvent::Waiter {
    std::condition_variable wake;
};

void TaEvent::Set() {
    std::lock_guard lock(EventMutex());
    signalled_ = true;
    flag_ = true;
    for (Waiter* waiter : waiters_) {
        waiter->wake.notify_one();
    }
}

void TaEvent::Reset() {
    std::lock_guard lock(EventMutex());
    signalled_ = false;
    flag_ = false;
}

int TaEvent::Wait(std::uint32_t ms) {
    return WaitForAny({this}, ms == 0 ? Timeout() : Timeout(ms)) == 0 ? 0 : 1;
}

int TaEvent::WaitForAny(std::initializer_list<TaEvent*> events, Timeout timeout) {
    std::unique_lock lock(EventMutex());
    auto consume = [&]() -> int {
        int index = 0;
        for (TaEvent* event : events) {
            if (event->signalled_) {
                event->signalled_ = false;
                return index;
            }
            ++index;
        }
        return -1;
    };
    int which = consume();
    if (which >= 0 || timeout == 0U) {
        return which;
    }
    Waiter self;
    for (TaEvent* event : events) {
        event->waiters_.push_back(&self);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout.value_or(0));
    while ((which = consume()) < 0) {
        if (!timeout) {
            self.wake.wait(lock);
        } else if (self.wake.wait_until(lock, deadline) == std::cv_status::timeout) {
            which = consume();
            break;
        }
    }
    for (TaEvent* event : events) {
        auto& list = event->waiters_;
        list.erase(std::find(list.begin(), list.end(), &self));
    }
    return which;
}

}  // namespace Talos::Thread
