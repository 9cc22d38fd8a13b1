#include "talos/InputSystem/KeyboardDevice.h"

namespace Talos::InputSystem {
namespace {

// The scan code of a key code; -1 for a code the keyboard does not have.
int ScanCodeOf(int code) {
    return code >= 0 && code < platform::kKeyCodeCount ? platform::ScanCodeOfKey(code) : -1;
}

}  // namespace

platform::KeyboardState& TaDI8KeyboardDevice::Current() {
    if (TakeClearRequest()) {
        buffers_[current_].fill(0);
        presses_.fill(0);
    }
    return buffers_[current_];
}

platform::KeyboardState& TaDI8KeyboardDevice::Previous() {
    Current();
    return buffers_[current_ ^ 1];
}

void TaDI8KeyboardDevice::Update() {
    presses_.fill(0);  // counted once, in the update that takes them
    if (!IsActive() || Input() == nullptr) {
        return;
    }
    Current();  // a deactivation since the last poll clears the buffer that becomes the previous one
    current_ ^= 1;
    buffers_[current_] = Input()->Current().keys;
    presses_ = Input()->Current().keyPresses;
}

void TaDI8KeyboardDevice::Clear() {
    Current().fill(0);
}

void TaDI8KeyboardDevice::ClearKey(int code) {
    if (const int scan = ScanCodeOf(code); scan >= 0) {
        Current()[scan] = 0;
    }
}

bool TaDI8KeyboardDevice::IsDown(int code) {
    const int scan = ScanCodeOf(code);
    return scan >= 0 && IsDownByte(Current()[scan]);
}

bool TaDI8KeyboardDevice::IsPressed(int code) {
    const int scan = ScanCodeOf(code);
    return scan >= 0 && IsDownByte(Current()[scan]) && !IsDownByte(Previous()[scan]);
}

bool TaDI8KeyboardDevice::IsReleased(int code) {
    const int scan = ScanCodeOf(code);
    return scan >= 0 && !IsDownByte(Current()[scan]) && IsDownByte(Previous()[scan]);
}

int TaDI8KeyboardDevice::GetPressCount(int code) {
    const int scan = ScanCodeOf(code);
    Current();
    return scan >= 0 ? presses_[scan] : 0;
}

const platform::KeyboardState& TaDI8KeyboardDevice::GetCurrentState() {
    return Current();
}

bool TaDI8KeyboardDevice::Setup(std::shared_ptr<platform::IInputDevices> input) {
    Shutdown();
    return Link(std::move(input));
}

void TaDI8KeyboardDevice::Shutdown() {
    Unlink();
    buffers_ = {};
    current_ = 0;
}

}  // namespace Talos::InputSystem
