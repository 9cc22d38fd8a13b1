// The input system on the machine's input, started on the window thread as the game starts it.

#include "talos/InputSystem/InputSystem.h"

#include <gtest/gtest.h>

#include "platform/VirtualPad.h"
#include "support/InputFixture.h"

using platform::WindowEventKind;
using namespace Talos::InputSystem;

namespace {

constexpr int kUpArrow = 120;

}  // namespace

// The system pointer stays null until Start, so a test can attach a controller first or leave the
// window out altogether.
class InputSystem : public InputFixture {
protected:
    // Opens the window and gets the system on its thread.
    void Start() {
        OpenWindow([this] { system = TaInputSystem::GetInstance(); });
        ASSERT_NE(system, nullptr);
    }
    // One frame of polling.
    void Frame() { system->UpdateDevices(); }

    TaInputSystem* system = nullptr;
};

TEST_F(InputSystem, WithNoControllerPadZeroIsThePlaceholderAndStartUpGoesOn) {
    Start();
    // A real controller would take index 0, and there would be no placeholder to test.
    if (system->GetGamePadCount() != 0) {
        GTEST_SKIP() << "a controller is attached to this machine";
    }
    ITalosInputDevice* device = system->CreateDevice(kDeviceGamePad, 0);
    ASSERT_NE(device, nullptr);
    auto* pad = static_cast<TaGamePadDevice*>(device);
    EXPECT_TRUE(pad->IsPlaceholder());
    // Unlike a real device, a placeholder stays released even after CreateDevice has handed it
    // out.
    EXPECT_EQ(pad->GetState(), kDeviceReleased);
    EXPECT_EQ(pad->GetIndex(), 0);
    EXPECT_EQ(pad->GetPov(), -1);
    EXPECT_EQ(pad->GetKeyCount(), 0);
    Frame();
    // These codes cover both the ordinary and the extra range. With no keys at all they still read
    // as up, so calling code needs no special case for a placeholder.
    for (const int code : {0, 5, 128, 131}) {
        EXPECT_FALSE(pad->IsDown(code));
        EXPECT_FALSE(pad->IsPressed(code));
    }
    system->ReleaseDevice(pad);
    EXPECT_EQ(pad->GetState(), kDeviceReleased);
    EXPECT_EQ(system->CreateDevice(kDeviceGamePad, 0), device);
    EXPECT_EQ(system->GetGamePad(0), pad);
    // GetGamePad only looks a pad up, whereas CreateDevice would make a placeholder for this
    // index.
    EXPECT_EQ(system->GetGamePad(1), nullptr);  // never created
}

TEST_F(InputSystem, DevicesGoBetweenInUseAndReleasedAndOnlyThoseInUseArePolled) {
    Start();
    ITalosInputDevice* keyboard = system->CreateDevice(kDeviceKeyboard, 0);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetKind(), kDeviceKeyboard);
    EXPECT_EQ(keyboard->GetState(), kDeviceInUse);
    // Asking again gives the same object and is not counted: after these two calls, the single
    // ReleaseDevice below is enough to release it.
    EXPECT_EQ(system->CreateDevice(kDeviceKeyboard, 0), keyboard);
    ASSERT_NE(system->CreateDevice(kDeviceMouse, 0), nullptr);
    EXPECT_EQ(system->GetMouse()->GetState(), kDeviceInUse);
    EXPECT_EQ(system->CreateDevice(4, 0), nullptr);

    system->ReleaseDevice(keyboard);
    EXPECT_EQ(keyboard->GetState(), kDeviceReleased);
    EXPECT_EQ(system->GetKeyboard(), keyboard);  // still listed
    // The key goes down while the keyboard is released. The input notes it all the same, so the
    // first frame after the keyboard is back in use reports it as a press.
    window->Deliver(Key(WindowEventKind::KeyDown, kUpArrow));
    Frame();
    EXPECT_FALSE(system->GetKeyboard()->IsDown(kUpArrow));  // not polled

    EXPECT_EQ(system->CreateDevice(kDeviceKeyboard, 0), keyboard);
    EXPECT_EQ(keyboard->GetState(), kDeviceInUse);
    Frame();
    EXPECT_TRUE(system->GetKeyboard()->IsPressed(kUpArrow));

    // The state changes and the keys clear as soon as the event is delivered, with no frame in
    // between.
    window->Deliver(Of(WindowEventKind::Deactivated));
    EXPECT_EQ(keyboard->GetState(), kDeviceInactive);
    EXPECT_FALSE(system->GetKeyboard()->IsDown(kUpArrow));
    window->Deliver(Of(WindowEventKind::Activated));
    Frame();
    EXPECT_EQ(keyboard->GetState(), kDeviceInUse);
    EXPECT_FALSE(system->GetKeyboard()->IsDown(kUpArrow));  // the key was let go with the focus
}

TEST_F(InputSystem, AControllerAttachedBeforeStartIsPadZeroAndFurtherIndexesArePlaceholders) {
    // Six axes, ten buttons and one hat. It is attached before Start so that the system finds it
    // on starting.
    auto controller = platform::VirtualPad::Attach({6, 10, 1});
    ASSERT_NE(controller, nullptr);
    Start();
    // At least one, not exactly one, since the machine may have controllers of its own.
    ASSERT_GE(system->GetGamePadCount(), 1);
    auto* pad = static_cast<TaGamePadDevice*>(system->CreateDevice(kDeviceGamePad, 0));
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(pad->IsPlaceholder());
    EXPECT_EQ(pad->GetState(), kDeviceInUse);
    // Real pads are numbered from 0, so their count is the first index without one. With a single
    // controller that is 1, and the placeholder keeps the index it was asked for.
    const int beyond = system->GetGamePadCount();
    auto* placeholder = static_cast<TaGamePadDevice*>(system->CreateDevice(kDeviceGamePad, beyond));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->IsPlaceholder());
    EXPECT_EQ(placeholder->GetIndex(), beyond);
}

TEST_F(InputSystem, WithoutAnEngineWindowTheSystemStartsButSetsUpNoKeyboardOrMouse) {
    // Start is left out, so no window is open. The system itself does not need one, but the
    // keyboard and the mouse do, as they hook into it.
    system = TaInputSystem::GetInstance();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->CreateDevice(kDeviceKeyboard, 0), nullptr);
    EXPECT_EQ(system->CreateDevice(kDeviceMouse, 0), nullptr);
    // The failed creation left no half-made keyboard in the list.
    EXPECT_EQ(system->GetKeyboard(), nullptr);
}
