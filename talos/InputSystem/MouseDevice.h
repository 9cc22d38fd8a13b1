#pragma once
// The mouse: movement and wheel since the previous poll, eight buttons (codes 0 ... 7: left, right,
// middle, the two side buttons, then any others) and the cursor in the engine window's client
// pixels.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/Input.h"
#include "talos/InputSystem/DeviceLink.h"
#include "talos/InputSystem/InputDevice.h"

namespace Talos::InputSystem {

class TaMouseDevice : public ITalosInputDevice, public ITalosKeyBase {
public:
    int GetKind() const override { return kDeviceMouse; }
    int GetIndex() const override { return 0; }
    virtual std::int32_t GetDeltaX() = 0;
    virtual std::int32_t GetDeltaY() = 0;
    // Wheel notches, positive away from the user.
    virtual std::int32_t GetDeltaWheel() = 0;
    virtual void GetDeltas(std::int32_t& x, std::int32_t& y, std::int32_t& wheel) = 0;
    virtual void GetDeltaXY(std::int32_t& x, std::int32_t& y) = 0;
    virtual int GetCursorX() = 0;
    virtual int GetCursorY() = 0;
    virtual void GetCursor(int& x, int& y) = 0;
    // Moves the cursor to the client point (x, y) of the engine window and keeps it as the cursor.
    virtual void SetCursor(int x, int y) = 0;
    virtual void Shutdown() = 0;
    virtual bool IsActive() const = 0;
};

class TaDI8MouseDevice final : public TaMouseDevice, public TaDI8DeviceLink {
public:
    TaDI8MouseDevice() = default;
    ~TaDI8MouseDevice() override { Shutdown(); }

    int GetState() const override { return DeviceState(); }
    void SetState(int state) override { SetDeviceState(state); }
    // While active: the previous poll becomes the previous buffer, the input's last poll the
    // current one and its cursor the cursor. Inactive: nothing.
    void Update() override;

    // Zeroes both buffers.
    void Clear() override;
    void ClearKey(int code) override;
    bool IsDown(int code) override;
    bool IsPressed(int code) override;
    bool IsReleased(int code) override;
    int GetKeyCount() override { return buttonCount_; }

    std::int32_t GetDeltaX() override { return Current().dx; }
    std::int32_t GetDeltaY() override { return Current().dy; }
    std::int32_t GetDeltaWheel() override { return Current().wheel; }
    void GetDeltas(std::int32_t& x, std::int32_t& y, std::int32_t& wheel) override;
    void GetDeltaXY(std::int32_t& x, std::int32_t& y) override;
    int GetCursorX() override { return cursorX_; }
    int GetCursorY() override { return cursorY_; }
    void GetCursor(int& x, int& y) override;
    void SetCursor(int x, int y) override;
    // Leaves the input and the window; nothing moves and every button reads up.
    void Shutdown() override;
    bool IsActive() const override { return TaDI8DeviceLink::IsActive(); }

    // Joins the machine's input and the engine window (leaving any earlier set-up first); false
    // when there is no input or the engine window has no window yet.
    bool Setup(std::shared_ptr<platform::IInputDevices> input);

private:
    struct Buffer {
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        std::int32_t wheel = 0;
        std::array<std::uint8_t, platform::kMouseButtonCount> buttons{};
    };

    // The buffers, once any deactivation asked of them is done.
    Buffer& Current();
    Buffer& Previous();
    // The state byte of a button in the buffer; null for a code the mouse does not have.
    std::uint8_t* Button(Buffer& buffer, int code) const;

    std::array<Buffer, 2> buffers_{};
    int current_ = 0;
    int buttonCount_ = 0;
    int cursorX_ = 0;
    int cursorY_ = 0;
};

}  // namespace Talos::InputSystem
