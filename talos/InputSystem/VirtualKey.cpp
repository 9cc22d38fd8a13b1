/*
 * Turns the key states of the attached devices into numbered buttons with hold counts. Two button
 * sets alternate as this frame and the previous one; Update flips them and rewrites the current
 * set, and the queries compare the two. Bindings name a device by its position in devices_, so
 * devices are added before Bind refers to them. Both sets keep the same length and bindings, which
 * lets Exists check only the current one.
 */
#include "talos/InputSystem/VirtualKey.h"

#include <algorithm>

namespace Talos::InputSystem {

void TaVirtualKey::Clear() {
    for (int i = 0; i < GetKeyCount(); ++i) {
        ClearKey(i);
    }
    // Clearing the flags also ends an ignore in force; bindings and devices stay.
    flags_ = 0;
}

void TaVirtualKey::ClearKey(int i) {
    if (!Exists(i)) {
        return;
    }
    for (std::vector<Button>& frame : buttons_) {
        frame[i].down = false;
        frame[i].held = 0;
    }
}

bool TaVirtualKey::IsDown(int i) {
    return !Ignoring() && Exists(i) && Now(i).down;
}

bool TaVirtualKey::IsPressed(int i) {
    return !Ignoring() && Exists(i) && Now(i).down && !Before(i).down;
}

bool TaVirtualKey::IsReleased(int i) {
    return !Ignoring() && Exists(i) && !Now(i).down && Before(i).down;
}

bool TaVirtualKey::AnyBindingDown(const Button& button) const {
    return std::any_of(button.bindings.begin(), button.bindings.end(), [&](const Binding& binding) {
        ITalosKeyBase* device = GetDevice(binding.device);
        // A binding whose position no longer has a device counts as up.
        return device != nullptr && device->IsDown(binding.code);
    });
}

std::uint32_t TaVirtualKey::Update() {
    // The flip comes first, so last frame's result becomes the previous set and the older one is
    // overwritten below.
    FlipBuffers();
    if (buttons_[current_].empty()) {
        return flags_;
    }
    anyDown_ = false;
    for (std::size_t i = 0; i < buttons_[current_].size(); ++i) {
        Button& now = buttons_[current_][i];
        const Button& before = buttons_[current_ ^ 1][i];
        // A button without bindings is not written here and does not count towards anyDown_, so it
        // cannot prolong an ignore.
        if (now.bindings.empty()) {
            continue;
        }
        if (AnyBindingDown(now)) {
            // The count starts at 0 and grows from the previous set: three frames down give 0, 1,
            // 2.
            now.held = before.down ? before.held + 1 : 0;
            now.down = true;
            anyDown_ = true;
        } else {
            now.down = false;
            now.held = 0;
        }
    }
    // States and counts are kept up while ignoring, so in the update that lifts the flag, a button
    // just let go already reads as released.
    if (Ignoring() && !anyDown_) {
        flags_ &= ~kIgnoreUntilReleased;
    }
    return flags_;
}

void TaVirtualKey::Reset() {
    devices_.clear();
    ClearBindings();
    anyDown_ = false;
}

bool TaVirtualKey::AddDevice(ITalosKeyBase* device) {
    if (device == nullptr) {
        return false;
    }
    devices_.push_back(device);
    return true;
}

void TaVirtualKey::RemoveDeviceAt(int position) {
    if (position >= 0 && position < GetDeviceCount()) {
        devices_.erase(devices_.begin() + position);
    }
}

void TaVirtualKey::RemoveDevice(ITalosKeyBase* device) {
    const auto found = std::find(devices_.begin(), devices_.end(), device);
    if (found != devices_.end()) {
        devices_.erase(found);
    }
}

ITalosKeyBase* TaVirtualKey::GetDevice(int position) const {
    return position >= 0 && position < GetDeviceCount() ? devices_[position] : nullptr;
}

void TaVirtualKey::ClearBindings() {
    for (std::vector<Button>& frame : buttons_) {
        frame.clear();
    }
}

bool TaVirtualKey::Bind(int i, int devicePosition, int code) {
    if (i < 0 || i >= kMaxButtons) {
        return false;
    }
    // Both sets grow together, as Before indexes the previous one without a check of its own.
    // Binding button 5 first creates buttons 0 to 5, the others without bindings.
    for (std::vector<Button>& frame : buttons_) {
        if (static_cast<int>(frame.size()) <= i) {
            frame.resize(i + 1);
        }
    }
    if (devicePosition < 0 || devicePosition >= GetDeviceCount()) {
        return false;
    }
    for (std::vector<Button>& frame : buttons_) {
        // The binding goes into both sets because Update reads it from whichever is current after
        // the flip.
        frame[i].bindings.push_back({devicePosition, code});
    }
    return true;
}

std::uint32_t TaVirtualKey::GetHeldFrames(int i) const {
    return Exists(i) ? Now(i).held : 0;
}

void TaVirtualKey::SetHeldFrames(int i, std::uint32_t frames) {
    if (Exists(i)) {
        buttons_[current_][i].held = frames;
    }
}

void TaVirtualKey::SetDown(int i, bool down) {
    if (Exists(i)) {
        buttons_[current_][i].down = down;
    }
}

bool TaVirtualKey::IsRepeated(int i) const {
    if (Ignoring() || !Exists(i)) {
        return false;
    }
    const std::uint32_t held = Now(i).held;
    // A count of 0 is the press itself and gives false; 1 gives the first repeat.
    if (held <= 1) {
        return held == 1;
    }
    // The multiples are counted from the press, not from the delay: with delay 20 and interval 6,
    // repeats come at 24, 30 and 36. Testing the interval for 0 first avoids a division by zero.
    return repeatInterval_ != 0 && held >= repeatDelay_ && held % repeatInterval_ == 0;
}

}  // namespace Talos::InputSystem
