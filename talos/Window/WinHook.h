#pragma once
// Hooks that see a window's events before its default handling, in the order they were added;
// the first one that consumes an event ends its way through the list.

#include <vector>

#include "platform/Window.h"
#include "talos/Thread/CriticalSection.h"

namespace Talos::Window {

class ITalosWindow;

class ITalosWinHook {
public:
    virtual ~ITalosWinHook() noexcept(false) = default;
    // Sees an event of the window on its window thread; nonzero consumes it.
    virtual int OnMessage(ITalosWindow& window, const platform::WindowEvent& event) = 0;
};

class ITalosWinHookList {
public:
    // The engine's locks raise when torn down while held, so destructors here may raise.
    virtual ~ITalosWinHookList() noexcept(false) = default;
    // Appends the hook (not owned); it sees events after the hooks added before it.
    virtual void Add(ITalosWinHook* hook) = 0;
    // Removes every entry of the hook; nothing when it is not listed.
    virtual void Remove(ITalosWinHook* hook) = 0;
    virtual void Clear() = 0;
    // Passes the event to each hook in order: the first nonzero result, or 0 when none consumes it.
    virtual int Dispatch(ITalosWindow& window, const platform::WindowEvent& event) = 0;
};

// The list under one lock: a dispatch holds it while the hooks run, so Add and Remove from other
// threads wait for it. A hook does not add or remove hooks of its own list.
class TaWinHookList final : public ITalosWinHookList {
public:
    void Add(ITalosWinHook* hook) override;
    void Remove(ITalosWinHook* hook) override;
    void Clear() override;
    int Dispatch(ITalosWindow& window, const platform::WindowEvent& event) override;

private:
    Thread::TaCriticalSection lock_;
    std::vector<ITalosWinHook*> hooks_;
};

}  // namespace Talos::Window
