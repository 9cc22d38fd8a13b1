/*
 * Checks how raw controller values become axis values, how binds turn axes and hat directions into
 * button presses, and what a pad reads once the window is inactive or the controller is gone. The
 * fixture gives the input one pad and sets a device up on it. Its Poll helper sets raw values,
 * polls the input and then updates the device, and that order is needed for the values to arrive.
 * A bind can be evaluated directly against the pad, or added to it so that its button code reads
 * as down.
 */
#include "talos/InputSystem/GamePadDevice.h"

#include <gtest/gtest.h>

#include "support/InputFixture.h"

using platform::WindowEventKind;
using namespace Talos::InputSystem;

TEST(GamePadAxis, RawValuesMapWithADeadZoneOntoMinusOneToOne) {
    struct Row {
        std::int32_t raw;
        float value;
    };
    // Values up to 8192 on either side give 0, and the rest is stretched to reach exactly 1 or -1.
    // The plus side has 32767 - 8192 = 24575 steps and the minus side 24576, hence the two
    // divisors. For example, 20480 gives (20480 - 8192) / 24575, about 0.5.
    const Row rows[] = {
        {0, 0.0f},
        {8192, 0.0f},
        {-8192, 0.0f},
        {8193, 1.0f / 24575},
        {-8193, -1.0f / 24576},
        {20480, 12288.0f / 24575},
        {32767, 1.0f},
        {-32768, -1.0f},
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(AxisValueOf(row.raw), row.value) << row.raw;
    }
}

namespace {

// A controller with six axes, 16 buttons and one hat as pad 0 of the input, set up on the window.
class GamePad : public DeviceFixture {
protected:
    // The pad is added to the input before Init, which fails for an index the input does not have.
    void SetUp() override {
        DeviceFixture::SetUp();
        input->AddPad({6, 16, 1});
        ASSERT_TRUE(pad.Init(input));
    }
    // The device goes before the base fixture takes down what it is attached to. From here on the
    // reference `pad` no longer names a live object.
    void TearDown() override {
        owned.reset();
        DeviceFixture::TearDown();
    }
    // One poll with the pad's X, Y and Z axes and its hat at these values.
    void Poll(int x, int y, int z, int hat) {
        // Only axes and the hat are set here. A button set through the input keeps its value from
        // one call to the next.
        input->SetPadAxis(0, 0, x);
        input->SetPadAxis(0, 1, y);
        input->SetPadAxis(0, 2, z);
        input->SetPadHat(0, 0, hat);
        input->Poll();
        pad.Update();
    }

    // Has to be declared before `pad`, which is bound to the object it holds.
    std::unique_ptr<TaDI8GamePadDevice> owned = std::make_unique<TaDI8GamePadDevice>(0, 0);
    TaDI8GamePadDevice& pad = *owned;
};

}  // namespace

TEST_F(GamePad, AxisBindsHoldBeyondTheirThresholdAndHatBindsInsideTheirWindowWithoutWrapping) {
    struct Row {
        const char* what;
        std::shared_ptr<ITalosGamePadKeyBind> bind;
        int x, y, z, hat;
        bool expected;
    };
    // Thresholds are signed and compared with the mapped value: -20000 becomes (-20000 + 8192) /
    // 24576, about -0.48, which falls short of -0.5. Hat values are hundredths of a degree
    // clockwise from north, with -1 for centred. A hat window is a plain difference: 35900 is one
    // degree west of north but 35900 away from 0, so a window of 500 misses it.
    const Row rows[] = {
        {"X minus just past the dead zone", std::make_shared<TaXAxisMinusBind>(131, 0.0f), -8193, 0, 0, -1,
         true},
        {"X minus at the dead zone's edge", std::make_shared<TaXAxisMinusBind>(131, 0.0f), -8192, 0, 0, -1,
         false},
        {"X minus on the plus side", std::make_shared<TaXAxisMinusBind>(131, 0.0f), 32767, 0, 0, -1, false},
        {"X plus at full", std::make_shared<TaXAxisPlusBind>(129, 0.0f), 32767, 0, 0, -1, true},
        {"X plus at the dead zone's edge", std::make_shared<TaXAxisPlusBind>(129, 0.0f), 8192, 0, 0, -1,
         false},
        {"Y minus short of its threshold", std::make_shared<TaYAxisMinusBind>(128, -0.5f), 0, -20000, 0, -1,
         false},
        {"Y minus past its threshold", std::make_shared<TaYAxisMinusBind>(128, -0.5f), 0, -32768, 0, -1,
         true},
        {"Y plus", std::make_shared<TaYAxisPlusBind>(130, 0.0f), 0, 9000, 0, -1, true},
        {"Z minus", std::make_shared<TaZAxisMinusBind>(132, 0.0f), 0, 0, -9000, -1, true},
        {"Z plus on the minus side", std::make_shared<TaZAxisPlusBind>(133, 0.0f), 0, 0, -9000, -1, false},
        {"east exactly", std::make_shared<TaPOVEBind>(129, 0), 0, 0, 0, 9000, true},
        {"east one off", std::make_shared<TaPOVEBind>(129, 0), 0, 0, 0, 9001, false},
        {"east when centred", std::make_shared<TaPOVEBind>(129, 0), 0, 0, 0, -1, false},
        {"north inside its window", std::make_shared<TaPOVNBind>(128, 500), 0, 0, 0, 500, true},
        {"north seen from just west of it", std::make_shared<TaPOVNBind>(128, 500), 0, 0, 0, 35900, false},
        {"north when centred", std::make_shared<TaPOVNBind>(128, 500), 0, 0, 0, -1, false},
        {"north-west", std::make_shared<TaPOVNWBind>(128, 0), 0, 0, 0, 31500, true},
        {"south-east", std::make_shared<TaPOVESBind>(129, 0), 0, 0, 0, 13500, true},
    };
    for (const Row& row : rows) {
        Poll(row.x, row.y, row.z, row.hat);
        // The centred value needs a check of its own, because -1 lies within 500 of north's 0. No
        // extra buttons were added in this test, so Evaluate does not need the bind's code to
        // exist on the pad.
        EXPECT_EQ(row.bind->Evaluate(pad), row.expected) << row.what;
    }
}

