/*
 * Checks how TaVirtualKey turns the raw button states of several devices into down, pressed,
 * released, repeated and held-frame answers for numbered buttons. A test scripts which codes are
 * down in a ScriptedButtons device, calls Update once for each simulated frame, and then queries a
 * button. The answers describe the latest Update, so changing a device has no effect until the
 * next one. Devices have to be added before a binding can name them.
 */
#include "talos/InputSystem/VirtualKey.h"

#include "support/ScriptedButtons.h"

#include <gtest/gtest.h>

#include <vector>

using Talos::InputSystem::TaVirtualKey;

namespace {

constexpr int kUpArrow = 120;
constexpr int kPadUp = 128;

// Button 0 bound to the keyboard's up arrow and the pad's up direction, as the game binds it.
struct GameLikeKeys {
    GameLikeKeys() {
        // The order matters: Bind names a device by the index it got when added, so the keyboard
        // has to come first to be device 0 and the pad second to be device 1.
        keys.AddDevice(&keyboard);
        keys.AddDevice(&pad);
        keys.Bind(0, 0, kUpArrow);
        keys.Bind(0, 1, kPadUp);
    }
    // One frame with the button held or not.
    void Frame(bool held) {
        if (held) {
            keyboard.down.insert(kUpArrow);
        } else {
            // Letting go empties the whole keyboard, including codes a test put there itself, but
            // leaves the pad as it is.
            keyboard.down.clear();
        }
        keys.Update();
    }

    // The devices are declared before the keys that hold pointers to them, so they are destroyed
    // after the keys.
    ScriptedButtons keyboard;
    ScriptedButtons pad;
    TaVirtualKey keys;
};

}  // namespace

TEST(VirtualKey, AHoldCountsOnWhenThePressMovesBetweenKeyboardAndPadWithoutAGap) {
    GameLikeKeys game;
    struct Step {
        bool keyboard;
        bool pad;
        bool down;
        bool pressed;
        std::uint32_t held;
    };
    const Step steps[] = {
        {true, false, true, true, 0},   // the key goes down
        {true, true, true, false, 1},   // both
        {false, true, true, false, 2},  // only the pad
        {false, true, true, false, 3},
        {true, false, true, false, 4},    // back to the keyboard in the same frame
        {false, false, false, false, 0},  // let go
        {false, true, true, true, 0},     // a new press
    };
    int frame = 0;
    for (const Step& step : steps) {
        // Both devices are set anew before the single Update, so a press that moves from one to
        // the other appears as one change with no empty frame between. That is why the held count
        // runs 0, 1, 2, 3, 4 across the first five steps.
        game.keyboard.down.clear();
        game.pad.down.clear();
        if (step.keyboard) {
            game.keyboard.down.insert(kUpArrow);
        }
        if (step.pad) {
            game.pad.down.insert(kPadUp);
        }
        game.keys.Update();
        EXPECT_EQ(game.keys.IsDown(0), step.down) << frame;
        EXPECT_EQ(game.keys.IsPressed(0), step.pressed) << frame;
        EXPECT_EQ(game.keys.GetHeldFrames(0), step.held) << frame;
        ++frame;
    }
}

TEST(VirtualKey, AHeldButtonRepeatsInItsSecondFrameThenFromTheDelayAtEveryInterval) {
    for (const std::uint32_t interval : {8u, 6u, 0u}) {
        GameLikeKeys game;
        game.keys.SetRepeatInterval(interval);
        std::vector<std::uint32_t> pressed, repeated;
        // The held count is 0 in the first frame, so the loop index equals it. With an interval of
        // 8 the repeats after the delay fall at 24, 32 and 40; the next, 48, lies beyond the 45
        // frames.
        for (std::uint32_t frame = 0; frame < 45; ++frame) {
            game.Frame(true);
            if (game.keys.IsPressed(0)) {
                pressed.push_back(frame);
            }
            if (game.keys.IsRepeated(0)) {
                repeated.push_back(frame);
            }
        }
        game.Frame(false);
        EXPECT_TRUE(game.keys.IsReleased(0));
        EXPECT_FALSE(game.keys.IsRepeated(0));
        game.Frame(false);
        EXPECT_FALSE(game.keys.IsReleased(0));

        EXPECT_EQ(pressed, std::vector<std::uint32_t>{0});
        const std::vector<std::vector<std::uint32_t>> expected = {
            {1, 24, 32, 40}, {1, 24, 30, 36, 42}, {1}};  // an interval of 0 repeats no more
        EXPECT_EQ(repeated, expected[interval == 8 ? 0 : interval == 6 ? 1 : 2]) << interval;
    }

    // A press that lasts one frame never repeats, because the earliest repeat comes in the second
    // held frame.
    GameLikeKeys tap;
    tap.Frame(true);
    EXPECT_TRUE(tap.keys.IsPressed(0));
    EXPECT_FALSE(tap.keys.IsRepeated(0));
    tap.Frame(false);
    EXPECT_FALSE(tap.keys.IsRepeated(0));
}

