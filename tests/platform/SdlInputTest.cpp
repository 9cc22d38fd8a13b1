// The machine's input with a software pad: what the pad does reaches the polls once the thread
// that takes the window's events has taken them.

#include <gtest/gtest.h>

#include <thread>

#include "platform/Input.h"
#include "platform/VirtualPad.h"
#include "platform/Window.h"

namespace {

// Takes the window's events and polls until the pad's state satisfies `wanted` (at most 5 s).
template <typename Wanted>
bool PumpUntil(platform::IWindow& window, platform::IInputDevices& input, Wanted wanted) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        while (window.NextEvent(0)) {
        }
        if (wanted(input.Poll().pads.at(0))) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

TEST(SdlInput, ASoftwarePadIsListedAndItsAxesHatsAndButtonsReachThePolls) {
    auto window = platform::OpenWindow({});  // takes the events on this thread
    ASSERT_NE(window, nullptr);
    auto pad = platform::VirtualPad::Attach({6, 12, 1});
    ASSERT_NE(pad, nullptr);
    std::shared_ptr<platform::IInputDevices> input = platform::OpenInputDevices();
    ASSERT_EQ(input->GetPadCount(), 1);
    const platform::PadInfo info = *input->GetPadInfo(0);
    EXPECT_EQ(info.axes, 6);
    EXPECT_EQ(info.buttons, 12);
    EXPECT_EQ(info.hats, 1);

    pad->SetAxis(1, -20000);
    pad->SetAxis(5, 32767);
    pad->SetHat(0, 13500);
    pad->SetButton(11, true);
    EXPECT_TRUE(PumpUntil(*window, *input, [](const std::optional<platform::PadState>& state) {
        return state && state->axes[1] == -20000 && state->axes[5] == 32767 && state->hats[0] == 13500 &&
               state->buttons[11] == platform::kDown;
    }));

    pad->SetHat(0, platform::kHatCentred);
    EXPECT_TRUE(PumpUntil(*window, *input, [](const std::optional<platform::PadState>& state) {
        return state && state->hats[0] == platform::kHatCentred;
    }));

    pad.reset();
    EXPECT_TRUE(PumpUntil(*window, *input,
                          [](const std::optional<platform::PadState>& state) { return !state.has_value(); }));
}
