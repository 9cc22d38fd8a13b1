/*
 * Keeps and runs the hooks under one lock, so another thread's Remove returns only after a running
 * dispatch has finished with the hook.
 */
#include "talos/Window/WinHook.h"

#include <algorithm>

namespace Talos::Window {

void TaWinHookList::Add(ITalosWinHook* hook) {
    Thread::TaCriticalLock lock(lock_);
    // Duplicates are kept: a hook added twice sees an event twice unless the event is consumed
    // first.
    hooks_.push_back(hook);
}

void TaWinHookList::Remove(ITalosWinHook* hook) {
    Thread::TaCriticalLock lock(lock_);
    std::erase(hooks_, hook);
}

void TaWinHookList::Clear() {
    Thread::TaCriticalLock lock(lock_);
    hooks_.clear();
}

int TaWinHookList::Dispatch(ITalosWindow& window, const platform::WindowEvent& event) {
    Thread::TaCriticalLock lock(lock_);
    for (ITalosWinHook* hook : hooks_) {
        if (const int result = hook->OnMessage(window, event); result != 0) {
            return result;
        }
    }
    return 0;
}

}  // namespace Talos::Window
