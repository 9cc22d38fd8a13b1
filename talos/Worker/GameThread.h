#pragma once
// The game's plain thread for background work (the worker pool, the media feeders): a start
// function with one pointer of user data, run on a thread with a small stack. It has none of the
// engine thread's stop requests, checkpoints or registry: its owner tells its body when to end
// and joins it.

#include <cstddef>
#include <memory>
#include <mutex>

namespace platform {
class SystemThread;
}

namespace Talos::Worker {

class Thread {
public:
    using StartFunction = void (*)(void* userData);
    static constexpr std::size_t kStackBytes = 65536;

    Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    // Waits for a started thread to end. A class that overrides Run joins in its own destructor.
    virtual ~Thread();

    // Stores the function and its data, then starts a thread with a 64 KB stack that runs Run.
    // False when this object's thread was started and not joined since (the stored function and
    // data are replaced all the same), or when the system refuses to create a thread.
    bool Start(StartFunction function, void* userData);
    // Waits for a started thread to end and forgets it, so that Start may run it again; nothing
    // when none was started. Never called from the thread itself.
    void Join();
    // True from a successful Start until the body has returned.
    bool IsRunning() const;

protected:
    // The thread's body: calls the start function (when there is one) with its data.
    virtual void Run();

private:
    mutable std::mutex mutex_;
    std::unique_ptr<platform::SystemThread> handle_;
    StartFunction function_ = nullptr;
    void* userData_ = nullptr;
};

}  // namespace Talos::Worker
