// The keyboard and the mouse on the machine's input, joined to the engine window.

#include <gtest/gtest.h>

#include "support/InputFixture.h"
#include "talos/InputSystem/KeyboardDevice.h"
#include "talos/InputSystem/MouseDevice.h"

using platform::WindowEventKind;
using Talos::InputSystem::TaDI8KeyboardDevice;
using Talos::InputSystem::TaDI8MouseDevice;

namespace {

// Engine key codes, which are not positions in the raw state array: the test below finds code 120
// at byte 0xC8.
constexpr int kUpArrow = 120;
constexpr int kF12 = 85;

}  // namespace

using KeyboardDevice = DeviceFixture;

// An event takes three steps to reach the keyboard: OnWindowEvent gives it to the input, Poll
// makes it part of the input's current state, and Update brings that state to the device. Presses
// and releases are changes from one update to the next, so a key that is held reads as pressed for
// one update only.
TEST_F(KeyboardDevice, KeysReadByEngineCodeWithPressesAndReleasesAcrossPolls) {
    TaDI8KeyboardDevice keyboard;
    ASSERT_TRUE(keyboard.Setup(input));
    EXPECT_EQ(keyboard.GetKeyCount(), 144);
    input->OnWindowEvent(Key(WindowEventKind::KeyDown, kUpArrow));
    input->Poll();
    keyboard.Update();
    EXPECT_TRUE(keyboard.IsDown(kUpArrow));
    EXPECT_TRUE(keyboard.IsPressed(kUpArrow));
    EXPECT_FALSE(keyboard.IsDown(kF12));
    EXPECT_EQ(keyboard.GetCurrentState()[0xC8], 0x80);
    // Valid codes run from 0 to 143. One outside that range reads as up.
    EXPECT_FALSE(keyboard.IsDown(144));
    EXPECT_FALSE(keyboard.IsDown(-1));

    input->Poll();
    keyboard.Update();
    EXPECT_TRUE(keyboard.IsDown(kUpArrow));
    EXPECT_FALSE(keyboard.IsPressed(kUpArrow));

    input->OnWindowEvent(Key(WindowEventKind::KeyUp, kUpArrow));
    input->OnWindowEvent(Key(WindowEventKind::KeyDown, kF12));
    input->Poll();
    keyboard.Update();
    EXPECT_FALSE(keyboard.IsDown(kUpArrow));
    EXPECT_TRUE(keyboard.IsReleased(kUpArrow));
    // F12 went down in this very update, so clearing it has to drop the press as well as the held
    // state.
    keyboard.ClearKey(kF12);
    EXPECT_FALSE(keyboard.IsDown(kF12));
    EXPECT_FALSE(keyboard.IsPressed(kF12));
}

TEST_F(KeyboardDevice, AfterDeactivationEveryKeyReadsUpUntilActiveAgainAndAKeyGoesDown) {
    TaDI8KeyboardDevice keyboard;
    ASSERT_TRUE(keyboard.Setup(input));
    input->OnWindowEvent(Key(WindowEventKind::KeyDown, kUpArrow));
    input->Poll();
    keyboard.Update();
    ASSERT_TRUE(keyboard.IsDown(kUpArrow));

    // Deliver goes through the window and so reaches the device's hook, unlike OnWindowEvent on
    // the input. The keys read up at once, without another poll.
    window->Deliver(Of(WindowEventKind::Deactivated));
    EXPECT_FALSE(keyboard.IsActive());
    EXPECT_FALSE(keyboard.IsDown(kUpArrow));
    input->OnWindowEvent(Key(WindowEventKind::KeyDown, kF12));  // the input is not ours now
    input->Poll();
    keyboard.Update();
    EXPECT_FALSE(keyboard.IsDown(kF12));
    EXPECT_FALSE(keyboard.IsPressed(kF12));

    window->Deliver(Of(WindowEventKind::Activated));
    EXPECT_TRUE(keyboard.IsActive());
    // No key-up came for F12, so the input still holds it down, and the first update after
    // activation sees it as a new press.
    input->Poll();
    keyboard.Update();
    EXPECT_TRUE(keyboard.IsPressed(kF12));
}

