/*
 * Turns SDL's event queue into the platform's window events and passes the window calls on to SDL.
 * NextEvent looks on each turn for an end signal, then for characters left from a typed text, and
 * only then waits for an SDL event, which Translate turns into one of ours or drops. Post sends a
 * heap copy of an event through the same SDL queue; Translate frees it, or the destructor if it
 * was never taken. Open starts SDL's video and the destructor stops it, so each window holds one
 * start.
 */
#include "platform/SdlWindow.h"

#include "platform/EndSignals.h"
#include "platform/SdlSystems.h"
#include "platform/Text.h"
#include "platform/VideoSystem.h"

namespace platform {
namespace {

// The longest an end signal stays unnoticed while NextEvent waits without a deadline.
constexpr int kSignalCheckMs = 100;

// The SDL event type that carries posted events; (Uint32)-1 when SDL has none left to give.
Uint32 PostedEventType() {
    // Registered once, on the first call; a local static is initialised safely across threads, so
    // every caller gets the same number.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

// The Unicode characters of a UTF-8 text; malformed bytes are skipped.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the lead byte give the length: 0x41 gives 1, 0xE3 gives 3, and a stray
        // continuation byte such as 0x81 gives 0.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) {
            ++at;
            continue;
        }
        // The shifted mask keeps the lead byte's own bits. For E3 81 82 the length is 3, the mask
        // 0x0F and the start 3; the loop then adds 1 and 2, six bits each, which makes U+3042.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            valid = valid && (next & 0xC0) == 0x80;
            character = (character << 6) | (next & 0x3F);
        }
        // A broken sequence loses only its lead byte, so that a good character inside it is still
        // found: E3 41 42 gives "AB".
        at += valid ? length : 1;
        if (valid) {
            characters.push_back(character);
        }
    }
    return characters;
}

WindowEvent Event(WindowEventKind kind) {
    WindowEvent event;
    event.kind = kind;
    return event;
}

WindowEvent KeyEvent(const SDL_KeyboardEvent& key) {
    WindowEvent event = Event(key.type == SDL_KEYDOWN ? WindowEventKind::KeyDown : WindowEventKind::KeyUp);
    event.key = static_cast<int>(key.keysym.scancode);  // SDL numbers keys by their USB HID usage
    event.repeat = key.repeat != 0;
    return event;
}

WindowEvent ButtonEvent(const SDL_MouseButtonEvent& button) {
    WindowEvent event = Event(button.type == SDL_MOUSEBUTTONDOWN ? WindowEventKind::MouseButtonDown
                                                                 : WindowEventKind::MouseButtonUp);
    event.button = button.button;
    event.x = button.x;
    event.y = button.y;
    return event;
}

WindowEvent MotionEvent(const SDL_MouseMotionEvent& motion) {
    WindowEvent event = Event(WindowEventKind::MouseMotion);
    event.x = motion.x;
    event.y = motion.y;
    return event;
}

WindowEvent WheelEvent(const SDL_MouseWheelEvent& wheel) {
    WindowEvent event = Event(WindowEventKind::MouseWheel);
    // A flipped wheel (natural scrolling) reports its signs inverted; negating them makes positive
    // mean away from the user on every system.
    event.wheel = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    return event;
}

// The window stays hidden until Show. SDL reads the GL attributes while it creates the window, so
// they must be set before this call.
SDL_Window* CreateGlWindow(const WindowOptions& options) {
    const Uint32 flags =
        SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    return SDL_CreateWindow(SjisToUtf8(options.title).c_str(), options.x.value_or(SDL_WINDOWPOS_UNDEFINED),
                            options.y.value_or(SDL_WINDOWPOS_UNDEFINED), options.clientWidth,
                            options.clientHeight, flags);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
    // Closing the window asks the program through its close request; the interrupt and termination
    // signals come as the end request (platform/EndSignals.h), never as SDL_QUIT.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (!KeepVideoSystem() || !StartSdlSystems(SDL_INIT_VIDEO)) {
        WriteErrorLine(std::string("the video system does not start: ") + SDL_GetError());
        return nullptr;
    }
    // The drawing device's OpenGL context is made with the window, which SDL allows only for
    // windows opened for OpenGL. Its framebuffer asks for the depth and stencil buffers of the
    // device's back buffer, so that the device can draw a back buffer of the window's size into it
    // directly; a display without them still gets a window (SDL's least buffers), and the device
    // then draws into a back buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = CreateGlWindow(options);
    if (window == nullptr) {
        // The attributes belong to SDL as a whole and outlast the failed attempt, so both have to
        // be lowered before the second one.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        window = CreateGlWindow(options);
    }
    if (window == nullptr) {
        WriteErrorLine(std::string("the window cannot be opened: ") + SDL_GetError());
        // SDL counts the starts of a subsystem; without a window object no destructor would give
        // this one back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. From here the object owns both
    // the SDL window and the video start.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
    const Uint32 posted = PostedEventType();
    SDL_Event event;
    // SDL knows nothing of the WindowEvent behind data1, so the copies are freed here, before
    // stopping the video system can discard the queue. Without a registered type Post has queued
    // nothing.
    while (posted != static_cast<Uint32>(-1) &&
           SDL_PeepEvents(&event, 1, SDL_GETEVENT, posted, posted) == 1) {
        delete static_cast<WindowEvent*>(event.user.data1);
    }
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL keeps data for each thread that calls it; the window thread is not one of SDL's own, so
    // nothing else would free it when the thread ends.
    SDL_TLSCleanup();
}

