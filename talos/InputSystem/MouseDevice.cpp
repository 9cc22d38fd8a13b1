/*
 * Holds two polls of the mouse and tells presses and releases by comparing them. Update flips
 * current_ and overwrites the older buffer; the queries go through Current, which first carries
 * out a pending clear request. Button codes are accepted only after a successful Setup, because
 * buttonCount_ is 0 until then.
 */
#include "talos/InputSystem/MouseDevice.h"

namespace Talos::InputSystem {

TaDI8MouseDevice::Buffer& TaDI8MouseDevice::Current() {
    if (TakeClearRequest()) {
        Clear();
    }
    return buffers_[current_];
}

TaDI8MouseDevice::Buffer& TaDI8MouseDevice::Previous() {
    // Called for its effect: a pending clear has to be done before the older buffer is read.
    Current();
    return buffers_[current_ ^ 1];
}

std::uint8_t* TaDI8MouseDevice::Button(Buffer& buffer, int code) const {
    return code >= 0 && code < buttonCount_ ? &buffer.buttons[code] : nullptr;
}

void TaDI8MouseDevice::Update() {
    if (!IsActive() || Input() == nullptr) {
        return;
    }
    // A pending clear is taken before the flip. Left until later, the next query would wipe the
    // poll copied below, since Clear zeroes both buffers.
    Current();
    current_ ^= 1;
    const platform::MouseState& mouse = Input()->Current().mouse;
    buffers_[current_] = {mouse.dx, mouse.dy, mouse.wheel, mouse.buttons};
    cursorX_ = mouse.x;
    cursorY_ = mouse.y;
}

void TaDI8MouseDevice::Clear() {
    // With both buffers zeroed, a button held until now does not read as released; if it is still
    // down at the next update, it reads as pressed.
    buffers_ = {};
}

void TaDI8MouseDevice::ClearKey(int code) {
    if (std::uint8_t* button = Button(Current(), code)) {
        *button = 0;
    }
}

bool TaDI8MouseDevice::IsDown(int code) {
    const std::uint8_t* now = Button(Current(), code);
    return now != nullptr && IsDownByte(*now);
}

bool TaDI8MouseDevice::IsPressed(int code) {
    const std::uint8_t* now = Button(Current(), code);
    // The previous buffer's pointer cannot be null here, because the same code has just passed the
    // same range test.
    return now != nullptr && IsDownByte(*now) && !IsDownByte(*Button(Previous(), code));
}

bool TaDI8MouseDevice::IsReleased(int code) {
    const std::uint8_t* now = Button(Current(), code);
    return now != nullptr && !IsDownByte(*now) && IsDownByte(*Button(Previous(), code));
}

void TaDI8MouseDevice::GetDeltas(std::int32_t& x, std::int32_t& y, std::int32_t& wheel) {
    const Buffer& buffer = Current();
    x = buffer.dx;
    y = buffer.dy;
    wheel = buffer.wheel;
}

void TaDI8MouseDevice::GetDeltaXY(std::int32_t& x, std::int32_t& y) {
    std::int32_t wheel = 0;
    GetDeltas(x, y, wheel);
}

void TaDI8MouseDevice::GetCursor(int& x, int& y) {
    x = cursorX_;
    y = cursorY_;
}

void TaDI8MouseDevice::SetCursor(int x, int y) {
    if (platform::IWindow* window = EngineWindow(); window != nullptr && Input() != nullptr) {
        Input()->WarpCursor(*window, x, y);
    }
    // Kept even when nothing was warped; the next active Update replaces it with the polled
    // position.
    cursorX_ = x;
    cursorY_ = y;
}

bool TaDI8MouseDevice::Setup(std::shared_ptr<platform::IInputDevices> input) {
    Shutdown();
    if (!Link(std::move(input))) {
        return false;
    }
    buttonCount_ = platform::kMouseButtonCount;
    return true;
}

void TaDI8MouseDevice::Shutdown() {
    Unlink();
    buffers_ = {};
    current_ = 0;
    buttonCount_ = 0;
}

}  // namespace Talos::InputSystem
