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

void TaRenderQueue::Run() const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        entry->callback();
    }
}

}  // namespace Talos::Graphics
