/*
 * Runs a platform window on its own engine thread. Run prepares the settings, opens the window and
 * handles events until a stop is requested; the shutdown step and the closing follow even when
 * preparation or creation reports failure. An accepted close request and an end signal both become
 * a stop request, while events not settled in HandleMessage go on to the hooks. The window pointer
 * is replaced under windowMutex_, so a post from another thread meets either an open window or
 * none.
 */
#include "talos/Window/WindowBase.h"

namespace Talos::Window {
namespace {

std::atomic<TaWindowBase*> mainWindow{nullptr};

platform::WindowEvent EventOf(platform::WindowEventKind kind) {
    platform::WindowEvent event;
    event.kind = kind;
    return event;
}

}  // namespace

TaWindowBase::TaWindowBase() = default;

TaWindowBase::~TaWindowBase() {
    // Comes first because the thread's body still uses the hooks and the window.
    StopAndJoin();
    hooks_.Remove(this);
    TaWindowBase* self = this;
    // Clears the main window only if it is this one; another window keeps its place.
    mainWindow.compare_exchange_strong(self, nullptr);
}

int TaWindowBase::OnMessage(ITalosWindow& window, const platform::WindowEvent& event) {
    if (event.kind == platform::WindowEventKind::KeyDown && event.key == platform::kKeyEscape) {
        // Posted rather than acted on here, so that Escape also passes through OnCloseRequest,
        // which may refuse.
        window.PostEvent(EventOf(platform::WindowEventKind::CloseRequest));
        return 1;
    }
    return 0;
}

void TaWindowBase::Run() {
    TaWindowBase* none = nullptr;
    // Succeeds only while no main window is set; the window then keeps the role until it is
    // destroyed, even after its thread ends.
    mainWindow.compare_exchange_strong(none, this);
    if (PrepareWindow(settings_) && CreateNativeWindow() == 0 && OnWindowCreated()) {
        window_->Show();
        if (IsMainWindow()) {
            window_->BringToFront();
        }
        RunMessageLoop();
    }
    OnShutdown();
    CloseNativeWindow();
}

void TaWindowBase::RunMessageLoop() {
    while (Checkpoint()) {
        if (!blocking_) {
            // The queue is emptied before Checkpoint runs again, so events already waiting are
            // still handled after a stop request.
            while (std::optional<platform::WindowEvent> event = window_->NextEvent(0)) {
                HandleMessage(*event);
            }
            OnIdle();
            continue;
        }
        // This wait has no time limit; the Wake event posted by RequestStop is what lets the loop
        // reach Checkpoint.
        if (std::optional<platform::WindowEvent> event = window_->NextEvent(std::nullopt)) {
            HandleMessage(*event);
        }
    }
}

int TaWindowBase::CreateNativeWindow() {
    if (window_ != nullptr) {
        return -1;
    }
    platform::WindowOptions options;
    options.title = settings_.title;
    options.x = settings_.x;
    options.y = settings_.y;
    options.clientWidth = settings_.clientWidth;
    options.clientHeight = settings_.clientHeight;
    options.resizable = settings_.resizable;
    std::unique_ptr<platform::IWindow> window = platform::OpenWindow(options);
    if (window == nullptr) {
        return 1;
    }
    window->GetOuterSize(settings_.outerWidth, settings_.outerHeight);
    // Hooks added before this point come ahead of the window's own Escape handling.
    hooks_.Add(this);
    std::lock_guard lock(windowMutex_);
    window_ = std::move(window);
    return 0;
}

void TaWindowBase::CloseNativeWindow() {
    std::unique_ptr<platform::IWindow> window;
    {
        std::lock_guard lock(windowMutex_);
        // Taken out under the lock but destroyed only when the function returns, so posts fail at
        // once from here on and do not wait for the window's destruction.
        window = std::move(window_);
    }
    if (window != nullptr) {
        hooks_.Remove(this);
    }
}

int TaWindowBase::HandleMessage(const platform::WindowEvent& event) {
    using Kind = platform::WindowEventKind;
    switch (event.kind) {
        case Kind::Wake:
            return 0;
        case Kind::Minimised:
            minimised_ = true;
            break;
        case Kind::Restored:
        case Kind::Activated:
            minimised_ = false;
            break;
        case Kind::CloseRequest:
            // Never reaches the hooks: the window goes when its thread ends.
            if (!OnCloseRequest()) {
                return 1;
            }
            // Calls the base version because the window thread is already awake here and needs no
            // Wake event.
            TaThread::RequestStop();
            return 0;
        case Kind::EndRequest:
            // An end signal: no question can be answered, so the program ends as an accepted
            // close does, leaving the saves as they are.
            TaThread::RequestStop();
            return 0;
        default:
            break;
    }
    return hooks_.Dispatch(*this, event);
}

void TaWindowBase::RequestStop() {
    TaThread::RequestStop();
    // Posted after the stop is requested, so the woken thread finds the request at its next
    // Checkpoint.
    PostEvent(EventOf(platform::WindowEventKind::Wake));
}

bool TaWindowBase::PostEvent(const platform::WindowEvent& event) {
    std::lock_guard lock(windowMutex_);
    return window_ != nullptr && window_->Post(event);
}

void TaWindowBase::PostCloseRequest() {
    PostEvent(EventOf(platform::WindowEventKind::CloseRequest));
}

void TaWindowBase::OnIdle() {
    WaitStopEvent(20);
}

bool TaWindowBase::IsMainWindow() const {
    return mainWindow.load() == this;
}

TaWindowBase* TaWindowBase::GetMainWindow() {
    return mainWindow.load();
}

bool TaWindowBase::SetTitle(std::string_view title) {
    return window_ != nullptr && window_->SetTitle(title);
}

std::string TaWindowBase::GetTitle() const {
    return window_ != nullptr ? window_->GetTitle() : std::string();
}

bool TaWindowBase::SetPosition(int x, int y) {
    if (window_ == nullptr) {
        return false;
    }
    window_->SetPosition(x, y);
    return true;
}

bool TaWindowBase::GetPosition(int& x, int& y) const {
    if (window_ == nullptr) {
        return false;
    }
    window_->GetPosition(x, y);
    return true;
}

bool TaWindowBase::PrepareWindow(TaWindowSettings&) {
    return true;
}

bool TaWindowBase::OnWindowCreated() {
    return true;
}

bool TaWindowBase::OnCloseRequest() {
    return true;
}

void TaWindowBase::OnShutdown() {}

void TaWindowBase::SetCursorVisible(bool visible) {
    if (visible == cursorVisible_) {
        return;
    }
    if (window_ != nullptr) {
        window_->SetCursorVisible(visible);
    }
    cursorVisible_ = visible;
}

}  // namespace Talos::Window
