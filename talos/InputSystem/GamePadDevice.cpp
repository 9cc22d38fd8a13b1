/*
 * Keeps two snapshots of a pad, the current and the previous one, and finds presses and releases
 * by comparing them. An active Update flips the buffers, copies in the pad's polled state and lets
 * the binds press buttons on top. The key queries go through Current, which first carries out any
 * clearing the window hook has asked for.
 */
#include "talos/InputSystem/GamePadDevice.h"

#include <algorithm>

namespace Talos::InputSystem {

float AxisValueOf(std::int32_t raw) {
    constexpr std::int32_t kDeadZone = 8192;
    double value = 0.0;
    if (raw > kDeadZone) {
        // The sides have different divisors because the raw range is lopsided: 32767 - 8192 is
        // 24575, while -32768 + 8192 is -24576. A raw 20480 gives 12288 / 24575, about 0.5.
        value = (raw - kDeadZone) / 24575.0;
    } else if (raw < -kDeadZone) {
        value = (raw + kDeadZone) / 24576.0;
    }
    return static_cast<float>(value);
}

TaDI8GamePadDevice::Buffer& TaDI8GamePadDevice::Current() {
    if (TakeClearRequest()) {
        ClearBuffers();
    }
    return buffers_[current_];
}

TaDI8GamePadDevice::Buffer& TaDI8GamePadDevice::Previous() {
    // Called for its effect: a pending clearing must empty both buffers before the older one is
    // read.
    Current();
    return buffers_[current_ ^ 1];
}

std::uint8_t* TaDI8GamePadDevice::Button(Buffer& buffer, int code) const {
    if (code >= 0 && code < kExtraButtonBase) {
        return code < info_.buttons ? &buffer.state.buttons[code] : nullptr;
    }
    // Code 128 becomes extra button 0. A negative code wraps to a huge number here, but the test
    // of the code below rejects it.
    const std::size_t extra = static_cast<std::size_t>(code) - kExtraButtonBase;
    return code >= kExtraButtonBase && extra < buffer.extra.size() ? &buffer.extra[extra] : nullptr;
}

void TaDI8GamePadDevice::Zero(Buffer& buffer, int hat) {
    buffer.state = {};
    buffer.state.hats.fill(hat);
    std::fill(buffer.extra.begin(), buffer.extra.end(), 0);
}

void TaDI8GamePadDevice::ClearBuffers() {
    for (Buffer& buffer : buffers_) {
        Zero(buffer, 0);
    }
}

void TaDI8GamePadDevice::Update() {
    if (!IsActive() || Input() == nullptr) {
        Zero(Current(), 0);
        lastPollSucceeded_ = true;
        return;
    }
    FlipBuffers();
    Buffer& current = Current();
    const std::vector<std::optional<platform::PadState>>& pads = Input()->Current().pads;
    if (pad_ < 0 || pad_ >= static_cast<int>(pads.size()) || !pads[pad_]) {
        Zero(current, platform::kHatCentred);
        lastPollSucceeded_ = false;
        return;
    }
    lastPollSucceeded_ = true;
    current.state = *pads[pad_];
    // Extra buttons have no state on the controller, so each starts up and is down only if a bind
    // presses it in this poll.
    std::fill(current.extra.begin(), current.extra.end(), 0);
    // The new state is already in place, so the binds see this poll's axes and hat. A bind only
    // sets the down bit, so it cannot release a button held on the controller.
    for (const std::shared_ptr<ITalosGamePadKeyBind>& bind : binds_) {
        if (!bind->Evaluate(*this)) {
            continue;
        }
        if (std::uint8_t* button = Button(current, bind->GetButton())) {
            *button |= kKeyDownBit;
        }
    }
}

void TaDI8GamePadDevice::FlipBuffers() {
    Current();
    current_ ^= 1;
}

void TaDI8GamePadDevice::Clear() {
    Current();
    ClearBuffers();
}

void TaDI8GamePadDevice::ClearKey(int code) {
    if (std::uint8_t* button = Button(Current(), code)) {
        *button = 0;
    }
}

bool TaDI8GamePadDevice::IsDown(int code) {
    const std::uint8_t* now = Button(Current(), code);
    return now != nullptr && IsDownByte(*now);
}

bool TaDI8GamePadDevice::IsPressed(int code) {
    const std::uint8_t* now = Button(Current(), code);
    // The previous byte needs no null test: both buffers have the same number of extra buttons, so
    // a code found in one exists in the other.
    return now != nullptr && IsDownByte(*now) && !IsDownByte(*Button(Previous(), code));
}

bool TaDI8GamePadDevice::IsReleased(int code) {
    const std::uint8_t* now = Button(Current(), code);
    return now != nullptr && !IsDownByte(*now) && IsDownByte(*Button(Previous(), code));
}

void TaDI8GamePadDevice::AddBind(std::shared_ptr<ITalosGamePadKeyBind> bind) {
    // Order matters: Init must have supplied the button count, and AddExtraButtons the codes from
    // 128 on, or the bind is dropped.
    if (bind != nullptr && Button(buffers_[current_], bind->GetButton()) != nullptr) {
        binds_.push_back(std::move(bind));
    }
}

void TaDI8GamePadDevice::RemoveBind(const std::shared_ptr<ITalosGamePadKeyBind>& bind) {
    // Takes out the first match only; a bind added twice has to be removed twice.
    const auto found = std::find(binds_.begin(), binds_.end(), bind);
    if (found != binds_.end()) {
        binds_.erase(found);
    }
}

void TaDI8GamePadDevice::AddExtraButtons(int n) {
    for (Buffer& buffer : buffers_) {
        // A negative n adds nothing. Calls with 4 and then 2 give codes 128 to 133.
        buffer.extra.resize(buffer.extra.size() + std::max(n, 0), 0);
    }
}

bool TaDI8GamePadDevice::Init(std::shared_ptr<platform::IInputDevices> input) {
    Shutdown();
    // Read before the input is moved into Link. On failure the pad stays shut down, since the
    // earlier set-up is already gone.
    const std::optional<platform::PadInfo> info = input != nullptr ? input->GetPadInfo(pad_) : std::nullopt;
    if (!info || !Link(std::move(input))) {
        return false;
    }
    info_ = *info;
    return true;
}

void TaDI8GamePadDevice::Shutdown() {
    Unlink();
    for (Buffer& buffer : buffers_) {
        // This drops the extra buttons too, while the binds stay listed; extra buttons must be
        // added again after a new Init.
        buffer = {};
    }
    current_ = 0;
    lastPollSucceeded_ = false;
    info_ = {};
}

}  // namespace Talos::InputSystem
