#pragma once
// The keyboard, the mouse and the game pads of the machine. Their events are gathered on the window
// thread (keys and the mouse from the window's events, pads from the system) and the game thread
// takes the state they left once per frame, handed over under a lock. A key or button that went
// down since the previous poll reads down in that poll, however short the press was.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/Window.h"

namespace platform {

inline constexpr std::uint8_t kDown = 0x80;  // a state byte of a key or button that is down
inline constexpr int kMouseButtonCount = 8;
inline constexpr int kPadAxisCount = 6;  // X, Y, Z, then the rotations about X, Y and Z
inline constexpr int kPadHatCount = 4;
inline constexpr int kPadButtonCount = 128;
inline constexpr int kHatCentred = -1;

// One state byte per scan code (platform/KeyCodes.h).
using KeyboardState = std::array<std::uint8_t, kScanCodeCount>;
// One count per scan code.
using KeyPressCounts = std::array<std::uint8_t, kScanCodeCount>;

struct MouseState {
    // Movement in client pixels and wheel notches (positive away from the user) since the previous
    // poll.
    int dx = 0;
    int dy = 0;
    int wheel = 0;
    // 0 left, 1 right, 2 middle, 3 and 4 the side buttons, then any further buttons.
    std::array<std::uint8_t, kMouseButtonCount> buttons{};
    // The cursor in client pixels.
    int x = 0;
    int y = 0;
};

struct PadState {
    std::array<std::int32_t, kPadAxisCount> axes{};  // -32768 ... 32767, 0 at rest
    // Hundredths of a degree clockwise from north (0 ... 31500), kHatCentred when centred.
    std::array<std::int32_t, kPadHatCount> hats{kHatCentred, kHatCentred, kHatCentred, kHatCentred};
    std::array<std::uint8_t, kPadButtonCount> buttons{};
};

// What a pad has, each count at most the number the state carries.
struct PadInfo {
    int axes = 0;
    int buttons = 0;
    int hats = 0;
};

struct InputSnapshot {
    KeyboardState keys{};
    // How many times each key went down since the previous poll (at most 255): two taps between
    // two polls read as one press in `keys`, and as two here.
    KeyPressCounts keyPresses{};
    MouseState mouse;
    // One entry per pad found when the input was opened; nothing once the pad was detached.
    std::vector<std::optional<PadState>> pads;
};

// Events fed in at each poll, before the hand-over, as if the window had delivered them: the way
// recorded input reaches the game.
class IInputEventSource {
public:
    virtual ~IInputEventSource() = default;
    // Appends the events due at the poll with that number (0 for the first poll after the source
    // was set).
    virtual void EventsForPoll(std::uint32_t poll, std::vector<WindowEvent>& events) = 0;
};

class IInputDevices {
public:
    virtual ~IInputDevices() = default;

    // Window thread: folds a key, mouse or focus event into the state; losing the focus releases
    // every key and button. Other events change nothing.
    virtual void OnWindowEvent(const WindowEvent& event) = 0;
    // Game thread: feeds the event source's events of this poll, then hands the state over and
    // starts the next movement count. Never fails.
    virtual const InputSnapshot& Poll() = 0;
    // Game thread: the state of the last poll (all up and centred before the first).
    virtual const InputSnapshot& Current() const = 0;

    // The pads found when the input was opened, in the system's order.
    virtual int GetPadCount() const = 0;
    // The capabilities of pad `index`; nothing for an index outside the list.
    virtual std::optional<PadInfo> GetPadInfo(int index) const = 0;

    // Window thread: moves the cursor to the client point (x, y) of the window, which then counts as
    // no movement; the recorded position changes even where the system cursor cannot move.
    virtual void WarpCursor(IWindow& window, int x, int y) = 0;

    // Feeds the source's events at every later poll; null stops feeding.
    virtual void SetEventSource(std::shared_ptr<IInputEventSource> source) = 0;
};

// Opens the machine's input, with the pads attached now. Call it on the window thread: the system's
// pads are started there and their events gathered while it takes the window's events. Pads the
// system lists but cannot open are left out; with no pad support the input has no pads. Never null.
std::shared_ptr<IInputDevices> OpenInputDevices();

}  // namespace platform
