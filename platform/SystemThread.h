#pragma once
// A system thread started with a stack of a chosen size, for threads that need little stack and
// come in numbers (the worker pool, the media feeders).

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

class SystemThread {
public:
    // Runs `body` on a new thread whose stack holds at least `stackBytes` (raised to the system's
    // minimum where that is larger); null when the system refuses to create the thread.
    static std::unique_ptr<SystemThread> Start(std::size_t stackBytes, std::function<void()> body);

    SystemThread(const SystemThread&) = delete;
    SystemThread& operator=(const SystemThread&) = delete;
    // Waits for the thread to end.
    ~SystemThread();

    // True once the body has returned.
    bool HasEnded() const { return ended_.load(std::memory_order_acquire); }

private:
    struct Native;
    SystemThread();
    static void* Entry(void* self);

    std::unique_ptr<Native> native_;
    std::function<void()> body_;
    std::atomic<bool> ended_{false};
};

}  // namespace platform
