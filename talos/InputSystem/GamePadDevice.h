#pragma once
// Game pads: the controllers on the machine's input and the placeholder that stands in for a pad
// index no controller has. Button codes 0 ... 127 are the controller's buttons; codes from 128
// (GetExtraButtonBase) on are extra buttons that the pad's binds press. Axis values run from -1.0
// to 1.0 with a dead zone of -8192 ... 8192 around the rest position.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Input.h"
#include "talos/InputSystem/DeviceLink.h"
#include "talos/InputSystem/GamePadKeyBind.h"
#include "talos/InputSystem/InputDevice.h"

namespace Talos::InputSystem {

class TaGamePadDevice : public ITalosInputDevice, public ITalosKeyBase {
public:
    int GetKind() const override { return kDeviceGamePad; }
    virtual bool IsPlaceholder() const = 0;
    virtual int GetAxisCount() const = 0;
    // The axes of the current poll: X, Y, Z and the rotations about them.
    virtual float GetX() = 0;
    virtual float GetY() = 0;
    virtual float GetZ() = 0;
    virtual float GetRx() = 0;
    virtual float GetRy() = 0;
    virtual float GetRz() = 0;
    // The first hat in hundredths of a degree clockwise from north; -1 when centred.
    virtual int GetPov() = 0;
    virtual void ClearBinds() = 0;
    // Adds the bind when the pad has its button; otherwise nothing.
    virtual void AddBind(std::shared_ptr<ITalosGamePadKeyBind> bind) = 0;
    // Removes the entry that holds this bind; nothing when none does.
    virtual void RemoveBind(const std::shared_ptr<ITalosGamePadKeyBind>& bind) = 0;
};

// The axis value of a raw axis reading: 0.0 inside -8192 ... 8192, beyond it scaled so that -32768
// reads -1.0 and 32767 reads 1.0.
float AxisValueOf(std::int32_t raw);

class TaDI8GamePadDevice final : public TaGamePadDevice, public TaDI8DeviceLink {
public:
    static constexpr int kExtraButtonBase = 128;

    // Pad `pad` of the machine's input, as pad number `index` of the engine.
    TaDI8GamePadDevice(int pad, int index) : pad_(pad), index_(index) {}
    ~TaDI8GamePadDevice() override { Shutdown(); }

    int GetState() const override { return DeviceState(); }
    void SetState(int state) override { SetDeviceState(state); }
    int GetIndex() const override { return index_; }
    // Inactive: zeroes the current buffer (no flip). Active: flips, then takes the pad's state
    // from the input's last poll and lets the binds press their buttons, in list order; a pad that
    // is gone reads as nothing pressed and centred.
    void Update() override;

    // Zeroes both buffers (the hat then reads 0 until the next poll).
    void Clear() override;
    void ClearKey(int code) override;
    bool IsDown(int code) override;
    bool IsPressed(int code) override;
    bool IsReleased(int code) override;
    // The controller's button count.
    int GetKeyCount() override { return info_.buttons; }

    bool IsPlaceholder() const override { return false; }
    int GetAxisCount() const override { return info_.axes; }
    float GetX() override { return Axis(0); }
    float GetY() override { return Axis(1); }
    float GetZ() override { return Axis(2); }
    float GetRx() override { return Axis(3); }
    float GetRy() override { return Axis(4); }
    float GetRz() override { return Axis(5); }
    int GetPov() override { return Current().state.hats[0]; }
    void ClearBinds() override { binds_.clear(); }
    // A code below 128 needs a controller button of that number, one from 128 on an extra button.
    void AddBind(std::shared_ptr<ITalosGamePadKeyBind> bind) override;
    void RemoveBind(const std::shared_ptr<ITalosGamePadKeyBind>& bind) override;

    // Leaves the input and the window; nothing reads pressed and the hats read centred.
    void Shutdown();
    // Joins the machine's input and the engine window (leaving any earlier set-up first); false
    // when there is no input, the input has no such pad or the engine window has no window yet.
    bool Init(std::shared_ptr<platform::IInputDevices> input);
    bool IsActive() const { return TaDI8DeviceLink::IsActive(); }
    // True when the last poll found the pad (also while inactive).
    bool LastPollSucceeded() const { return lastPollSucceeded_; }
    int GetPovCount() const { return info_.hats; }
    const platform::PadState& GetCurrentState() { return Current().state; }
    bool IsExclusive() const { return false; }
    // Swaps the current and the previous buffer.
    void FlipBuffers();

    // Appends n extra buttons, up, to both buffers.
    void AddExtraButtons(int n);
    int GetExtraButtonBase() const { return kExtraButtonBase; }

private:
    struct Buffer {
        platform::PadState state;
        std::vector<std::uint8_t> extra;
    };

    // The buffers, once any deactivation asked of them is done.
    Buffer& Current();
    Buffer& Previous();
    // The state byte of a code in the buffer; null for a code the pad does not have.
    std::uint8_t* Button(Buffer& buffer, int code) const;
    float Axis(int axis) { return AxisValueOf(Current().state.axes[axis]); }
    // Zero state and extra buttons, the hats at `hat`.
    static void Zero(Buffer& buffer, int hat);
    void ClearBuffers();

    int pad_;
    int index_;
    bool lastPollSucceeded_ = false;
    platform::PadInfo info_;
    std::array<Buffer, 2> buffers_{};
    int current_ = 0;
    std::vector<std::shared_ptr<ITalosGamePadKeyBind>> binds_;
};

// The stand-in for a pad index that no controller has: released, never polled, nothing down, the
// hat centred, every axis 0.
class TaNullGamePadDevice final : public TaGamePadDevice {
public:
    explicit TaNullGamePadDevice(int index) : index_(index) {}

    int GetState() const override { return kDeviceReleased; }
    // Stays released.
    void SetState(int) override {}
    int GetIndex() const override { return index_; }
    void Update() override {}
    void Clear() override {}
    void ClearKey(int) override {}
    bool IsDown(int) override { return false; }
    bool IsPressed(int) override { return false; }
    bool IsReleased(int) override { return false; }
    int GetKeyCount() override { return 0; }
    bool IsPlaceholder() const override { return true; }
    int GetAxisCount() const override { return 0; }
    float GetX() override { return 0.0f; }
    float GetY() override { return 0.0f; }
    float GetZ() override { return 0.0f; }
    float GetRx() override { return 0.0f; }
    float GetRy() override { return 0.0f; }
    float GetRz() override { return 0.0f; }
    int GetPov() override { return platform::kHatCentred; }
    void ClearBinds() override {}
    void AddBind(std::shared_ptr<ITalosGamePadKeyBind>) override {}
    void RemoveBind(const std::shared_ptr<ITalosGamePadKeyBind>&) override {}

private:
    int index_;
};

}  // namespace Talos::InputSystem
