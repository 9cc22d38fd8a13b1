#pragma once
// The numbered virtual buttons the game reads instead of the devices: each is bound to any number
// of device codes (a keyboard key, a pad button, an extra pad button) and counts the frames it has
// been held, from which presses, releases and auto-repeat follow. Updated once per frame on the
// game thread, after the devices were polled. The devices are not owned.

#include <cstdint>
#include <vector>

#include "talos/InputSystem/InputDevice.h"

namespace Talos::InputSystem {

class TaVirtualKey : public ITalosKeyBase {
public:
    static constexpr int kMaxButtons = 32;
    static constexpr std::uint32_t kIgnoreUntilReleased = 0x1;  // flag bit

    TaVirtualKey() = default;
    TaVirtualKey(const TaVirtualKey&) = delete;
    TaVirtualKey& operator=(const TaVirtualKey&) = delete;

    // ClearKey of every button, then every flag cleared.
    void Clear() override;
    // Button i up with a hold count of 0 in both frames; nothing for a button that does not exist.
    void ClearKey(int i) override;
    // Queries of this frame; false while ignoring and for a button that does not exist.
    bool IsDown(int i) override;
    bool IsPressed(int i) override;
    bool IsReleased(int i) override;
    // The number of buttons.
    int GetKeyCount() override { return static_cast<int>(buttons_[current_].size()); }

    // This frame's state from the devices: a bound button is down while any of its codes is, and
    // its hold count goes on from the previous frame's while it stays down. Returns the flags.
    virtual std::uint32_t Update();
    // Detaches every device and removes every button.
    virtual void Reset();
    // Appends the device; false for none.
    virtual bool AddDevice(ITalosKeyBase* device);
    // Removes the device at that position; nothing for a position outside the list.
    virtual void RemoveDeviceAt(int position);
    // Removes the first entry of that device.
    virtual void RemoveDevice(ITalosKeyBase* device);
    // The device at that position; null outside the list.
    virtual ITalosKeyBase* GetDevice(int position) const;
    virtual int GetDeviceCount() const { return static_cast<int>(devices_.size()); }
    // Removes every button with its bindings; the devices stay.
    virtual void ClearBindings();
    // Binds button i (0 ... 31, the set grown to it as needed) to a code of the device at that
    // position; false for a button past 31 (nothing changes) or a position outside the device list
    // (the set stays grown).
    virtual bool Bind(int i, int devicePosition, int code);
    // Frames button i has been held, 0 in the frame it went down.
    virtual std::uint32_t GetHeldFrames(int i) const;
    virtual void SetHeldFrames(int i, std::uint32_t frames);
    virtual void SetDown(int i, bool down);
    virtual std::uint32_t GetRepeatDelay() const { return repeatDelay_; }
    virtual void SetRepeatDelay(std::uint32_t frames) { repeatDelay_ = frames; }
    virtual std::uint32_t GetRepeatInterval() const { return repeatInterval_; }
    virtual void SetRepeatInterval(std::uint32_t frames) { repeatInterval_ = frames; }
    // True in the second frame of a hold, then from the repeat delay on every repeat interval
    // (never with an interval of 0); false while ignoring.
    virtual bool IsRepeated(int i) const;
    // Every query answers false until an update finds no button down.
    virtual void IgnoreUntilReleased() { flags_ |= kIgnoreUntilReleased; }
    // Swaps this frame's and the previous frame's buttons.
    virtual void FlipBuffers() { current_ ^= 1; }

private:
    struct Binding {
        int device;
        int code;
    };
    struct Button {
        std::vector<Binding> bindings;
        bool down = false;
        std::uint32_t held = 0;
    };

    bool Ignoring() const { return (flags_ & kIgnoreUntilReleased) != 0; }
    bool Exists(int i) const { return i >= 0 && i < static_cast<int>(buttons_[current_].size()); }
    const Button& Now(int i) const { return buttons_[current_][i]; }
    const Button& Before(int i) const { return buttons_[current_ ^ 1][i]; }
    // Whether any bound code of the button is down.
    bool AnyBindingDown(const Button& button) const;

    std::vector<ITalosKeyBase*> devices_;
    std::vector<Button> buttons_[2];  // this frame's and the previous frame's, of equal length
    int current_ = 0;
    std::uint32_t repeatDelay_ = 20;
    std::uint32_t repeatInterval_ = 6;
    bool anyDown_ = false;  // some button was down in the last update
    std::uint32_t flags_ = 0;
};

}  // namespace Talos::InputSystem
