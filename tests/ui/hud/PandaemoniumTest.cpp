/*
 * Checks an alarm made of two parts with separate clocks: a pulse over the whole screen and a
 * layered animation for certain effects. Play starts both, Update moves them on, and Draw puts the
 * pulse below the layers. The animation ends by itself, while the pulse goes on until Stop; Wait
 * brings back the pulse alone. A recording sink and a list of sounds take the place of screen and
 * audio.
 */
#include "ui/hud/Pandaemonium.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/FakeDrawing.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Moves time in single frames instead of one long step, as a running game would.
void Advance(CPandaemonium& alarm, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        alarm.Update(kFrame);
    }
}

class PandaemoniumTest : public ::testing::Test {
protected:
    std::vector<int> sounds;
    // The callback writes to the list above, which must be declared first so that it outlives the
    // alarm.
    CPandaemonium alarm{[this](int se) { sounds.push_back(se); }};
    FakeTexture overlay{"overlay", 1024, 1024};
    RecordingSpriteSink sink;
};

TEST_F(PandaemoniumTest, ThePulseSwingsBetweenSevenAndThreeTenthsEveryTwoSeconds) {
    alarm.Play(CPandaemonium::kMonsterHouse);
    // The values are 0.7 and 0.3 of 255, rounded down to 178 and 76, with their mean 127 at the
    // half-way points.
    const std::pair<float, float> alphas[] = {{0, 178}, {0.5f, 127}, {1.0f, 76}, {1.5f, 127}, {2.0f, 178}};
    float now = 0;
    for (const auto& [time, alpha255] : alphas) {
        alarm.Update(time - now);
        now = time;
        EXPECT_FLOAT_EQ(alarm.PulseAlpha(), alpha255 / 255) << time;
    }
    // At exactly two seconds the clock must already have wrapped.
    EXPECT_LT(alarm.GetPulseTime(), CPandaemonium::kPulsePeriod);
}

TEST_F(PandaemoniumTest, TheAnimationEndsButThePulseStaysUntilTheFloorEnds) {
    alarm.Play(CPandaemonium::kMonsterHouse);
    Advance(alarm, 1.0f);
    EXPECT_EQ(alarm.GetEffect(), CPandaemonium::kMonsterHouse);
    Advance(alarm, 4.0f);
    // The animation is still running after one second and over after five, while the pulse
    // continues.
    EXPECT_EQ(alarm.GetEffect(), CPandaemonium::kNone);
    EXPECT_TRUE(alarm.IsPulsing());
    alarm.Stop();
    EXPECT_FALSE(alarm.IsShowing());
    alarm.Wait();  // a resumed floor whose alarm already sounded
    EXPECT_TRUE(alarm.IsPulsing());
    EXPECT_EQ(alarm.GetEffect(), CPandaemonium::kNone);
}

TEST_F(PandaemoniumTest, PlayingAgainRestartsTheLayersFromTheirFirstKey) {
    alarm.Play(CPandaemonium::kMonsterHouse);
    alarm.Update(kFrame);
    // A copy, because the alarm's own layers move on before the comparison. Both samples are taken
    // one frame after Play, so they can be compared output by output.
    const std::vector<Talos::Graphics::SpriteLayer> first = alarm.LayersOf(CPandaemonium::kMonsterHouse);
    Advance(alarm, 1.2f);
    alarm.Play(CPandaemonium::kMonsterHouse);
    alarm.Update(kFrame);
    const auto& again = alarm.LayersOf(CPandaemonium::kMonsterHouse);
    ASSERT_EQ(again.size(), 7u);
    for (std::size_t n = 0; n < again.size(); ++n) {
        for (int target = 0; target < Talos::Graphics::kTweenTargetCount; ++target) {
            EXPECT_FLOAT_EQ(again[n].outputs[target], first[n].outputs[target]) << n << " " << target;
        }
    }
    EXPECT_FLOAT_EQ(alarm.GetPulseTime(), kFrame);
}

