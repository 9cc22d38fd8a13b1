/*
 * Turns the main window's events into two atomic flags: whether the device is active, and whether
 * it must let go of its keys. The hook only sets the flags; the device acts on a clearing request
 * later. The window pointer is not owned, so after linking it is compared with the current main
 * window before it is used.
 */
#include "talos/InputSystem/DeviceLink.h"

namespace Talos::InputSystem {

int TaDI8DeviceLink::OnMessage(Window::ITalosWindow&, const platform::WindowEvent& event) {
    switch (event.kind) {
        case platform::WindowEventKind::Activated:
        case platform::WindowEventKind::Restored:
            active_ = true;
            break;
        case platform::WindowEventKind::Deactivated:
            active_ = false;
            // Reactivation does not withdraw this request, so switching away and back between two
            // polls still clears the keys.
            clearRequested_ = true;
            break;
        default:
            break;
    }
    return 0;
}

bool TaDI8DeviceLink::Link(std::shared_ptr<platform::IInputDevices> input) {
    Window::TaWindowBase* window = Window::TaWindowBase::GetMainWindow();
    if (input == nullptr || window == nullptr || window->GetPlatformWindow() == nullptr) {
        return false;
    }
    input_ = std::move(input);
    window_ = window;
    window_->GetHookList().Add(this);
    clearRequested_ = false;
    active_ = true;
    return true;
}

void TaDI8DeviceLink::Unlink() {
    // A window object destroyed before the device is no longer the main window.
    if (window_ != nullptr && window_ == Window::TaWindowBase::GetMainWindow()) {
        window_->GetHookList().Remove(this);
    }
    window_ = nullptr;
    input_.reset();
    active_ = false;
    clearRequested_ = false;
}

platform::IWindow* TaDI8DeviceLink::EngineWindow() const {
    return window_ != nullptr && window_ == Window::TaWindowBase::GetMainWindow()
               ? window_->GetPlatformWindow()
               : nullptr;
}

}  // namespace Talos::InputSystem
