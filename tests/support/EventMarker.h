#pragma once
// A window hook that records the kinds of the events reaching it and lets a test wait until the
// window thread has handled everything posted before a marker event.

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "talos/Window/WindowBase.h"

class EventMarker : public Talos::Window::ITalosWinHook {
public:
    static constexpr int kMarkerCode = 0x4D41524B;

    // Holds no engine lock, so it never raises (the hook interface allows destructors that do).
    ~EventMarker() noexcept override = default;

    int OnMessage(Talos::Window::ITalosWindow&, const platform::WindowEvent& event) override {
        std::lock_guard lock(mutex_);
        kinds_.push_back(event.kind);
        markers_ += IsMarker(event) ? 1 : 0;
        changed_.notify_all();
        return 0;
    }

    // Posts a marker and waits until the hook has seen it: the events posted before are handled.
    void Sync(Talos::Window::ITalosWindow& window) {
        std::unique_lock lock(mutex_);
        const int wanted = markers_ + 1;
        platform::WindowEvent marker;
        marker.kind = platform::WindowEventKind::Application;
        marker.code = kMarkerCode;
        lock.unlock();
        window.PostEvent(marker);
        lock.lock();
        changed_.wait(lock, [&] { return markers_ >= wanted; });
    }

    // The events of that kind seen so far, markers not counted.
    int Count(platform::WindowEventKind kind) const {
        std::lock_guard lock(mutex_);
        const int all = static_cast<int>(std::count(kinds_.begin(), kinds_.end(), kind));
        return kind == platform::WindowEventKind::Application ? all - markers_ : all;
    }

private:
    static bool IsMarker(const platform::WindowEvent& event) {
        return event.kind == platform::WindowEventKind::Application && event.code == kMarkerCode;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<platform::WindowEventKind> kinds_;
    int markers_ = 0;
};