TEST_F(PandaemoniumTest, OnlyTheSummonsFlashPlaysItsSoundAndOtherEffectsPlayNoLayers) {
    alarm.Play(CPandaemonium::kMonsterHouse);
    EXPECT_TRUE(sounds.empty());
    alarm.Play(CPandaemonium::kSummons);
    // The list holds one entry in all, so the monster house alarm played before added none.
    EXPECT_EQ(sounds, (std::vector<int>{CPandaemonium::kSummonsSe}));
    EXPECT_EQ(alarm.RegionsOf(CPandaemonium::kSummons), (std::vector<int>{9, 8}));
    // Effects without layers still start the pulse, hence one quad each. The sink keeps adding, so
    // it is emptied before each drawing.
    for (int effect : {-1, 2, 7}) {
        alarm.Play(effect);
        alarm.Update(kFrame);
        sink.quads.clear();
        alarm.Draw(sink, &overlay);
        EXPECT_EQ(sink.quads.size(), 1u) << "the pulse alone for effect " << effect;
    }
}

TEST_F(PandaemoniumTest, DrawsThePulseOverTheScreenThenEachLayerFromItsRegion) {
    alarm.Play(CPandaemonium::kMonsterHouse);
    alarm.Update(0.8f);
    alarm.Draw(sink, &overlay);
    // The pulse and the seven layers.
    ASSERT_EQ(sink.quads.size(), 8u);
    // Region 6 (256 x 144) at scale 5.5, centred on the screen.
    const DrawnQuad& pulse = sink.quads[0];
    EXPECT_EQ(pulse.texture, "overlay");
    // 256 * 5.5 = 1408 and 144 * 5.5 = 792, so the quad reaches 704 sideways and 396 up and down
    // from the centre (640, 360).
    EXPECT_FLOAT_EQ(pulse.destination.left, 640 - 704);
    EXPECT_FLOAT_EQ(pulse.destination.bottom, 360 + 396);
    EXPECT_FLOAT_EQ(pulse.source.top, 256);
    EXPECT_FLOAT_EQ(pulse.color.a, alarm.PulseAlpha());
    // The sweeping line first (region 7), the warning tile of region 0 last.
    EXPECT_FLOAT_EQ(sink.quads[1].source.left, 260);
    EXPECT_FLOAT_EQ(sink.quads[7].source.right, 128);
    EXPECT_TRUE(sink.IsReset());
}

TEST_F(PandaemoniumTest, WithoutItsTextureNothingIsDrawnButTheTimersRun) {
    alarm.Play(CPandaemonium::kMonsterHouse);
    alarm.Update(0.5f);
    alarm.Draw(sink, nullptr);
    EXPECT_TRUE(sink.quads.empty());
    EXPECT_FLOAT_EQ(alarm.GetPulseTime(), 0.5f);
}

// A region is placed by its pivot, not its centre, and turns about it.
TEST(PandaemoniumSprites, ARegionTurnsAboutItsPivot) {
    FakeTexture texture{"overlay", 1024, 1024};
    const PandaemoniumSprite& tile = *FindPandaemoniumSprite(0);  // 128 x 128, pivot (64, 105)
    struct Case {
        float scale;
        float degrees;
        float centreX;
        float centreY;
    };
    // The tile's centre lies 64 - 105 = -41 from its pivot, that is 41 above it. Unscaled it lands
    // at 100 - 41 = 59, at double scale at 100 - 82 = 18, and a quarter turn swings it to the
    // right, to 100 + 41 = 141.
    const Case cases[] = {{1, 0, 100, 59}, {2, 0, 100, 18}, {1, 90, 141, 100}};
    for (const Case& c : cases) {
        RecordingSpriteSink sink;
        DrawAboutPivot(sink, texture, tile, 100, 100, c.scale, c.scale, c.degrees);
        const DrawnQuad& quad = sink.quads.at(0);
        EXPECT_NEAR((quad.destination.left + quad.destination.right) / 2, c.centreX, 1e-3) << c.degrees;
        EXPECT_NEAR((quad.destination.top + quad.destination.bottom) / 2, c.centreY, 1e-3) << c.degrees;
        EXPECT_NEAR(quad.destination.right - quad.destination.left, 128 * c.scale, 1e-3);
    }
    EXPECT_EQ(FindPandaemoniumSprite(10), nullptr);
}

}  // namespace
