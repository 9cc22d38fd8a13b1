/*
 * Opens the machine's input once, hands out devices by kind and index, and refreshes them each
 * frame. GetInstance has to run before CreateDevice, because keyboard and mouse are set up on the
 * input it opens. CreateDevice also joins the feed hook to the engine window, whose events then
 * reach that input, and UpdateDevices polls it before the devices take their state. The list keeps
 * its devices until destruction, so a pointer handed out stays valid after ReleaseDevice.
 */
#include "talos/InputSystem/InputSystem.h"

#include "talos/InputSystem/GamePadManager.h"

namespace Talos::InputSystem {

TaInputSystem* TaInputSystem::GetInstance() {
    TaInputSystem* system = System::singleton<TaInputSystem>::GetInstance();
    // Once input_ is set, later calls return here, so the controllers are not listed a second time
    // even if their set-up failed.
    if (system->input_ != nullptr) {
        return system;
    }
    system->input_ = platform::OpenInputDevices();
    if (!System::singleton<TaDI8GamePadManager>::GetInstance()->Enumerate(system->input_)) {
        return nullptr;
    }
    return system;
}

TaInputSystem::~TaInputSystem() noexcept(false) {
    // The remembered window is used only while it is still the main one; otherwise its hook list
    // is not touched.
    if (feedWindow_ != nullptr && feedWindow_ == Window::TaWindowBase::GetMainWindow()) {
        feedWindow_->GetHookList().Remove(&feed_);
    }
    devices_.clear();
    input_.reset();
}

int TaInputSystem::FeedHook::OnMessage(Window::ITalosWindow&, const platform::WindowEvent& event) {
    // input_ needs no null test here, since LinkFeed adds the hook only once the input is open.
    system_.input_->OnWindowEvent(event);
    return 0;
}

void TaInputSystem::LinkFeed() {
    Window::TaWindowBase* window = Window::TaWindowBase::GetMainWindow();
    // Does nothing once joined. Without a platform window yet, feedWindow_ stays null and the next
    // CreateDevice that has to make a device tries again.
    if (feedWindow_ != nullptr || input_ == nullptr || window == nullptr ||
        window->GetPlatformWindow() == nullptr) {
        return;
    }
    feedWindow_ = window;
    feedWindow_->GetHookList().Add(&feed_);
}

ITalosInputDevice* TaInputSystem::Find(int kind, int index) const {
    for (const std::shared_ptr<ITalosInputDevice>& device : devices_) {
        if (device->GetKind() == kind && device->GetIndex() == index) {
            return device.get();
        }
    }
    return nullptr;
}

std::shared_ptr<ITalosInputDevice> TaInputSystem::MakeDevice(int kind, int index) {
    switch (kind) {
        case kDeviceKeyboard: {
            auto keyboard = std::make_shared<TaDI8KeyboardDevice>();
            return keyboard->Setup(input_) ? keyboard : nullptr;
        }
        case kDeviceMouse: {
            auto mouse = std::make_shared<TaDI8MouseDevice>();
            return mouse->Setup(input_) ? mouse : nullptr;
        }
        case kDeviceGamePad:
            return System::singleton<TaDI8GamePadManager>::GetInstance()->GetPad(index);
        default:
            return nullptr;
    }
}

ITalosInputDevice* TaInputSystem::CreateDevice(int kind, int index) {
    ITalosInputDevice* device = Find(kind, index);
    if (device == nullptr) {
        LinkFeed();
        std::shared_ptr<ITalosInputDevice> made = MakeDevice(kind, index);
        if (made == nullptr) {
            return nullptr;
        }
        devices_.push_back(made);
        device = made.get();
    }
    // Also reached for a listed device, so one that was released comes back as the same object.
    device->SetState(kDeviceInUse);
    return device;
}

void TaInputSystem::ReleaseDevice(ITalosInputDevice* device) {
    if (device != nullptr) {
        device->SetState(kDeviceReleased);
    }
}

TaKeyboardDevice* TaInputSystem::GetKeyboard() const {
    return static_cast<TaKeyboardDevice*>(Find(kDeviceKeyboard, 0));
}

TaMouseDevice* TaInputSystem::GetMouse() const {
    return static_cast<TaMouseDevice*>(Find(kDeviceMouse, 0));
}

TaGamePadDevice* TaInputSystem::GetGamePad(int index) const {
    return static_cast<TaGamePadDevice*>(Find(kDeviceGamePad, index));
}

int TaInputSystem::GetGamePadCount() const {
    const TaDI8GamePadManager* pads = System::singleton<TaDI8GamePadManager>::PeekInstance();
    return pads != nullptr ? pads->GetCount() : 0;
}

void TaInputSystem::UpdateDevices() {
    if (input_ == nullptr) {
        return;
    }
    // One poll comes before all updates, so the devices read the same frame. Released devices are
    // skipped and keep their last state.
    input_->Poll();
    for (const std::shared_ptr<ITalosInputDevice>& device : devices_) {
        const int state = device->GetState();
        if (state == kDeviceInUse || state == kDeviceInactive) {
            device->Update();
        }
    }
}

}  // namespace Talos::InputSystem
