#pragma once
// The window on SDL2, for the platform services that draw into it or show boxes over it.

#include <SDL.h>

#include <deque>

#include "platform/Window.h"

namespace platform {

class SdlWindow final : public IWindow {
public:
    // The window opened hidden; null when SDL's video cannot start or refuses the window.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options);

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    // Closes the window, dropping the events posted to it that were not taken.
    ~SdlWindow() override;

    std::optional<WindowEvent> NextEvent(std::optional<std::uint32_t> timeoutMs) override;
    bool Post(const WindowEvent& event) override;
    void Show() override;
    void BringToFront() override;
    void Minimise() override;
    void Restore() override;
    bool SetTitle(std::string_view title) override;
    std::string GetTitle() const override;
    void SetPosition(int x, int y) override;
    void GetPosition(int& x, int& y) const override;
    void GetClientSize(int& width, int& height) const override;
    void GetOuterSize(int& width, int& height) const override;
    bool EnterFullscreen(int width, int height) override;
    bool EnterWindowed(int x, int y, int width, int height) override;
    bool IsFullscreen() const override;
    void ConfineCursor(bool confined) override;
    void SetCursorVisible(bool visible) override;
    void AllowScreenSaver(bool allowed) override;

    SDL_Window* Native() const { return window_; }

private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    // The event of ours that the SDL event stands for, queueing the further characters of a text.
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> TranslateWindowEvent(const SDL_WindowEvent& event) const;
    // One SDL event, waiting as NextEvent does until the deadline; false when none came (or, with
    // no deadline, when an end signal came).
    bool WaitNative(SDL_Event& event, std::optional<std::uint32_t> timeoutMs, std::uint32_t start);

    SDL_Window* window_;
    std::deque<WindowEvent> pendingCharacters_;
};

// The SDL window behind the platform window; null for any other window.
SDL_Window* NativeWindow(IWindow* window);

}  // namespace platform
