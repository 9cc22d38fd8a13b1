#pragma once
// A running engine window for input tests. Its thread takes the window's events while the test
// acts; Deliver hands an event to the window thread and returns once every hook has seen it. The
// window's own hook consumes nothing (Escape does not close it).

#include <functional>
#include <string>

#include "support/EventMarker.h"
#include "talos/Thread/Event.h"
#include "talos/Window/WindowBase.h"

class InputTestWindow : public Talos::Window::TaWindowBase {
public:
    // `onCreated` runs on the window thread once the window exists, as the game's start-up does.
    explicit InputTestWindow(std::function<void()> onCreated = {}, std::string title = "Talos")
        : onCreated_(std::move(onCreated)), title_(std::move(title)) {}
    ~InputTestWindow() override { StopAndJoin(); }

    // Starts the thread; true once the window exists and `onCreated` has run.
    bool Open() { return Start() == 0 && created_.Wait(10000) == 0; }

    // Posts the event and waits until the window thread has passed it through the hook list.
    void Deliver(const platform::WindowEvent& event) {
        PostEvent(event);
        marker_.Sync(*this);
    }

    int OnMessage(Talos::Window::ITalosWindow&, const platform::WindowEvent&) override { return 0; }

private:
    bool PrepareWindow(Talos::Window::TaWindowSettings& settings) override {
        settings.title = title_;
        return true;
    }
    bool OnWindowCreated() override {
        GetHookList().Add(&marker_);
        if (onCreated_) {
            onCreated_();
        }
        created_.Set();
        return true;
    }

    std::function<void()> onCreated_;
    std::string title_;
    Talos::Thread::TaEvent created_;
    EventMarker marker_;
};
