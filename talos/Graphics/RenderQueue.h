#pragma once
// The drawing of one frame, collected as callbacks with a draw priority: the code that decides
// what to draw queues it, and the frame loop sorts the queue and runs it between the begin and the
// end of the scene. A smaller priority lies nearer to the viewer; priorities compare as unsigned
// 32-bit numbers, so a negative one lies behind everything.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

namespace Talos::Graphics {

class TaRenderQueue {
public:
    using DrawCallback = std::function<void()>;

    TaRenderQueue() = default;
    TaRenderQueue(const TaRenderQueue&) = delete;
    TaRenderQueue& operator=(const TaRenderQueue&) = delete;
    virtual ~TaRenderQueue() = default;

    // Appends the callback with its priority.
    void Push(std::int32_t priority, DrawCallback callback);
    // Drops every entry.
    void Clear();
    // Orders the entries by ascending priority, keeping the order of pushing among equals.
    void Sort();
    // Runs the callbacks from the last entry to the first: after Sort, the farthest layer first
    // and, within a layer, the entry pushed first last (on top). The entries stay. An entry a
    // callback pushes is not run in this pass. An empty callback raises std::bad_function_call.
    void Run() const;

    std::size_t Size() const { return entries_.size(); }
    // Whether the callback running now is the first of its Run: nothing of the pass lies under it.
    bool RunsFirstEntry() const { return runsFirst_; }

private:
    struct Entry {
        std::uint32_t priority;
        DrawCallback callback;
    };
    std::deque<Entry> entries_;  // a push keeps the others in place
    mutable bool runsFirst_ = false;
};

}  // namespace Talos::Graphics
