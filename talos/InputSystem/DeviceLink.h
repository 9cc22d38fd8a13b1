#pragma once
// What the devices on the machine's input share: their hook in the engine window's hook list,
// through which their activation follows the application's, and the input they read. The engine
// window is the process's main window.

#include <atomic>
#include <memory>

#include "platform/Input.h"
#include "talos/InputSystem/InputDevice.h"
#include "talos/Window/WindowBase.h"

namespace Talos::InputSystem {

class TaDI8DeviceLink : public Window::ITalosWinHook {
public:
    // Window thread: activation and restoring activate the device; deactivation makes it inactive
    // and lets go of every key. Never consumes the event.
    int OnMessage(Window::ITalosWindow& window, const platform::WindowEvent& event) final;
    // Active while the application is: from a successful set-up until the window deactivates.
    bool IsActive() const { return active_; }
    // The state the input system keeps the device in (eDeviceState); in use reads as inactive
    // while the device is.
    int DeviceState() const { return state_ == kDeviceInUse && !active_ ? kDeviceInactive : state_; }
    void SetDeviceState(int state) { state_ = state; }

protected:
    // Joins the engine window's hooks and activates the device; false when there is no input or
    // the engine window has no window yet.
    bool Link(std::shared_ptr<platform::IInputDevices> input);
    // Leaves the hooks of a window that still exists, forgets the input and deactivates.
    void Unlink();
    // The linked input; null when not linked.
    platform::IInputDevices* Input() const { return input_.get(); }
    // The engine window's window; null when not linked or the window is gone.
    platform::IWindow* EngineWindow() const;
    // Game thread: true once after a deactivation, when the device must let go of its keys; the
    // hook only asks for it, so that the buffers stay the game thread's.
    bool TakeClearRequest() { return clearRequested_.exchange(false); }

private:
    std::shared_ptr<platform::IInputDevices> input_;
    Window::TaWindowBase* window_ = nullptr;
    std::atomic<bool> active_{false};
    std::atomic<bool> clearRequested_{false};
    int state_ = kDeviceReleased;  // until the input system hands the device out
};

}  // namespace Talos::InputSystem
