#pragma once
// The engine's recursive lock with its owner and entry count, and the scope guard over it.

#include <atomic>
#include <mutex>

namespace Talos::Thread {

class TaCriticalSection {
public:
    TaCriticalSection() = default;
    TaCriticalSection(const TaCriticalSection&) = delete;
    TaCriticalSection& operator=(const TaCriticalSection&) = delete;
    // Raises TaRuntimeException when the section is still entered.
    virtual ~TaCriticalSection() noexcept(false);

    // Blocks until the section is free or already owned by the caller, then counts one entry.
    void Enter();
    // Counts one entry when the section is free or already owned by the caller; false at once,
    // with nothing counted, when another thread holds it.
    bool TryEnter();
    // Counts one entry off; raises TaRuntimeException when the section is not entered at all.
    void Leave();
    // True when the calling thread owns the section.
    bool IsHeldByCurrentThread() const;

    int OwnerThreadId() const { return owner_; }
    int EntryCount() const { return count_; }

private:
    std::recursive_mutex mutex_;
    std::atomic<int> owner_{-1};
    std::atomic<int> count_{0};
};

class TaCriticalLock {
public:
    // Enters the section once.
    explicit TaCriticalLock(TaCriticalSection& section);
    TaCriticalLock(const TaCriticalLock&) = delete;
    TaCriticalLock& operator=(const TaCriticalLock&) = delete;
    // Leaves as often as this guard still holds the section.
    virtual ~TaCriticalLock() noexcept(false);

    // Leaves once (to wait without holding the section).
    void Unlock();
    // Enters once more.
    void Lock();

private:
    TaCriticalSection* section_;
    int held_;
};

}  // namespace Talos::Thread
