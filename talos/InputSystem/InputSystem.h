#pragma once
// The input system: the machine's input (platform/Input.h) and the devices it has handed out. The
// devices are created on the window thread at start-up, polled once per frame on the game thread
// and kept until the system is destroyed; a released device stays listed.

#include <memory>
#include <vector>

#include "platform/Input.h"
#include "talos/InputSystem/GamePadDevice.h"
#include "talos/InputSystem/InputDevice.h"
#include "talos/InputSystem/KeyboardDevice.h"
#include "talos/InputSystem/MouseDevice.h"
#include "talos/System/Singleton.h"
#include "talos/Window/WinHook.h"

namespace Talos::InputSystem {

class TaInputSystem {
public:
    // The system, created on first use. Its first use opens the machine's input (on the calling
    // thread: the window thread, where the pads are started) and sets its controllers up; null
    // when a controller cannot be set up, and from then on the system without its pads set up.
    static TaInputSystem* GetInstance();

    // The device of that kind (eDeviceKind) and index, handed out (in use): the one listed
    // already, else a new keyboard or mouse set up on the engine window, or pad `index` (a
    // controller or a placeholder). Null for another kind, or when the device cannot be set up.
    virtual ITalosInputDevice* CreateDevice(int kind, int index);
    // Marks the device released; placeholders stay as they are. It stays listed.
    virtual void ReleaseDevice(ITalosInputDevice* device);
    // Leaves the engine window, then drops the devices and the machine's input.
    virtual ~TaInputSystem() noexcept(false);

    // The devices handed out so far (in use or released); null when there is none.
    TaKeyboardDevice* GetKeyboard() const;
    TaMouseDevice* GetMouse() const;
    TaGamePadDevice* GetGamePad(int index) const;
    // The number of controllers found.
    int GetGamePadCount() const;
    // Game thread, once per frame: polls the machine's input, then updates every device in use.
    void UpdateDevices();
    // The machine's input, where recorded input is fed in; null before the first GetInstance.
    platform::IInputDevices* GetInputDevices() const { return input_.get(); }

private:
    friend class System::singleton<TaInputSystem>;
    TaInputSystem() = default;
    TaInputSystem(const TaInputSystem&) = delete;
    TaInputSystem& operator=(const TaInputSystem&) = delete;

    // Passes every event of the engine window to the machine's input.
    class FeedHook final : public Window::ITalosWinHook {
    public:
        explicit FeedHook(TaInputSystem& system) : system_(system) {}
        int OnMessage(Window::ITalosWindow& window, const platform::WindowEvent& event) override;

    private:
        TaInputSystem& system_;
    };

    ITalosInputDevice* Find(int kind, int index) const;
    std::shared_ptr<ITalosInputDevice> MakeDevice(int kind, int index);
    // Joins the feed to the engine window once it has a window.
    void LinkFeed();

    std::shared_ptr<platform::IInputDevices> input_;
    std::vector<std::shared_ptr<ITalosInputDevice>> devices_;
    FeedHook feed_{*this};
    Window::TaWindowBase* feedWindow_ = nullptr;
};

}  // namespace Talos::InputSystem
