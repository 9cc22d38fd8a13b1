// The commands that move, turn, scale, fade and shake their target.

#include <algorithm>

#include "command/AnimCommand.h"
#include "command/LungeCommands.h"
#include "command/ShakeCommands.h"
#include "command/TweenCommands.h"
#include "talos/Utility/Easing.h"
#include "tests/command/CommandTestSupport.h"
#include "world/DungeonCamera.h"

namespace Easing = Talos::Utility::Easing;

namespace {

// At a quarter of the way, kind 1 is smoothstep (3 × 0.0625 - 2 × 0.015625 = 0.15625), kind 2 the
// square (0.0625) and kind 3 its mirror (1 - 0.75² = 0.4375). Each kind must give exactly 0 and 1
// at the ends, or a tween would miss its start or end value.
TEST(EaseByKindTest, KindsOneToThreeEaseAndEveryOtherKindIsLinear) {
    struct Case {
        int kind;
        float quarter;
    };
    for (const Case& c :
         {Case{0, 0.25f}, Case{1, 0.15625f}, Case{2, 0.0625f}, Case{3, 0.4375f}, Case{9, 0.25f}}) {
        EXPECT_FLOAT_EQ(EaseByKind(c.kind, 0.25f), c.quarter) << c.kind;
        EXPECT_FLOAT_EQ(EaseByKind(c.kind, 0), 0) << c.kind;
        EXPECT_FLOAT_EQ(EaseByKind(c.kind, 1), 1) << c.kind;
    }
}

TEST_F(CommandTest, RangedCommandsEaseBetweenTheirTimesAndLandOnTheEndValue) {
    CCmdMoveLocation move(&actor, {0, 0}, {100, 200}, 0, 1, 2);
    move.Update(0.5f);
    // Easing kind 2 squares the progress: half the time gives 0.25 of the way, so 25 of 100 and 50
    // of 200.
    EXPECT_EQ(actor.GetPixelPosition(), (std::array<float, 2>{25, 50}));
    // The clock is now 1.25, past the end at 1. The progress is held at 1, so the actor does not
    // overshoot.
    EXPECT_TRUE(move.Update(0.75f));
    EXPECT_EQ(actor.GetPixelPosition(), (std::array<float, 2>{100, 200}));

    CCmdParabolicMove arc(&item, {0, 0}, {100, 0}, 40, 0, 1);
    arc.Update(0.5f);
    // Halfway along, the arc is at its full height of 40, which is negative because y grows
    // downwards.
    EXPECT_EQ(item.GetPixelPosition(), (std::array<float, 2>{50, -40}));

    // The easing depends on the direction of the fade: a rising alpha eases out and a falling one
    // eases in. That is why both stand at 191 halfway.
    CCmdSetAlpha fadeIn(&actor, 0, 255, 0, 1);
    fadeIn.Update(0.5f);
    EXPECT_EQ(actor.GetAlpha(), 191);  // ease-out: 255 × 0.75, truncated
    CCmdSetAlpha fadeOut(&actor, 255, 0, 0, 1);
    fadeOut.Update(0.5f);
    EXPECT_EQ(actor.GetAlpha(), 191);  // ease-in: 255 − 255 × 0.25
}

TEST_F(CommandTest, AZeroLengthTweenJumpsToItsEndValue) {
    // Start and end are both 0.5 s, so there is no length to divide the elapsed time by. Once the
    // clock reaches 0.5 the end value is set directly.
    CCmdScaling scale(&actor, {1, 1}, {2, 3}, 0.5f, 0.5f, 1);
    EXPECT_FALSE(scale.Update(0.25f));
    EXPECT_EQ(actor.GetScale(), (std::array<float, 2>{1, 1}));
    EXPECT_TRUE(scale.Update(0.25f));
    EXPECT_EQ(actor.GetScale(), (std::array<float, 2>{2, 3}));
}

TEST_F(CommandTest, ATintOutsideZeroToOneIsHeldToTheByteRange) {
    // With start and end at 0 the first update applies the second colour: red 1 gives 255, green
    // 0.5 gives 127.5, cut to 127, and blue -1 is held at 0.
    CCmdSetColor tint(&actor, {0, 0.5f, 2, 1}, {1, 0.5f, -1, 1}, 0, 0);
    tint.Update(0);
    EXPECT_EQ(actor.GetTint(), (std::array<std::uint8_t, 3>{0, 127, 255}));  // blue, green, red
}

TEST_F(CommandTest, TheWiggleStaysBetweenItsBaseAndFullOpacity) {
    // The base opacity is 0.4 and the wiggle adds up to 0.6, so the peak is exactly 1. The fine
    // step of 1/240 s lets the samples come close enough to both extremes.
    CCmdWiggle wiggle(&actor, 0, 1, 11.5f, 0.6f, 0.4f);
    int lowest = 255;
    int highest = 0;
    while (!wiggle.Update(1.0f / 240)) {
        lowest = std::min<int>(lowest, actor.GetAlpha());
        highest = std::max<int>(highest, actor.GetAlpha());
    }
    EXPECT_EQ(lowest, 102);  // 255 × 0.4, rounded
    EXPECT_EQ(highest, 255);
}

TEST_F(CommandTest, AShakeLeavesNoOffsetAndKeepsAMoveMadeMeanwhile) {
    actor.SetPixelPosition(100, 100);
    // The shake has to take back its own last offset in each update. Restoring a position saved at
    // the start would undo the ten steps of 1 made below, and x would end at 100 instead of 110.
    CCmdShake shake(&actor, {10, 6}, {0.2f, 0.1f}, {0, 0.05f}, 0, 1);
    for (int frame = 0; frame < 10; ++frame) {
        shake.Update(1.0f / 60);
        const auto& at = actor.GetPixelPosition();
        actor.SetPixelPosition(at[0] + 1, at[1]);  // something else walks the actor meanwhile
    }
    // Nothing else moves y, so a difference here proves that the shake is under way.
    EXPECT_NE(actor.GetPixelPosition()[1], 100);
    while (!shake.Update(1.0f / 60)) {
    }
    EXPECT_FLOAT_EQ(actor.GetPixelPosition()[0], 110);
    EXPECT_FLOAT_EQ(actor.GetPixelPosition()[1], 100);
}

TEST_F(CommandTest, TheCameraShakeStartsAtItsDelay) {
    CDungeonCamera camera;
    CCmdShakeCamera shake(&camera, 40, 0.4f, 4, 0.5f, true);
    EXPECT_FALSE(shake.Update(0.25f));
    EXPECT_FALSE(camera.IsShaking());
    // The command ends in the update that starts the shake, while the camera goes on shaking by
    // itself.
    EXPECT_TRUE(shake.Update(0.25f));
    EXPECT_TRUE(camera.IsShaking());
}

TEST_F(CommandTest, ThePossessionDashEndsAHundredAndTenAlongTheFacing) {
    for (const int facing : {0, 3}) {
        actors.Of(actor).facing = facing;
        // The dash starts from the 500, 500 passed in and not from where the actor stands, so the
        // second round is unaffected by the first.
        CCmdPossessionMove dash(&actor, 0.1f, 500, 500);
        EXPECT_LE(UpdatesUntilFinished(dash, 1.0f / 60), 40);
        // Facing 0 points up and facing 3 down to the right. The diagonal covers 110 on each axis
        // and is not shortened to a total length of 110.
        const float dx = facing == 0 ? 0 : 110;
        const float dy = facing == 0 ? -110 : 110;
        EXPECT_EQ(actor.GetPixelPosition(), (std::array<float, 2>{500 + dx, 500 + dy})) << facing;
    }
}

TEST_F(CommandTest, TheRushEndsAtItsBaseAndGivesThePlayersCameraBack) {
    CDungeonCamera camera;
    camera.SetMode(CDungeonCamera::eMode::Follow);
    CommandServices services = FakeServices();
    services.camera = &camera;
    Install(services);
    actors.Of(actor).player = true;
    actors.Of(actor).facing = 2;
    actor.SetPixelPosition(200, 300);

    CCmdRushMove rush(&actor, 0.25f);
    rush.Start();
    float farthest = 0;
    int updates = 0;
    while (!rush.Update(0.0625f)) {
        ++updates;
        farthest = std::max(farthest, actor.GetPixelPosition()[0] - 200);
        // The clock reaches the 0.25 s delay in the fourth update (4 × 0.0625). From then on the
        // rush holds the camera free, so that it does not follow the lunge.
        EXPECT_EQ(camera.GetMode(),
                  updates >= 4 ? CDungeonCamera::eMode::Free : CDungeonCamera::eMode::Follow);
    }
    EXPECT_EQ(updates, 11);  // three updates before 0.25 s, then 0.5 s of lunge
    EXPECT_FLOAT_EQ(farthest, 30);
    EXPECT_EQ(actor.GetPixelPosition(), (std::array<float, 2>{200, 300}));
    // The camera's earlier mode is expected back only after Finish, so a rush must be finished as
    // well as updated to its end.
    rush.Finish();
    EXPECT_EQ(camera.GetMode(), CDungeonCamera::eMode::Follow);
}

TEST_F(CommandTest, TweenKeysSumOnTheirChannelsAroundTheAnchor) {
    const std::array<float, 2> anchor{1000, 2000};
    const TweenKey keys[] = {
        {TweenKey::X, TweenKey::Linear, 100, 0, 0, 1},
        {TweenKey::X, TweenKey::Constant, 5, 0, 0.5f, 1},
        {TweenKey::ScaleX, TweenKey::Constant, 1, 0, 0, 0},
        {TweenKey::ScaleY, TweenKey::Smooth, 2, 0, 0, 1},
        {TweenKey::Alpha, TweenKey::Constant, 0.8f, 0, 0, 0},
        {TweenKey::Alpha, TweenKey::Constant, 0.8f, 0, 0, 0},  // the sum passes 1
        {TweenKey::Rotation, 9, 3, 0, 0, 1},                   // an unknown curve adds nothing
    };
    CCmdAnim tween(&actor, 0.25f, &anchor, keys);
    EXPECT_FALSE(tween.Update(0.25f));
    EXPECT_EQ(actor.GetPixelPosition()[0], 1025);  // the keys start only at the delay
    EXPECT_FALSE(tween.Update(0.5f));
    // At 0.75 s the linear key gives 75 and the constant key, which began at 0.5 s, adds 5: 1000 +
    // 80. No key moves y, so it stays at the anchor.
    EXPECT_EQ(actor.GetPixelPosition(), (std::array<float, 2>{1080, 2000}));
    // The scale is the plain sum of its keys, with no 1 added: a ScaleX key of 1 means normal
    // width.
    EXPECT_EQ(actor.GetScale(), (std::array<float, 2>{1, 2 * Easing::Smoothstep(0.75f)}));
    // The two alpha keys sum to 1.6, which is held at 1 and so gives 255.
    EXPECT_EQ(actor.GetAlpha(), 255);
    EXPECT_EQ(actor.GetRotation(), 0);
    EXPECT_TRUE(tween.Update(0.25f));
    EXPECT_EQ(actor.GetPixelPosition()[0], 1105);
    EXPECT_EQ(actor.GetRotation(), 3);  // an ended key adds its full amplitude
}

TEST_F(CommandTest, ATweenWhoseKeysAllEndAtZeroFinishesInTheFirstUpdateAfterItsDelay) {
    // The key starts and ends at 0, so it is already over when the delay is reached. It adds its
    // full amplitude of 7, although its curve is a pulse.
    const TweenKey keys[] = {{TweenKey::Y, TweenKey::Pulse, 7, 0, 0, 0}};
    CCmdAnim tween(&actor, 0.5f, nullptr, keys);
    EXPECT_FALSE(tween.Update(0.25f));
    EXPECT_TRUE(tween.Update(0.25f));
    EXPECT_EQ(actor.GetPixelPosition()[1], 7);
}

}  // namespace
