#pragma once
// The holder through which every engine and game singleton is created and destroyed. Creation tests
// the pointer twice, the second time under the type's own lock while the engine runs; an instance
// still alive at process exit is destroyed by its holder, in reverse order of the holders' creation.

#include <atomic>

#include "talos/System/EngineState.h"
#include "talos/Thread/CriticalSection.h"

namespace Talos::System {

template <typename T>
class singleton {
public:
    // Creates the instance when it is missing.
    static void CreateInstance() {
        if (instance_.load(std::memory_order_acquire) != nullptr) {
            return;
        }
        Section();  // built before the holder, so it outlives the holder at exit
        Holder();
        if (!IsEngineRunning()) {
            instance_.store(new T(), std::memory_order_release);
            return;
        }
        Thread::TaCriticalLock lock(Section());
        if (instance_.load(std::memory_order_relaxed) == nullptr) {
            instance_.store(new T(), std::memory_order_release);
        }
    }

    // The instance, created on first use.
    static T* GetInstance() {
        T* instance = instance_.load(std::memory_order_acquire);
        if (instance == nullptr) {
            CreateInstance();
            instance = instance_.load(std::memory_order_acquire);
        }
        return instance;
    }

    // The instance, or null when it was never created or has been destroyed.
    static T* PeekInstance() { return instance_.load(std::memory_order_acquire); }

    // Deletes the instance and clears the pointer; nothing when there is none.
    static void Destroy() {
        if (instance_.load(std::memory_order_acquire) == nullptr) {
            return;
        }
        if (!IsEngineRunning()) {
            delete instance_.exchange(nullptr);
            return;
        }
        Thread::TaCriticalLock lock(Section());
        delete instance_.exchange(nullptr);
    }

private:
    struct ExitHolder {
        ~ExitHolder() { Destroy(); }
    };

    static ExitHolder& Holder() {
        static ExitHolder holder;
        return holder;
    }

    static Thread::TaCriticalSection& Section() {
        static Thread::TaCriticalSection section;
        return section;
    }

    inline static std::atomic<T*> instance_{nullptr};
};

}  // namespace Talos::System
