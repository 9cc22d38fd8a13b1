#pragma once
// The input state itself, without the system behind it: window events and pad changes go in, the
// game thread's polls take it out. The machine's input feeds it from SDL; tests feed it directly.

#include <mutex>

#include "platform/Input.h"

namespace platform {

class InputCollector : public IInputDevices {
public:
    // Any thread: adds a pad at rest with those capabilities (counts held to what the state
    // carries); its index.
    int AddPad(const PadInfo& info);
    // Any thread: changes of a pad. An index outside the list, a detached pad or an axis, hat or
    // button beyond the pad's counts changes nothing; axis values are held to -32768 ... 32767.
    void SetPadAxis(int pad, int axis, int value);
    void SetPadHat(int pad, int hat, int angle);
    void SetPadButton(int pad, int button, bool down);
    // Any thread: the pad reads as detached from the next poll on.
    void DetachPad(int pad);

    void OnWindowEvent(const WindowEvent& event) override;
    const InputSnapshot& Poll() override;
    const InputSnapshot& Current() const override { return current_; }
    int GetPadCount() const override;
    std::optional<PadInfo> GetPadInfo(int index) const override;
    void WarpCursor(IWindow& window, int x, int y) override;
    void SetEventSource(std::shared_ptr<IInputEventSource> source) override;

private:
    // The pad's live state while it is attached; null otherwise. Called under the lock.
    PadState* LivePad(int pad);
    void OnKey(int usage, bool down);
    void OnMouseButton(int button, bool down);
    void OnMouseMotion(int x, int y);
    void ReleaseKeysAndButtons();
    // Runs the event source's events of this poll through OnWindowEvent.
    void FeedEventSource();

    mutable std::mutex mutex_;  // guards everything below but current_
    InputSnapshot live_;
    // What went down since the previous poll.
    KeyboardState pressedKeys_{};
    KeyPressCounts keyPresses_{};
    std::array<std::uint8_t, kMouseButtonCount> pressedButtons_{};
    std::vector<std::array<std::uint8_t, kPadButtonCount>> pressedPadButtons_;
    std::vector<PadInfo> padInfo_;
    bool cursorKnown_ = false;
    std::shared_ptr<IInputEventSource> source_;
    std::uint32_t sourcePoll_ = 0;

    InputSnapshot current_;  // game thread only
};

}  // namespace platform