bool SdlWindow::WaitNative(SDL_Event& event, std::optional<std::uint32_t> timeoutMs, std::uint32_t start) {
    if (!timeoutMs) {
        // Waits in slices, so that an end signal is noticed between them.
        while (SDL_WaitEventTimeout(&event, kSignalCheckMs) != 1) {
            if (EndSignalPending()) {
                return false;
            }
        }
        return true;
    }
    // Counted from the start of NextEvent, so events that Translate drops do not extend the
    // deadline: of 50 ms with 30 gone, 20 are left. The unsigned difference also holds when the
    // tick counter wraps.
    const std::uint32_t elapsed = SDL_GetTicks() - start;
    // Past the deadline an event already queued is still taken, without waiting; a timeout of 0 is
    // therefore a poll.
    if (elapsed >= *timeoutMs) {
        return SDL_PollEvent(&event) == 1;
    }
    return SDL_WaitEventTimeout(&event, static_cast<int>(*timeoutMs - elapsed)) == 1;
}

std::optional<WindowEvent> SdlWindow::NextEvent(std::optional<std::uint32_t> timeoutMs) {
    const std::uint32_t start = SDL_GetTicks();
    for (;;) {
        // Tested before anything else on each turn, so that neither queued characters nor a stream
        // of native events holds up the end request.
        if (TakeEndSignal()) {
            return Event(WindowEventKind::EndRequest);
        }
        // Characters go out before the next SDL event is fetched, which keeps a typed text ahead
        // of the input that followed it.
        if (!pendingCharacters_.empty()) {
            WindowEvent event = pendingCharacters_.front();
            pendingCharacters_.pop_front();
            return event;
        }
        SDL_Event native;
        if (!WaitNative(native, timeoutMs, start)) {
            // Goes round again so that the test at the top reports the signal. This serves the
            // wait without a deadline, which fails only for a signal, and a timed wait during
            // which one came.
            if (EndSignalPending()) {
                continue;
            }
            return std::nullopt;
        }
        // Typed text also gives nothing here; the next turn hands out its first character from
        // pendingCharacters_.
        if (std::optional<WindowEvent> event = Translate(native)) {
            return event;
        }
    }
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) {
    // The number is known only at run time, so it cannot be a case of the switch below.
    if (event.type == PostedEventType()) {
        // Takes over the copy made by Post; the result is copied from it before the pointer
        // deletes it.
        std::unique_ptr<WindowEvent> posted(static_cast<WindowEvent*>(event.user.data1));
        return *posted;
    }
    switch (event.type) {
        // The hint set in Open keeps the closing of the last window from raising this as well,
        // which would make two close requests of one.
        case SDL_QUIT:
            return Event(WindowEventKind::CloseRequest);
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyEvent(event.key);
        case SDL_TEXTINPUT:
            // One SDL text can hold several characters, as when an input method commits a word,
            // while a WindowEvent carries one.
            for (const char32_t character : DecodeUtf8(event.text.text)) {
                WindowEvent typed = Event(WindowEventKind::Character);
                typed.character = character;
                pendingCharacters_.push_back(typed);
            }
            return std::nullopt;
        case SDL_MOUSEMOTION:
            return MotionEvent(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return ButtonEvent(event.button);
        case SDL_MOUSEWHEEL:
            return WheelEvent(event.wheel);
        // The event does not say which device changed, and a pad that SDL also knows as a game
        // controller can raise it twice for one change.
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return Event(WindowEventKind::DeviceChanged);
        default:
            return std::nullopt;
    }
}

std::optional<WindowEvent> SdlWindow::TranslateWindowEvent(const SDL_WindowEvent& event) const {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return Event(WindowEventKind::CloseRequest);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Event(WindowEventKind::Activated);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Event(WindowEventKind::Deactivated);
        case SDL_WINDOWEVENT_MINIMIZED:
            return Event(WindowEventKind::Minimised);
        case SDL_WINDOWEVENT_RESTORED:
            return Event(WindowEventKind::Restored);
        // SDL sends this for each change of size, whether by the user or by a call.
        // SDL_WINDOWEVENT_RESIZED only follows it, so it is left to the default and no change is
        // reported twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            WindowEvent resized = Event(WindowEventKind::Resized);
            resized.width = event.data1;
            resized.height = event.data2;
            return resized;
        }
        default:
            return std::nullopt;
    }
}

