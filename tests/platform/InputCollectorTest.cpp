#include "platform/InputCollector.h"

#include <gtest/gtest.h>

#include "platform/RecordedInput.h"

using platform::InputCollector;
using platform::kDown;
using platform::RecordedKey;
using platform::RecordedKeySource;
using platform::WindowEvent;
using platform::WindowEventKind;

namespace {

constexpr int kUsageUp = 82;
constexpr int kScanUp = 0xC8;
constexpr int kScanS = 0x1F;

WindowEvent Of(WindowEventKind kind) {
    WindowEvent event;
    event.kind = kind;
    return event;
}

WindowEvent Key(WindowEventKind kind, int usage) {
    WindowEvent event = Of(kind);
    event.key = usage;
    return event;
}

WindowEvent Motion(int x, int y) {
    WindowEvent event = Of(WindowEventKind::MouseMotion);
    event.x = x;
    event.y = y;
    return event;
}

WindowEvent Button(WindowEventKind kind, int button) {
    WindowEvent event = Of(kind);
    event.button = button;
    return event;
}

// A window that is never used: the collector only records where the cursor went.
class NoWindow final : public platform::IWindow {
public:
    std::optional<WindowEvent> NextEvent(std::optional<std::uint32_t>) override { return std::nullopt; }
    bool Post(const WindowEvent&) override { return false; }
    void Show() override {}
    void BringToFront() override {}
    void Minimise() override {}
    void Restore() override {}
    bool SetTitle(std::string_view) override { return false; }
    std::string GetTitle() const override { return {}; }
    void SetPosition(int, int) override {}
    void GetPosition(int&, int&) const override {}
    void GetClientSize(int&, int&) const override {}
    void GetOuterSize(int&, int&) const override {}
    bool EnterFullscreen(int, int) override { return false; }
    bool EnterWindowed(int, int, int, int) override { return false; }
    bool IsFullscreen() const override { return false; }
    void ConfineCursor(bool) override {}
    void SetCursorVisible(bool) override {}
    void AllowScreenSaver(bool) override {}
};

}  // namespace

TEST(InputCollector, KeysReadByScanCodeAndAPressShorterThanAPollReadsDownInOnePoll) {
    InputCollector input;
    input.OnWindowEvent(Key(WindowEventKind::KeyDown, kUsageUp));
    input.OnWindowEvent(Key(WindowEventKind::KeyUp, kUsageUp));
    input.OnWindowEvent(Key(WindowEventKind::KeyDown, 22));     // S, held
    input.OnWindowEvent(Key(WindowEventKind::KeyDown, 0x3FF));  // no key of ours
    EXPECT_EQ(input.Current().keys[kScanUp], 0);                // nothing handed over before the poll

    const platform::InputSnapshot& first = input.Poll();
    EXPECT_EQ(first.keys[kScanUp], kDown);
    EXPECT_EQ(first.keys[kScanS], kDown);
    EXPECT_EQ(std::count(first.keys.begin(), first.keys.end(), kDown), 2);

    const platform::InputSnapshot& second = input.Poll();
    EXPECT_EQ(second.keys[kScanUp], 0);
    EXPECT_EQ(second.keys[kScanS], kDown);
}

// Two taps between two polls used to read as one press, the second lost.
TEST(InputCollector, EveryPressBetweenTwoPollsIsCountedButNotTheRepeatOfAHeldKey) {
    InputCollector input;
    for (int tap = 0; tap < 2; ++tap) {
        input.OnWindowEvent(Key(WindowEventKind::KeyDown, kUsageUp));
        input.OnWindowEvent(Key(WindowEventKind::KeyUp, kUsageUp));
    }
    input.OnWindowEvent(Key(WindowEventKind::KeyDown, 22));  // S, held and repeated by the window
    WindowEvent repeat = Key(WindowEventKind::KeyDown, 22);
    repeat.repeat = true;
    input.OnWindowEvent(repeat);
    const platform::InputSnapshot& first = input.Poll();
    EXPECT_EQ(first.keyPresses[kScanUp], 2);
    EXPECT_EQ(first.keyPresses[kScanS], 1);
    input.OnWindowEvent(repeat);
    const platform::InputSnapshot& second = input.Poll();
    EXPECT_EQ(second.keyPresses[kScanUp], 0);
    EXPECT_EQ(second.keyPresses[kScanS], 0);
}