TEST_F(GamePad, BindsPressTheButtonsTheyNameWhenThePadHasThem) {
    // Extra codes start at 128, so eight of them are 128 to 135, and eight more reach 143. AddBind
    // looks at the code at once and drops a bind whose button does not exist, so the extra buttons
    // must be added before the binds.
    pad.AddExtraButtons(8);
    auto left = std::make_shared<TaXAxisMinusBind>(131, 0.0f);
    auto south = std::make_shared<TaPOVSBind>(5, 0);
    pad.AddBind(std::make_shared<TaXAxisMinusBind>(140, 0.0f));  // beyond the 8 extra buttons
    pad.AddBind(left);
    pad.AddBind(std::make_shared<TaPOVSBind>(20, 0));  // beyond the 16 buttons
    pad.AddBind(south);
    pad.AddExtraButtons(8);  // code 140 exists now, but its bind was not added

    // Full left and due south satisfy both binds that were kept. Code 5 is one of the pad's own
    // buttons, so a bind can press those as well as extra ones.
    Poll(-32768, 0, 0, 18000);
    EXPECT_TRUE(pad.IsDown(131));
    EXPECT_TRUE(pad.IsPressed(131));
    EXPECT_TRUE(pad.IsDown(5));
    EXPECT_FALSE(pad.IsDown(140));
    EXPECT_FALSE(pad.IsDown(20));

    // The raw values stay the same, so the release comes from removing the bind alone: bound
    // buttons are worked out again at each update.
    pad.RemoveBind(left);
    Poll(-32768, 0, 0, 18000);
    EXPECT_FALSE(pad.IsDown(131));
    EXPECT_TRUE(pad.IsReleased(131));
    EXPECT_TRUE(pad.IsDown(5));
    pad.ClearBinds();
    Poll(-32768, 0, 0, 18000);
    EXPECT_FALSE(pad.IsDown(5));
}

TEST_F(GamePad, AnInactiveOrDetachedPadReadsNothingPressed) {
    pad.AddExtraButtons(8);
    pad.AddBind(std::make_shared<TaPOVNBind>(128, 0));
    input->SetPadButton(0, 2, true);
    Poll(0, 0, 0, 0);
    ASSERT_TRUE(pad.IsDown(2));
    ASSERT_TRUE(pad.IsDown(128));
    EXPECT_EQ(pad.GetPov(), 0);

    window->Deliver(Of(WindowEventKind::Deactivated));
    EXPECT_EQ(pad.GetState(), kDeviceReleased);  // not handed out by the input system
    Poll(0, 0, 0, 9000);
    EXPECT_FALSE(pad.IsDown(2));
    EXPECT_FALSE(pad.IsDown(128));
    // Being inactive is not a failed poll, which tells this case from the detached controller
    // further down.
    EXPECT_TRUE(pad.LastPollSucceeded());

    window->Deliver(Of(WindowEventKind::Activated));
    Poll(0, 0, 0, 9000);
    // Button 2 was never let go in the input, so it comes back as a new press.
    EXPECT_TRUE(pad.IsPressed(2));
    EXPECT_EQ(pad.GetPov(), 9000);

    // The failed poll clears the pad: button 2, down in the last update, now gives a release, and
    // the hat reads centred although the helper sets it to north.
    input->DetachPad(0);
    Poll(0, 0, 0, 0);
    EXPECT_FALSE(pad.LastPollSucceeded());
    EXPECT_FALSE(pad.IsDown(2));
    EXPECT_TRUE(pad.IsReleased(2));
    EXPECT_EQ(pad.GetPov(), -1);
}

TEST_F(GamePad, ThePadHasWhatTheInputGivesAndNoSetUpWithoutIt) {
    EXPECT_FALSE(pad.IsPlaceholder());
    EXPECT_EQ(pad.GetAxisCount(), 6);
    EXPECT_EQ(pad.GetKeyCount(), 16);
    EXPECT_EQ(pad.GetPovCount(), 1);
    // The base is 128 although the pad has 16 buttons, so codes 16 to 127 name nothing on it.
    EXPECT_EQ(pad.GetExtraButtonBase(), 128);
    auto missing = std::make_unique<TaDI8GamePadDevice>(1, 1);  // the input has one pad only
    EXPECT_FALSE(missing->Init(input));
    EXPECT_FALSE(pad.Init(nullptr));
}
