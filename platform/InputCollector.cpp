/*
 * Gathers key, mouse and pad changes into a live state and hands the game a snapshot of it at each
 * poll. Beside the live state it keeps latches of what went down since the last poll, and Poll
 * merges them into the snapshot so that short presses are not lost. Events from an event source
 * take the same path as the window's, just before the hand-over. One mutex guards the shared
 * state: the public methods here take it, and the private handlers and LivePad rely on their
 * caller holding it.
 */
#include "platform/InputCollector.h"

#include <algorithm>

namespace platform {
namespace {

// Index of the state's mouse button for the window's button number (1 left, 2 middle, 3 right,
// 4 and 5 the side buttons, further buttons after them); -1 for one the state does not carry.
int MouseButtonIndex(int button) {
    switch (button) {
        case 1:
            return 0;
        case 2:
            return 2;
        case 3:
            return 1;
        default:
            // Buttons 4 to 8 map to 3 to 7; button 9 gives -1 and is dropped.
            return button >= 4 && button <= kMouseButtonCount ? button - 1 : -1;
    }
}

std::uint8_t StateByte(bool down) {
    return down ? kDown : 0;
}

// A key pressed and released between polls has state 0 and latch 0x80, so it reads down in this
// snapshot. The latch is then cleared, and the next poll reads it up.
template <std::size_t N>
void MergePressed(std::array<std::uint8_t, N>& state, std::array<std::uint8_t, N>& pressed) {
    for (std::size_t i = 0; i < N; ++i) {
        state[i] |= pressed[i];
    }
    pressed.fill(0);
}

}  // namespace

// The pad lists grow together, so one index serves them all. The counts are clamped to the array
// sizes because the setters use them as their bounds.
int InputCollector::AddPad(const PadInfo& info) {
    std::lock_guard lock(mutex_);
    padInfo_.push_back({std::clamp(info.axes, 0, kPadAxisCount), std::clamp(info.buttons, 0, kPadButtonCount),
                        std::clamp(info.hats, 0, kPadHatCount)});
    live_.pads.emplace_back(PadState());
    pressedPadButtons_.emplace_back();
    current_.pads.emplace_back(PadState());
    return static_cast<int>(padInfo_.size()) - 1;
}

PadState* InputCollector::LivePad(int pad) {
    if (pad < 0 || pad >= static_cast<int>(live_.pads.size()) || !live_.pads[pad]) {
        return nullptr;
    }
    return &*live_.pads[pad];
}

void InputCollector::SetPadAxis(int pad, int axis, int value) {
    std::lock_guard lock(mutex_);
    PadState* state = LivePad(pad);
    if (state != nullptr && axis >= 0 && axis < padInfo_[pad].axes) {
        state->axes[axis] = std::clamp(value, -32768, 32767);
    }
}

// The angle is stored unclamped, so the caller passes hundredths of a degree or kHatCentred.
void InputCollector::SetPadHat(int pad, int hat, int angle) {
    std::lock_guard lock(mutex_);
    PadState* state = LivePad(pad);
    if (state != nullptr && hat >= 0 && hat < padInfo_[pad].hats) {
        state->hats[hat] = angle;
    }
}

void InputCollector::SetPadButton(int pad, int button, bool down) {
    std::lock_guard lock(mutex_);
    PadState* state = LivePad(pad);
    if (state != nullptr && button >= 0 && button < padInfo_[pad].buttons) {
        state->buttons[button] = StateByte(down);
        // Or-ing in a release changes nothing, so the latch outlives it until the next poll.
        pressedPadButtons_[pad][button] |= StateByte(down);
    }
}

void InputCollector::DetachPad(int pad) {
    std::lock_guard lock(mutex_);
    if (LivePad(pad) != nullptr) {
        // The slot is emptied, not erased, so later pads keep their indexes and GetPadInfo still
        // answers for this one.
        live_.pads[pad].reset();
    }
}

void InputCollector::OnWindowEvent(const WindowEvent& event) {
    std::lock_guard lock(mutex_);
    switch (event.kind) {
        case WindowEventKind::KeyDown:
        case WindowEventKind::KeyUp:
            OnKey(event.key, event.kind == WindowEventKind::KeyDown);
            break;
        case WindowEventKind::MouseButtonDown:
        case WindowEventKind::MouseButtonUp:
            OnMouseButton(event.button, event.kind == WindowEventKind::MouseButtonDown);
            break;
        case WindowEventKind::MouseMotion:
            OnMouseMotion(event.x, event.y);
            break;
        case WindowEventKind::MouseWheel:
            live_.mouse.wheel += event.wheel;
            break;
        case WindowEventKind::Deactivated:
            ReleaseKeysAndButtons();
            break;
        default:
            break;
    }
}

void InputCollector::OnKey(int usage, bool down) {
    const int code = KeyOfUsage(usage);
    if (code < 0) {
        return;
    }
    const int scanCode = ScanCodeOfKey(code);
    // The limit keeps the count at 255 instead of wrapping to 0.
    if (down && live_.keys[scanCode] == 0 && keyPresses_[scanCode] < UINT8_MAX) {
        ++keyPresses_[scanCode];  // a press, not the window's repeat of a held key
    }
    live_.keys[scanCode] = StateByte(down);
    pressedKeys_[scanCode] |= StateByte(down);
}

void InputCollector::OnMouseButton(int button, bool down) {
    const int index = MouseButtonIndex(button);
    if (index < 0) {
        return;
    }
    live_.mouse.buttons[index] = StateByte(down);
    pressedButtons_[index] |= StateByte(down);
}

void InputCollector::OnMouseMotion(int x, int y) {
    // The first position has nothing to be measured from; without this check, a cursor first seen
    // at (400, 300) would count as a move of that size. Later steps add up: x going 100, 110, 105
    // gives dx 5.
    if (cursorKnown_) {
        live_.mouse.dx += x - live_.mouse.x;
        live_.mouse.dy += y - live_.mouse.y;
    }
    live_.mouse.x = x;
    live_.mouse.y = y;
    cursorKnown_ = true;
}

// The latches and counts are cleared too, unlike on an ordinary release, so a press just before
// the focus was lost does not show in the next poll. Pads, movement and the wheel are left alone.
void InputCollector::ReleaseKeysAndButtons() {
    live_.keys.fill(0);
    pressedKeys_.fill(0);
    keyPresses_.fill(0);
    live_.mouse.buttons.fill(0);
    pressedButtons_.fill(0);
}

void InputCollector::FeedEventSource() {
    std::shared_ptr<IInputEventSource> source;
    std::uint32_t poll = 0;
    {
        // Held only for the copy, since OnWindowEvent locks for itself. The local pointer keeps
        // the source alive if SetEventSource replaces it meanwhile.
        std::lock_guard lock(mutex_);
        source = source_;
        poll = sourcePoll_++;
    }
    if (source == nullptr) {
        return;
    }
    std::vector<WindowEvent> events;
    source->EventsForPoll(poll, events);
    for (const WindowEvent& event : events) {
        OnWindowEvent(event);
    }
}

const InputSnapshot& InputCollector::Poll() {
    // Comes before the copy so that this poll's fed events are in its snapshot, and before the
    // lock because it takes the lock itself.
    FeedEventSource();
    std::lock_guard lock(mutex_);
    current_ = live_;
    MergePressed(current_.keys, pressedKeys_);
    current_.keyPresses = keyPresses_;
    keyPresses_.fill(0);
    MergePressed(current_.mouse.buttons, pressedButtons_);
    for (std::size_t pad = 0; pad < current_.pads.size(); ++pad) {
        if (current_.pads[pad]) {
            MergePressed(current_.pads[pad]->buttons, pressedPadButtons_[pad]);
        }
    }
    // Movement and wheel start again from zero, while the position and whatever is held down carry
    // over. The returned reference shows new contents after the next Poll.
    live_.mouse.dx = live_.mouse.dy = live_.mouse.wheel = 0;
    return current_;
}

int InputCollector::GetPadCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(padInfo_.size());
}

std::optional<PadInfo> InputCollector::GetPadInfo(int index) const {
    std::lock_guard lock(mutex_);
    if (index < 0 || index >= static_cast<int>(padInfo_.size())) {
        return std::nullopt;
    }
    return padInfo_[index];
}

// Records the point without adding movement, so a motion event reporting the same point adds 0.
// After a warp to x 200, a motion to 203 gives dx 3. Movement gathered earlier is kept.
void InputCollector::WarpCursor(IWindow&, int x, int y) {
    std::lock_guard lock(mutex_);
    live_.mouse.x = x;
    live_.mouse.y = y;
    cursorKnown_ = true;
}

void InputCollector::SetEventSource(std::shared_ptr<IInputEventSource> source) {
    std::lock_guard lock(mutex_);
    source_ = std::move(source);
    // Reset under the same lock as the swap, so the new source's first poll is number 0. The
    // counter also runs while no source is set.
    sourcePoll_ = 0;
}

}  // namespace platform
