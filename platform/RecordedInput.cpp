/*
 * Sorts recorded keys by frame once, then hands them out as window events through a position that
 * only moves forward.
 */
#include "platform/RecordedInput.h"

#include <algorithm>

namespace platform {

RecordedKeySource::RecordedKeySource(std::vector<RecordedKey> keys) {
    std::erase_if(keys, [](const RecordedKey& key) { return UsageOfKey(key.key) == 0; });
    // Stability matters: a press and release in the same frame must not swap.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const RecordedKey& a, const RecordedKey& b) { return a.frame < b.frame; });
    keys_ = std::move(keys);
}

void RecordedKeySource::EventsForPoll(std::uint32_t poll, std::vector<WindowEvent>& events) {
    std::size_t next = next_.load();
    for (; next < keys_.size() && keys_[next].frame <= poll; ++next) {
        WindowEvent event;
        event.kind = keys_[next].down ? WindowEventKind::KeyDown : WindowEventKind::KeyUp;
        event.key = UsageOfKey(keys_[next].key);
        events.push_back(event);
    }
    // Stored after the loop, so Finished cannot turn true before the last event is in the list.
    next_.store(next);
}

}  // namespace platform