bool SdlWindow::Post(const WindowEvent& event) {
    const Uint32 type = PostedEventType();
    if (type == static_cast<Uint32>(-1)) {
        return false;
    }
    SDL_Event native{};
    native.type = type;
    // The SDL event has room only for a pointer, so the copy must live on the heap until it is
    // taken.
    native.user.data1 = new WindowEvent(event);
    // Anything but 1 means that the event was filtered out or refused; nobody will take the copy,
    // so it is freed here.
    if (SDL_PushEvent(&native) != 1) {
        delete static_cast<WindowEvent*>(native.user.data1);
        return false;
    }
    return true;
}

void SdlWindow::Show() {
    SDL_ShowWindow(window_);
}

void SdlWindow::BringToFront() {
    SDL_RaiseWindow(window_);
}

void SdlWindow::Minimise() {
    SDL_MinimizeWindow(window_);
}

void SdlWindow::Restore() {
    SDL_RestoreWindow(window_);
}

bool SdlWindow::SetTitle(std::string_view title) {
    SDL_SetWindowTitle(window_, SjisToUtf8(title).c_str());
    return true;
}

std::string SdlWindow::GetTitle() const {
    return Utf8ToSjis(SDL_GetWindowTitle(window_));
}

void SdlWindow::SetPosition(int x, int y) {
    SDL_SetWindowPosition(window_, x, y);
}

void SdlWindow::GetPosition(int& x, int& y) const {
    SDL_GetWindowPosition(window_, &x, &y);
}

void SdlWindow::GetClientSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::GetOuterSize(int& width, int& height) const {
    GetClientSize(width, height);
    int top = 0, left = 0, bottom = 0, right = 0;
    // Where the system cannot tell the borders, the outer size stays the client size. With borders
    // of 30 above and 1 on the other sides, 640x480 becomes 642x511.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        width += left + right;
        height += top + bottom;
    }
}

bool SdlWindow::EnterFullscreen(int width, int height) {
    // Zero for the pixel format and the refresh rate makes SDL use the desktop's.
    const SDL_DisplayMode wanted{0, width, height, 0, nullptr};
    SDL_DisplayMode nearest;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL finds no mode when all are smaller than the wanted size; the window then covers the
    // desktop without a change of mode. A mode found must be set before entering fullscreen, which
    // switches to it.
    if (display >= 0 && SDL_GetClosestDisplayMode(display, &wanted, &nearest) != nullptr) {
        SDL_SetWindowDisplayMode(window_, &nearest);
        return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0;
    }
    return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

bool SdlWindow::EnterWindowed(int x, int y, int width, int height) {
    // The size and position below are meant for the windowed state, so fullscreen is left first;
    // if that fails, neither is touched.
    if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        return false;
    }
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, x, y);
    return true;
}

bool SdlWindow::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so both kinds of fullscreen count.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::ConfineCursor(bool confined) {
    int width = 0, height = 0;
    GetClientSize(width, height);
    // Leaves out a border one pixel wide: 640x480 allows x from 1 to 638 and y from 1 to 478. The
    // rectangle does not follow a later resize; the cursor must then be confined again.
    const SDL_Rect inside{1, 1, width - 2, height - 2};
    SDL_SetWindowMouseRect(window_, confined ? &inside : nullptr);
}

void SdlWindow::SetCursorVisible(bool visible) {
    // SDL keeps one cursor state for the whole program, not one for each window; the same goes for
    // the screen saver below.
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::AllowScreenSaver(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

std::unique_ptr<IWindow> OpenWindow(const WindowOptions& options) {
    return SdlWindow::Open(options);
}

SDL_Window* NativeWindow(IWindow* window) {
    // The cast gives null for a null pointer too, so callers may pass one.
    auto* sdl = dynamic_cast<SdlWindow*>(window);
    return sdl != nullptr ? sdl->Native() : nullptr;
}

}  // namespace platform
