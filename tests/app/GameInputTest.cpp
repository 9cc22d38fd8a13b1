// The game's input from the window to the virtual buttons, with the default key settings.

#include "app/GameInput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <thread>

#include "platform/RecordedInput.h"
#include "platform/VirtualPad.h"
#include "support/InputFixture.h"
#include "support/ScopedEnvironment.h"

using platform::WindowEventKind;
using namespace Talos::InputSystem;

#ifdef __SANITIZE_ADDRESS__
// SDL's X11 video keeps a D-Bus connection that only its full shutdown would end; the one test that
// opens an X11 window would otherwise report it as a leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace {

constexpr int kUpArrow = 120;
constexpr int kS = 30;
constexpr int kZ = 43;
constexpr int kSpace = 56;

}  // namespace

class GameInput : public InputFixture {
protected:
    // Opens the window and sets the game's input up on its thread, bound from the default settings.
    void Start(std::string title = "Talos") {
        OpenWindow(
            [this] {
                keys = CreateGameInput();
                if (keys != nullptr) {
                    GameSetting defaults;
                    ApplyKeySettings(*keys, defaults);
                }
            },
            std::move(title));
        ASSERT_NE(keys, nullptr);
        system = TaInputSystem::GetInstance();
    }
    void TearDown() override {
        keys.reset();
        InputFixture::TearDown();
    }
    // One frame as the game loop runs it: poll the devices, then update the virtual buttons.
    void Frame() {
        system->UpdateDevices();
        keys->Update();
    }

    std::unique_ptr<TaVirtualKey> keys;
    TaInputSystem* system = nullptr;
};

TEST_F(GameInput, KeysOfTheWindowReachTheirButtonsAndATapBetweenFramesIsNotLost) {
    Start();
    EXPECT_EQ(keys->GetKeyCount(), 14);
    EXPECT_EQ(keys->GetRepeatInterval(), 8u);

    window->Deliver(Key(WindowEventKind::KeyDown, kUpArrow));
    Frame();
    EXPECT_TRUE(keys->IsPressed(0));
    window->Deliver(Key(WindowEventKind::KeyDown, kZ));
    Frame();
    EXPECT_TRUE(keys->IsPressed(5));
    EXPECT_EQ(keys->GetHeldFrames(0), 1u);
    window->Deliver(Key(WindowEventKind::KeyUp, kUpArrow));
    window->Deliver(Key(WindowEventKind::KeyDown, kSpace));
    window->Deliver(Key(WindowEventKind::KeyUp, kSpace));
    Frame();
    EXPECT_TRUE(keys->IsReleased(0));
    EXPECT_TRUE(keys->IsPressed(12));
    EXPECT_TRUE(keys->IsDown(5));
    Frame();
    EXPECT_TRUE(keys->IsReleased(12));
}

TEST_F(GameInput, RecordedPressesReachTheButtonsInTheFramesTheyWereRecordedFor) {
    Start();
    auto recording = std::make_shared<platform::RecordedKeySource>(std::vector<platform::RecordedKey>{
        {0, kUpArrow, true}, {1, kS, true}, {1, kS, false}, {3, kUpArrow, false}});
    system->GetInputDevices()->SetEventSource(recording);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        std::string state;
        for (const int button : {0, 4}) {
            state += keys->IsPressed(button)    ? 'P'
                     : keys->IsReleased(button) ? 'R'
                     : keys->IsDown(button)     ? 'D'
                                                : '.';
        }
        seen.push_back(state);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"P.", "DP", "DR", "R.", ".."}));
    EXPECT_TRUE(recording->Finished());
}

