#pragma once
// What every input device offers: its kind, the state the input system keeps it in, its index and
// the poll; and what every device with keys or buttons offers, the keyboard, the mouse, the pads and
// the virtual keys alike. A key or button counts as down when the high bit (0x80) of its state byte
// is set; each device keeps the current and the previous poll, so that a press or a release in this
// frame can be told.

namespace Talos::InputSystem {

enum eDeviceKind {
    kDeviceKeyboard = 1,
    kDeviceMouse = 2,
    kDeviceGamePad = 3,
};

enum eDeviceState {
    kDeviceInUse = 1,
    kDeviceReleased = 2,  // released by its owner (and the placeholder pads, always)
    kDeviceInactive = 3,  // in use while the application is in the background
};

inline constexpr unsigned char kKeyDownBit = 0x80;

class ITalosInputDevice {
public:
    // The engine's locks may raise when torn down while held, and so may the window hooks that
    // the system devices are.
    virtual ~ITalosInputDevice() noexcept(false) = default;
    virtual int GetKind() const = 0;
    virtual int GetState() const = 0;
    virtual int GetIndex() const = 0;
    // Game thread: takes this frame's state from the input's last poll.
    virtual void Update() = 0;
    // Set by the input system as it hands the device out or takes it back.
    virtual void SetState(int state) = 0;
};

class ITalosKeyBase {
public:
    virtual ~ITalosKeyBase() noexcept(false) = default;
    // Every key up.
    virtual void Clear() = 0;
    // That key up in the current poll; nothing for a code the device does not have.
    virtual void ClearKey(int code) = 0;
    // Queries of the current poll; false for a code the device does not have.
    virtual bool IsDown(int code) = 0;
    // Down now and up in the previous poll.
    virtual bool IsPressed(int code) = 0;
    // Up now and down in the previous poll.
    virtual bool IsReleased(int code) = 0;
    virtual int GetKeyCount() = 0;
};

inline bool IsDownByte(unsigned char state) {
    return (state & kKeyDownBit) != 0;
}

}  // namespace Talos::InputSystem
