#include "talos/Graphics/RenderQueue.h"

#include <algorithm>

namespace Talos::Graphics {

void TaRenderQueue::Push(std::int32_t priority, DrawCallback callback) {
    entries_.push_back({static_cast<std::uint32_t>(priority), std::move(callback)});
}

void TaRenderQueue::Clear() {
    entries_.clear();
}

void TaRenderQueue::Sort() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
}

// By index over the entries there were at the start: a callback may push (the deque keeps the
// running entry where it is), and what it pushes waits, unsorted, for the next Clear.
void TaRenderQueue::Run() const {
    const std::size_t count = entries_.size();
    for (std::size_t i = count; i > 0; --i) {
        runsFirst_ = i == count;
        entries_[i - 1].callback();
    }
    runsFirst_ = false;
}

}  // namespace Talos::Graphics
