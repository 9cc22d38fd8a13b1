#pragma once
// The game's window on the system's window system. It is opened on the thread that then takes its
// events (the window thread) and delivers events of our own kinds; any thread may post events to
// it. Texts are the game's Shift-JIS.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class WindowEventKind {
    Wake,             // only wakes a waiting window thread; carries nothing
    CloseRequest,     // the user or the system asks the program to close
    EndRequest,       // an end signal came: the program ends at once, without asking
    Activated,        // the program came to the foreground
    Deactivated,      // the program went to the background
    Minimised,        //
    Restored,         // back from minimised
    Resized,          // width, height: the new client size
    KeyDown,          // key; repeat
    KeyUp,            // key
    Character,        // character: one typed Unicode character
    MouseMotion,      // x, y: in client pixels
    MouseButtonDown,  // button: 1 left, 2 middle, 3 right, 4 and 5 the side buttons; x, y
    MouseButtonUp,    // button; x, y
    MouseWheel,       // wheel: notches, positive away from the user
    DeviceChanged,    // a game controller was attached or removed
    Application,      // code: a message the program posts to itself
};

// Keys are numbered by their USB HID keyboard usage; these are the ones the window itself names.
inline constexpr int kKeyEscape = 41;

struct WindowEvent {
    WindowEventKind kind = WindowEventKind::Wake;
    int key = 0;
    bool repeat = false;
    char32_t character = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int button = 0;
    int wheel = 0;
    int code = 0;
};

// What a window is opened with.
struct WindowOptions {
    std::string title;     // Shift-JIS
    std::optional<int> x;  // nothing: the system places the window
    std::optional<int> y;
    int clientWidth = 640;
    int clientHeight = 480;
    bool resizable = false;  // a sizing border
};

class IWindow {
public:
    virtual ~IWindow() = default;

    // Window thread: the next event, waiting at most `timeoutMs` (nothing: without limit, 0: not at
    // all); nothing only when none came in time.
    virtual std::optional<WindowEvent> NextEvent(std::optional<std::uint32_t> timeoutMs) = 0;
    // Any thread: queues the event behind those waiting and wakes NextEvent; false when the queue
    // refuses it.
    virtual bool Post(const WindowEvent& event) = 0;

    // Shows the window (opened hidden) without taking the focus.
    virtual void Show() = 0;
    // Raises the window above the others and gives it the keyboard focus.
    virtual void BringToFront() = 0;
    virtual void Minimise() = 0;
    virtual void Restore() = 0;

    // Sets the caption; false when the text cannot be shown.
    virtual bool SetTitle(std::string_view title) = 0;
    // The caption as Shift-JIS.
    virtual std::string GetTitle() const = 0;
    // Moves the window's outer top-left corner to the screen point, keeping its size.
    virtual void SetPosition(int x, int y) = 0;
    // The outer top-left corner on the screen.
    virtual void GetPosition(int& x, int& y) const = 0;
    // The client area's size in pixels.
    virtual void GetClientSize(int& width, int& height) const = 0;
    // The client area's size plus the frame and the caption (as large as the client where the
    // window system does not tell them).
    virtual void GetOuterSize(int& width, int& height) const = 0;

    // Switches the display to the mode nearest width x height and covers it with the client area;
    // false when the system refuses (the window is then unchanged).
    virtual bool EnterFullscreen(int width, int height) = 0;
    // Leaves full screen and places the window at (x, y) with the client size; false when the
    // system refuses to leave full screen.
    virtual bool EnterWindowed(int x, int y, int width, int height) = 0;
    virtual bool IsFullscreen() const = 0;

    // Keeps the mouse cursor inside the client area less a border of one pixel, or lets it go.
    virtual void ConfineCursor(bool confined) = 0;
    // Shows or hides the mouse cursor over the window.
    virtual void SetCursorVisible(bool visible) = 0;
    // Lets the screen saver and monitor power-saving start, or keeps them off while the window
    // exists.
    virtual void AllowScreenSaver(bool allowed) = 0;
};

// Opens a hidden window on the calling thread, which becomes its window thread; null when the
// window system cannot be reached or refuses the window.
std::unique_ptr<IWindow> OpenWindow(const WindowOptions& options);

}  // namespace platform