TEST(VirtualKey, IgnoringHidesEveryButtonUntilAnUpdateFindsNoneDown) {
    GameLikeKeys game;
    game.keys.Bind(1, 0, 30);
    game.Frame(true);
    game.Frame(true);
    game.keys.IgnoreUntilReleased();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(game.keys.Update() & TaVirtualKey::kIgnoreUntilReleased,
                  TaVirtualKey::kIgnoreUntilReleased);
        EXPECT_FALSE(game.keys.IsDown(0));
        EXPECT_FALSE(game.keys.IsPressed(0));
        EXPECT_FALSE(game.keys.IsRepeated(0));
        // The two frames before the ignore took the count to 1, so the first update in this loop
        // makes it 2.
        EXPECT_EQ(game.keys.GetHeldFrames(0), frame + 2u);  // the count itself goes on
    }
    // Another button pressed while the first is let go keeps ignoring.
    game.keyboard.down = {30};
    // Button 0 goes up and button 1 goes down in the same update. Something is still down, so
    // neither the release nor the press may show.
    game.keys.Update();
    EXPECT_FALSE(game.keys.IsPressed(1));
    EXPECT_FALSE(game.keys.IsReleased(0));

    game.Frame(false);  // nothing down: the flag clears in this update
    EXPECT_EQ(game.keys.Update(), 0u);
    EXPECT_FALSE(game.keys.IsReleased(0));
    game.Frame(true);
    EXPECT_TRUE(game.keys.IsPressed(0));
}

TEST(VirtualKey, BindGrowsTheSetUpTo32ButtonsAndRefusesWhatItCannotBind) {
    ScriptedButtons keyboard;
    TaVirtualKey keys;
    EXPECT_FALSE(keys.AddDevice(nullptr));
    ASSERT_TRUE(keys.AddDevice(&keyboard));
    EXPECT_TRUE(keys.Bind(1, 0, 10));
    EXPECT_EQ(keys.GetKeyCount(), 2);

    EXPECT_FALSE(keys.Bind(32, 0, 10));
    EXPECT_EQ(keys.GetKeyCount(), 2);
    EXPECT_TRUE(keys.Bind(5, 0, 11));
    EXPECT_EQ(keys.GetKeyCount(), 6);
    EXPECT_FALSE(keys.Bind(7, 1, 12));  // no device 1: the set is grown all the same
    EXPECT_EQ(keys.GetKeyCount(), 8);
    EXPECT_TRUE(keys.Bind(31, 0, 13));
    EXPECT_EQ(keys.GetKeyCount(), 32);

    // Code 12 is down on the keyboard, yet button 7 stays up because its binding to device 1 was
    // refused.
    keyboard.down = {11, 12};
    keys.Update();
    EXPECT_TRUE(keys.IsDown(5));
    EXPECT_FALSE(keys.IsDown(7));
    EXPECT_FALSE(keys.IsDown(32));  // beyond the set: nothing

    // Clearing the bindings shrinks the set to no buttons but keeps the devices; Reset drops the
    // devices too.
    keys.ClearBindings();
    EXPECT_EQ(keys.GetKeyCount(), 0);
    EXPECT_EQ(keys.GetDeviceCount(), 1);
    keys.Reset();
    EXPECT_EQ(keys.GetDeviceCount(), 0);
}
