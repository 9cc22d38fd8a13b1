#pragma once
// The keyboard. Its key codes are the engine's 0 ... 143, each standing for the scan code that
// platform/KeyCodes.h gives it (code 85 is F12, 120 the up arrow, 122 left, 123 right, 125 down);
// its state is one byte per scan code.

#include <array>
#include <memory>

#include "platform/Input.h"
#include "talos/InputSystem/DeviceLink.h"
#include "talos/InputSystem/InputDevice.h"

namespace Talos::InputSystem {

class TaKeyboardDevice : public ITalosInputDevice, public ITalosKeyBase {
public:
    int GetKind() const override { return kDeviceKeyboard; }
    int GetIndex() const override { return 0; }
    int GetKeyCount() override { return platform::kKeyCodeCount; }
    // How many times the key went down between the last two polls: 2 for two taps that both fell
    // between them, which IsPressed reads as one press. 0 for a code the keyboard does not have.
    virtual int GetPressCount(int code) = 0;
};

class TaDI8KeyboardDevice final : public TaKeyboardDevice, public TaDI8DeviceLink {
public:
    TaDI8KeyboardDevice() = default;
    ~TaDI8KeyboardDevice() override { Shutdown(); }

    int GetState() const override { return DeviceState(); }
    void SetState(int state) override { SetDeviceState(state); }
    // While active: the previous poll becomes the previous buffer and the input's last poll the
    // current one. Inactive: nothing.
    void Update() override;

    // Zeroes the current buffer.
    void Clear() override;
    void ClearKey(int code) override;
    bool IsDown(int code) override;
    bool IsPressed(int code) override;
    bool IsReleased(int code) override;
    int GetPressCount(int code) override;

    // The current buffer: one byte per scan code.
    const platform::KeyboardState& GetCurrentState();

    // Joins the machine's input and the engine window (leaving any earlier set-up first); false
    // when there is no input or the engine window has no window yet.
    bool Setup(std::shared_ptr<platform::IInputDevices> input);
    // Leaves the input and the window; every key reads up.
    void Shutdown();

private:
    // The buffers, once any deactivation asked of them is done.
    platform::KeyboardState& Current();
    platform::KeyboardState& Previous();

    std::array<platform::KeyboardState, 2> buffers_{};
    platform::KeyPressCounts presses_{};  // of the last poll taken
    int current_ = 0;
};

}  // namespace Talos::InputSystem