TEST_F(GameInput, ThePadsAxesAndHatPressTheDirectionButtonsThroughItsEighteenBinds) {
    auto controller = platform::VirtualPad::Attach({6, 12, 1});
    ASSERT_NE(controller, nullptr);
    Start();
    if (system->GetGamePadCount() != 1) {
        GTEST_SKIP() << "a controller is attached to this machine";
    }
    auto* pad = static_cast<TaDI8GamePadDevice*>(system->GetGamePad(0));
    struct Row {
        int x, y, z, hat;
        std::set<int> codes;  // the extra buttons down
    };
    const Row rows[] = {
        {0, -32768, 0, -1, {128}},
        {32767, 0, 0, -1, {129}},
        {0, 32767, 0, -1, {130}},
        {-32768, 0, 0, -1, {131}},
        {0, 0, -32768, -1, {132}},
        {0, 0, 32767, -1, {133}},
        {0, -8192, 8192, -1, {}},  // the dead zone's edges
        {0, 0, 0, 0, {128}},
        {0, 0, 0, 4500, {128, 129}},
        {0, 0, 0, 9000, {129}},
        {0, 0, 0, 13500, {129, 130}},
        {0, 0, 0, 18000, {130}},
        {0, 0, 0, 22500, {130, 131}},
        {0, 0, 0, 27000, {131}},
        {0, 0, 0, 31500, {128, 131}},
        {-20000, -20000, 0, 4500, {128, 129, 131}},
        {0, 0, 0, -1, {}},
    };
    for (const Row& row : rows) {
        controller->SetAxis(0, row.x);
        controller->SetAxis(1, row.y);
        controller->SetAxis(2, row.z);
        controller->SetHat(0, row.hat);
        // The window thread takes the pad's change with its events; wait until a frame sees it.
        bool arrived = false;
        for (int attempt = 0; attempt < 500 && !arrived; ++attempt) {
            Frame();
            const platform::PadState& state = pad->GetCurrentState();
            arrived = state.axes[0] == row.x && state.axes[1] == row.y && state.axes[2] == row.z &&
                      state.hats[0] == row.hat;
            if (!arrived) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        ASSERT_TRUE(arrived) << row.hat;
        std::set<int> codes;
        for (int code = 128; code < 136; ++code) {
            if (pad->IsDown(code)) {
                codes.insert(code);
            }
        }
        EXPECT_EQ(codes, row.codes) << row.x << ' ' << row.y << ' ' << row.z << ' ' << row.hat;
        for (int direction = 0; direction < 4; ++direction) {  // buttons 0 ... 3 are codes 128 ... 131
            EXPECT_EQ(keys->IsDown(direction), row.codes.count(128 + direction) != 0) << direction;
        }
    }
}

// Real key presses: run under an X server, e.g. `xvfb-run -a ctest --preset default -R RealWindow`.
TEST_F(GameInput, KeysTypedIntoARealWindowReachTheButtons) {
    if (std::getenv("DISPLAY") == nullptr || std::system("command -v xdotool > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs an X display and xdotool";
    }
    ScopedEnvironment driver("SDL_VIDEODRIVER", "x11");
    Start("festa input check");
    ASSERT_EQ(std::system("xdotool search --sync --name '^festa input check$' windowfocus --sync "
                          "key --delay 100 Up z space"),
              0);
    std::set<int> pressed;
    for (int frame = 0; frame < 300 && pressed.size() < 3; ++frame) {
        Frame();
        for (const int button : {0, 5, 12}) {
            if (keys->IsPressed(button)) {
                pressed.insert(button);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_EQ(pressed, (std::set<int>{0, 5, 12}));
}

// Taps shorter than a frame, each pressed and released between two polls, under a real X server:
// every one of them must read as one press of its button.
TEST_F(GameInput, TapsShorterThanAFrameIntoARealWindowEachCountAsOnePress) {
    if (std::getenv("DISPLAY") == nullptr || std::system("command -v xdotool > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs an X display and xdotool";
    }
    ScopedEnvironment driver("SDL_VIDEODRIVER", "x11");
    Start("festa tap check");
    constexpr int kTaps = 20;
    std::string command = "xdotool search --sync --name '^festa tap check$' windowfocus --sync";
    for (int tap = 0; tap < kTaps; ++tap) {
        command += " keydown --delay 0 z keyup --delay 0 z sleep 0.15";
    }
    std::atomic<bool> typed = false;
    int result = -1;
    std::thread typist([&] {
        result = std::system(command.c_str());
        typed = true;
    });
    int presses = 0;
    // Frames at 60 per second until ten frames after the last tap.
    for (int framesAfter = 0; framesAfter < 10; framesAfter += typed ? 1 : 0) {
        Frame();
        presses += keys->IsPressed(5) ? 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    typist.join();
    ASSERT_EQ(result, 0);
    EXPECT_EQ(presses, kTaps);
}