TEST_F(KeyboardDevice, ASetUpNeedsTheInputAndLeavingTheWindowStopsTheActivation) {
    TaDI8KeyboardDevice keyboard;
    EXPECT_FALSE(keyboard.Setup(nullptr));
    ASSERT_TRUE(keyboard.Setup(input));
    keyboard.Shutdown();
    EXPECT_FALSE(keyboard.IsActive());
    window->Deliver(Of(WindowEventKind::Activated));  // its hook has left the window
    EXPECT_FALSE(keyboard.IsActive());
}

// The bug guarded against: a device that outlives the window object must not reach into the
// destroyed window's hook list.
TEST_F(KeyboardDevice, WithoutAnEngineWindowNoSetUpAndADeviceMayOutliveItsWindow) {
    auto keyboard = std::make_unique<TaDI8KeyboardDevice>();
    ASSERT_TRUE(keyboard->Setup(input));
    // The window goes first on purpose, so the keyboard is destroyed with no window left to leave.
    // The input still exists, which shows that the later set-up fails for want of the window
    // alone.
    window.reset();
    keyboard.reset();
    TaDI8KeyboardDevice late;
    EXPECT_FALSE(late.Setup(input));
}

using MouseDevice = DeviceFixture;

TEST_F(MouseDevice, MovementButtonsAndCursorComeFromThePollAndDeactivationClearsThem) {
    TaDI8MouseDevice mouse;
    ASSERT_TRUE(mouse.Setup(input));
    EXPECT_EQ(mouse.GetKeyCount(), 8);
    platform::WindowEvent motion = Of(WindowEventKind::MouseMotion);
    motion.x = 10;
    motion.y = 10;
    input->OnWindowEvent(motion);
    motion.x = 25;
    motion.y = 4;
    input->OnWindowEvent(motion);
    platform::WindowEvent wheel = Of(WindowEventKind::MouseWheel);
    wheel.wheel = 1;
    input->OnWindowEvent(wheel);
    platform::WindowEvent right = Of(WindowEventKind::MouseButtonDown);
    right.button = 3;
    input->OnWindowEvent(right);
    input->Poll();
    mouse.Update();

    std::int32_t x = 0, y = 0, turns = 0;
    mouse.GetDeltas(x, y, turns);
    // The first motion only gives the starting point. The second moves from (10, 10) to (25, 4),
    // which makes 15 and -6.
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, -6);
    EXPECT_EQ(turns, 1);
    // The event's button 3 is index 1 on the device, and indexes run from 0 to 7.
    EXPECT_TRUE(mouse.IsPressed(1));
    EXPECT_FALSE(mouse.IsDown(0));
    EXPECT_FALSE(mouse.IsDown(8));
    EXPECT_EQ(mouse.GetCursorX(), 25);
    EXPECT_EQ(mouse.GetCursorY(), 4);

    // Placing the cursor is not movement: after the next poll it is still at 100 and the delta is
    // 0.
    mouse.SetCursor(100, 80);
    int cursorX = 0, cursorY = 0;
    mouse.GetCursor(cursorX, cursorY);
    EXPECT_EQ(cursorX, 100);
    EXPECT_EQ(cursorY, 80);
    input->Poll();
    mouse.Update();
    EXPECT_EQ(mouse.GetCursorX(), 100);
    EXPECT_EQ(mouse.GetDeltaX(), 0);

    // The held button is dropped without a release, so losing the focus does not look like the end
    // of a click.
    window->Deliver(Of(WindowEventKind::Deactivated));
    EXPECT_FALSE(mouse.IsDown(1));
    EXPECT_FALSE(mouse.IsReleased(1));
}