TEST(InputCollector, MouseMovementAndWheelCountSinceThePreviousPollAndAWarpIsNoMovement) {
    InputCollector input;
    input.OnWindowEvent(Motion(100, 50));  // where the cursor entered: no movement yet
    input.OnWindowEvent(Motion(110, 45));
    input.OnWindowEvent(Motion(113, 47));
    WindowEvent wheel = Of(WindowEventKind::MouseWheel);
    wheel.wheel = -2;
    input.OnWindowEvent(wheel);
    for (const int button : {1, 2, 3, 4, 5, 8, 9}) {
        input.OnWindowEvent(Button(WindowEventKind::MouseButtonDown, button));
    }
    input.OnWindowEvent(Button(WindowEventKind::MouseButtonUp, 2));

    platform::MouseState mouse = input.Poll().mouse;
    EXPECT_EQ(mouse.dx, 13);
    EXPECT_EQ(mouse.dy, -3);
    EXPECT_EQ(mouse.wheel, -2);
    EXPECT_EQ(mouse.x, 113);
    EXPECT_EQ(mouse.y, 47);
    // left, right, middle (pressed and let go since the poll), the side buttons, button 8
    const std::array<std::uint8_t, 8> down{kDown, kDown, kDown, kDown, kDown, 0, 0, kDown};
    EXPECT_EQ(mouse.buttons, down);

    NoWindow window;
    input.WarpCursor(window, 20, 30);
    input.OnWindowEvent(Motion(20, 30));  // the motion the warp itself causes
    mouse = input.Poll().mouse;
    EXPECT_EQ(mouse.dx, 0);
    EXPECT_EQ(mouse.dy, 0);
    EXPECT_EQ(mouse.wheel, 0);
    EXPECT_EQ(mouse.x, 20);
    EXPECT_EQ(mouse.buttons[2], 0);
}

TEST(InputCollector, LosingTheFocusReleasesEveryKeyAndMouseButtonEvenThoseNotYetPolled) {
    InputCollector input;
    input.OnWindowEvent(Key(WindowEventKind::KeyDown, kUsageUp));
    input.OnWindowEvent(Key(WindowEventKind::KeyDown, 22));
    input.OnWindowEvent(Key(WindowEventKind::KeyUp, 22));
    input.OnWindowEvent(Button(WindowEventKind::MouseButtonDown, 1));
    input.OnWindowEvent(Of(WindowEventKind::Deactivated));
    const platform::InputSnapshot& snapshot = input.Poll();
    EXPECT_EQ(std::count(snapshot.keys.begin(), snapshot.keys.end(), 0), platform::kScanCodeCount);
    EXPECT_EQ(snapshot.mouse.buttons[0], 0);
}

TEST(InputCollector, PadsKeepWhatTheyHaveAndReadAsDetachedOnceGone) {
    InputCollector input;
    EXPECT_EQ(input.AddPad({8, 200, 1}), 0);
    EXPECT_EQ(input.AddPad({2, 4, 0}), 1);
    EXPECT_EQ(input.GetPadCount(), 2);
    const platform::PadInfo held = *input.GetPadInfo(0);
    EXPECT_EQ(held.axes, 6);
    EXPECT_EQ(held.buttons, 128);
    EXPECT_EQ(held.hats, 1);
    EXPECT_FALSE(input.GetPadInfo(2));
    ASSERT_EQ(input.Current().pads.size(), 2u);
    EXPECT_EQ(input.Current().pads[0]->hats[0], platform::kHatCentred);  // at rest before any poll

    input.SetPadAxis(0, 1, -40000);
    input.SetPadAxis(1, 2, 500);  // pad 1 has two axes
    input.SetPadHat(0, 0, 4500);
    input.SetPadHat(0, 1, 9000);  // pad 0 has one hat
    input.SetPadButton(0, 3, true);
    input.SetPadButton(0, 3, false);
    input.SetPadButton(1, 9, true);  // pad 1 has four buttons
    input.SetPadAxis(5, 0, 1);       // no such pad

    const platform::InputSnapshot& snapshot = input.Poll();
    EXPECT_EQ(snapshot.pads[0]->axes[1], -32768);
    EXPECT_EQ(snapshot.pads[0]->hats[0], 4500);
    EXPECT_EQ(snapshot.pads[0]->hats[1], platform::kHatCentred);
    EXPECT_EQ(snapshot.pads[0]->buttons[3], kDown);  // pressed since the poll
    EXPECT_EQ(snapshot.pads[1]->axes[2], 0);
    EXPECT_EQ(snapshot.pads[1]->buttons[9], 0);
    EXPECT_EQ(input.Poll().pads[0]->buttons[3], 0);

    input.DetachPad(0);
    input.SetPadButton(0, 1, true);
    EXPECT_FALSE(input.Poll().pads[0].has_value());
    EXPECT_TRUE(input.Current().pads[1].has_value());
}

TEST(InputCollector, RecordedKeysArriveAtThePollOfTheirFrameInTheirOrder) {
    InputCollector input;
    input.Poll();  // polls before the recording is set do not count
    auto recording = std::make_shared<RecordedKeySource>(std::vector<RecordedKey>{
        {2, 30, false},  // S up in frame 2
        {0, 120, true},  // up arrow down in frame 0
        {2, 30, true},   // S down in frame 2 too, after its release: reads down
        {1, 120, false},
        {1, 144, true},  // no such key
        {1, 91, true},   // a key the window never reports
    });
    input.SetEventSource(recording);
    EXPECT_EQ(input.Poll().keys[kScanUp], kDown);
    EXPECT_FALSE(recording->Finished());
    EXPECT_EQ(input.Poll().keys[kScanUp], 0);
    EXPECT_EQ(input.Poll().keys[kScanS], kDown);
    EXPECT_TRUE(recording->Finished());
    EXPECT_EQ(input.Poll().keys[kScanS], kDown);  // still held

    // A recording set later counts its frames from then on.
    input.SetEventSource(std::make_shared<RecordedKeySource>(std::vector<RecordedKey>{{0, 30, false}}));
    EXPECT_EQ(input.Poll().keys[kScanS], 0);
}
