#pragma once
// The engine's event: an auto-reset signal (a wait that sees it consumes it; a Set with nobody
// waiting stays until a wait consumes it) with a remembered "set" flag that only Set and Reset
// change, so the flag tells whether Set has been called since the last Reset.

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace Talos::Thread {

class TaEvent {
public:
    // How long a wait may take in milliseconds; std::nullopt waits without time-out.
    using Timeout = std::optional<std::uint32_t>;

    TaEvent() = default;
    TaEvent(const TaEvent&) = delete;
    TaEvent& operator=(const TaEvent&) = delete;
    ~TaEvent() = default;

    // Signals the event (releasing one waiter) and sets the flag.
    void Set();
    // Withdraws a signal nobody has consumed and clears the flag.
    void Reset();
    // The flag: Set was called since the last Reset.
    bool IsSet() const { return flag_; }

    // Waits for the signal at most `ms` milliseconds, 0 meaning no time-out: 0 when signalled,
    // 1 on time-out. Never fails.
    int Wait(std::uint32_t ms);

    // Waits until one of the events is signalled and consumes that one signal (the first in the
    // list when several are): its index, or -1 when the time-out elapsed first.
    static int WaitForAny(std::initializer_list<TaEvent*> events, Timeout timeout);

private:
    struct Waiter;

    bool signalled_ = false;        // guarded by the events' common mutex
    std::vector<Waiter*> waiters_;  // likewise
    std::atomic<bool> flag_{false};
};

}  // namespace Talos::Thread
