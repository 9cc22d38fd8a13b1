#pragma once
// The engine's window: a platform window that is also an engine thread. Its thread opens the
// window, takes its events until the thread is asked to stop, and closes it; a derived class fills
// in the window's settings and reacts to its creation, to close requests and to the shutdown.
// Events pass the window's own handling and then its hook list, whose first hook is the window
// itself.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Window.h"
#include "talos/Thread/Thread.h"
#include "talos/Window/WinHook.h"

namespace Talos::Window {

// What the window is created with.
struct TaWindowSettings {
    std::string title = "Talos";  // Shift-JIS
    std::optional<int> x;         // nothing: the window system places the window
    std::optional<int> y;
    int outerWidth = 0;  // the client size plus frame and caption, measured at creation
    int outerHeight = 0;
    int clientWidth = 640;
    int clientHeight = 480;
    bool resizable = false;  // a sizing border
};

class ITalosWindow {
public:
    virtual ~ITalosWindow() noexcept(false) = default;
    virtual ITalosWinHookList& GetHookList() = 0;
    // Window thread: the platform window from its creation until the thread ends; null otherwise.
    virtual platform::IWindow* GetPlatformWindow() = 0;
    virtual TaWindowSettings& GetWindowSettings() = 0;
    // The window's engine thread.
    virtual Thread::ITalosThread& GetThread() = 0;
    // Any thread: queues the event for the window thread; false when there is no window.
    virtual bool PostEvent(const platform::WindowEvent& event) = 0;
};

class TaWindowBase : public ITalosWinHook, public Thread::TaThread, public ITalosWindow {
public:
    TaWindowBase();
    // Stops and joins the window thread and forgets being the main window.
    ~TaWindowBase() override;

    // The window's own hook: Escape posts a close request and is consumed.
    int OnMessage(ITalosWindow& window, const platform::WindowEvent& event) override;

    // The window thread's body.
    void Run() override;
    // Requests the stop and wakes a window thread waiting for events.
    void RequestStop() override;

    // Non-blocking loop: runs whenever the event queue is empty; waits 20 ms for the stop request.
    virtual void OnIdle();
    // True when this window is the process's main window: the first whose thread ran.
    virtual bool IsMainWindow() const;
    // Window thread: the caption and the position of the outer top-left corner; false or an empty
    // text when there is no window.
    virtual bool SetTitle(std::string_view title);
    virtual std::string GetTitle() const;
    virtual bool SetPosition(int x, int y);
    virtual bool GetPosition(int& x, int& y) const;
    // Fills in the settings before the window is created; false ends the thread without a window.
    virtual bool PrepareWindow(TaWindowSettings& settings);
    // Runs once the window exists, before it is shown; false ends the thread.
    virtual bool OnWindowCreated();
    // Asked on a close request: true lets the window thread stop, false refuses the close.
    virtual bool OnCloseRequest();
    // Runs last on the window thread, while the window (if one was created) still exists.
    virtual void OnShutdown();

    // Window thread: shows or hides the mouse cursor, telling the window only when it changes.
    void SetCursorVisible(bool visible);
    bool IsCursorVisible() const { return cursorVisible_; }
    // True between a minimise and the next restore or activation.
    bool IsMinimised() const { return minimised_; }

    ITalosWinHookList& GetHookList() override { return hooks_; }
    platform::IWindow* GetPlatformWindow() override { return window_.get(); }
    TaWindowSettings& GetWindowSettings() override { return settings_; }
    Thread::ITalosThread& GetThread() override { return *this; }
    bool PostEvent(const platform::WindowEvent& event) override;

protected:
    // Selects the loop: blocking waits for each event; non-blocking drains the queue, then OnIdle.
    void SetBlockingLoop(bool blocking) { blocking_ = blocking; }
    // Window thread: a close request the same way one from the user is handled.
    void PostCloseRequest();

private:
    // Opens the platform window from the settings: 0 done, 1 when the system refuses, -1 when a
    // window exists already.
    int CreateNativeWindow();
    void CloseNativeWindow();
    void RunMessageLoop();
    // The window's own handling of an event, then the hooks: their result.
    int HandleMessage(const platform::WindowEvent& event);

    mutable std::mutex windowMutex_;  // guards window_ against posts from other threads
    std::unique_ptr<platform::IWindow> window_;
    TaWindowSettings settings_;
    TaWinHookList hooks_;
    bool cursorVisible_ = true;
    std::atomic<bool> minimised_{false};
    bool blocking_ = false;
};

}  // namespace Talos::Window
