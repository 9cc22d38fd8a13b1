#pragma once
// Recorded key presses played back through the machine's input (IInputDevices::SetEventSource):
// each is fed as the window's key event at the poll of its frame, so the game sees it exactly as a
// press in the window. Frames count polls from the moment the recording was set.

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/Input.h"

namespace platform {

struct RecordedKey {
    std::uint32_t frame = 0;
    int key = 0;  // engine key code 0 ... 143
    bool down = true;
};

class RecordedKeySource final : public IInputEventSource {
public:
    // The presses in any order; those of one frame keep their order. Keys outside 0 ... 143 and
    // keys the window never reports are left out.
    explicit RecordedKeySource(std::vector<RecordedKey> keys);

    // The key events of that frame and of any earlier frame not yet fed.
    void EventsForPoll(std::uint32_t poll, std::vector<WindowEvent>& events) override;
    // Any thread: true once every recorded press has been fed.
    bool Finished() const { return next_.load() == keys_.size(); }

private:
    std::vector<RecordedKey> keys_;
    std::atomic<std::size_t> next_{0};  // the first press not yet fed
};

}  // namespace platform
