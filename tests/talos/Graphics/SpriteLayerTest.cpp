/*
 * Checks the arithmetic of sprite animation without a window or device: curve evaluation of a
 * single key, then a layer that adds tween keys into per-channel outputs and steps frame keys
 * through cells. The animation tests add keys, feed in time by hand through the update calls, and
 * read back outputs, key times or the current cell. Time carries over from call to call, so the
 * order of the updates is part of each expectation.
 */
#include "talos/Graphics/SpriteLayer.h"

#include <gtest/gtest.h>

using namespace Talos::Graphics;

TEST(TweenKey, CurvesAtHalfWay) {
    struct Case {
        std::uint8_t curve;
        float expected;
    };
    const Case cases[] = {{kCurveHeld, 10},      {kCurveLinear, 5}, {kCurveEaseIn, 2.5f},
                          {kCurveEaseOut, 7.5f}, {kCurveSmooth, 5}, {9, 0}};
    for (const Case& c : cases) {
        // The key runs from 1 to 3, so time 2 is progress 0.5: ease-in gives 10 * 0.25 = 2.5 and
        // ease-out 10 * (1 - 0.25) = 7.5. Curve 9 yields 0 rather than the key's value.
        const TweenKey key{0, c.curve, 10, 0, 1, 3, 0};
        EXPECT_NEAR(TweenKey::Evaluate(key, 2), c.expected, 1e-5) << int(c.curve);
    }
    // Periodic: a quarter into its period of 1.
    const TweenKey wave{0, kCurvePeriodic, 10, 1, 0, 4, 0};
    EXPECT_NEAR(TweenKey::Evaluate(wave, 0.25f), 10 * 10.392304f * 0.25f * 0.375f, 1e-4);
    // The bump peaks mid-period; the fast-ends curve is past a third at a quarter of its span.
    const TweenKey bump{0, kCurveBump, 10, 2, 0, 4, 0};
    EXPECT_NEAR(TweenKey::Evaluate(bump, 3.0f), 10, 1e-4);
    // 2.5 is 0.5 into the second period of 2, a quarter of the way: 10 * 0.5625 = 5.625.
    EXPECT_NEAR(TweenKey::Evaluate(bump, 2.5f), 10 * 16 * 0.0625f * 0.5625f, 1e-4);
    const TweenKey fastEnds{0, kCurveFastEnds, 10, 0, 0, 4, 0};
    EXPECT_NEAR(TweenKey::Evaluate(fastEnds, 1), 10 * 0.25f * (0.125f - 0.75f + 2), 1e-4);
}

// A key of no length used to divide by zero, and a periodic key without a period by its period.
TEST(TweenKey, DegenerateKeysNeverDivideByZero) {
    const TweenKey instant{0, kCurveEaseOut, 7, 0, 2, 2, 0};
    EXPECT_EQ(TweenKey::Evaluate(instant, 2), 7);
    for (float period : {0.0f, -1.0f}) {
        const TweenKey wave{0, kCurvePeriodic, 7, period, 0, 1, 0};
        EXPECT_EQ(TweenKey::Evaluate(wave, 0.5f), 0);
    }
}

TEST(SpriteLayer, KeysWaitRunAndHoldTheirValue) {
    SpriteLayer layer;
    layer.AddTween(kTweenX, kCurveLinear, 100, 1, 2);
    layer.AddTween(kTweenX, kCurveHeld, 5, 0, 0);
    EXPECT_TRUE(layer.UpdateTweens(0.5f, false));
    EXPECT_EQ(layer.outputs[kTweenX], 5);
    EXPECT_TRUE(layer.UpdateTweens(1.0f, false));
    // Time is 1.5, halfway through the key from 1 to 2: 50 from it plus the 5 still held by the
    // other, since keys of one channel add up.
    EXPECT_NEAR(layer.outputs[kTweenX], 55, 1e-4);
    EXPECT_FALSE(layer.UpdateTweens(5.0f, false));
    EXPECT_EQ(layer.outputs[kTweenX], 105);
    EXPECT_EQ(layer.tweens[0].time, 2);  // held at its end
    EXPECT_FALSE(layer.TweensRunning());
}

TEST(SpriteLayer, LoopingKeysRestartOnceAllHaveFinished) {
    SpriteLayer layer;
    layer.AddTween(kTweenAlpha, kCurveLinear, 1, 0, 1);
    layer.AddTween(kTweenY, kCurveLinear, 1, 0, 2);
    layer.UpdateTweens(1.5f, true);
    EXPECT_EQ(layer.tweens[0].time, 1);
    layer.UpdateTweens(1.0f, true);
    // The shorter key stood at its end until the longer one reached 2; then both go back to 0, and
    // the overshoot of 0.5 is dropped.
    EXPECT_EQ(layer.tweens[0].time, 0);
    EXPECT_EQ(layer.tweens[1].time, 0);
}

TEST(SpriteLayer, FrameKeysHoldTheLastCellForAFrameTime) {
    SpriteLayer layer;
    layer.AddFrames(10, 20, 2, 0, 2, 0.1f);
    layer.Update(0.25f);
    // 0.25 holds two steps of 0.1, from cell 0 to cell 2, with 0.05 left over. In a sheet of two
    // columns cell 2 is column 0 of row 1, hence top 20.
    EXPECT_EQ(layer.frames.Current()->currentCell, 2);
    const TaRect source = layer.Source();
    EXPECT_EQ(source.left, 0);
    EXPECT_EQ(source.top, 20);
    EXPECT_TRUE(layer.FramesRunning());
    // 0.05 + 0.06 completes the last cell's own 0.1.
    layer.Update(0.06f);
    EXPECT_FALSE(layer.FramesRunning());

    SpriteLayer down;
    down.AddFrames(10, 10, 4, 5, 3, 0.1f);
    down.Update(0.1f);
    EXPECT_EQ(down.frames.Current()->currentCell, 4);
}

// A frame time of 0 used to step for ever within one update.
TEST(SpriteLayer, AFrameKeyWithoutFrameTimeStepsOnceAnUpdate) {
    SpriteLayer layer;
    layer.AddFrames(10, 10, 4, 0, 3, 0);
    layer.Update(1);
    EXPECT_EQ(layer.frames.Current()->currentCell, 1);
    layer.Update(1);
    layer.Update(1);
    layer.Update(1);
    // Three updates reach cell 3; the fourth ends the key and leaves that cell showing.
    EXPECT_EQ(layer.frames.Current()->currentCell, 3);
    EXPECT_FALSE(layer.FramesRunning());
}

TEST(SpriteLayer, MirroringExchangesTheSourceSides) {
    SpriteLayer layer;
    layer.width = 512;
    layer.height = 1024;
    layer.flags |= SpriteLayer::kMirror;
    const TaRect source = layer.Source();
    EXPECT_EQ(source.left, 512);
    EXPECT_EQ(source.right, 0);
    EXPECT_EQ(LayerAlpha(1.5f), 1);
    EXPECT_EQ(LayerAlpha(-0.5f), 0);
    // 0.5 * 255 = 127.5 is cut to 127.
    EXPECT_FLOAT_EQ(LayerAlpha(0.5f), 127.0f / 255);
}
