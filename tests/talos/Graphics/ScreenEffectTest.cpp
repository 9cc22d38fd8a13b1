// The picture effects of story scenes on the offscreen OpenGL: the rule transition and each pass of
// the screen effect drawn over a test picture, pixels against the formulas evaluated on the CPU.
// The pictures at each effect's mid point go to "shader-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "GraphicsTestSupport.h"
#include "talos/Graphics/Shaders/ScreenEffect.h"

namespace {

using namespace graphics_test;

// Check samples the picture with an 8-pixel margin on every side, and the pixel functions divide
// by kW - 1 and kH - 1, so neither size may become very small. At 256 wide, the red of
// PicturePixel is simply x.
constexpr int kW = 256, kH = 128;

struct Rgba {
    float r, g, b, a;
};

Rgba Unpack(std::uint32_t argb) {
    return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
            (argb >> 24) / 255.0f};
}

std::uint32_t Pack(const Rgba& c) {
    const auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Colour bands across, a brightness ramp down, a checker in blue.
std::uint32_t PicturePixel(int x, int y) {
    const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / (kW - 1));
    const std::uint32_t g = static_cast<std::uint32_t>(y * 255 / (kH - 1));
    const std::uint32_t b = ((x / 16 + y / 16) % 2) != 0 ? 200u : 40u;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// Red is zero and green runs down where PicturePixel's runs up, so a mix of the two pictures
// differs visibly from either one.
std::uint32_t OtherPixel(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(255 - y * 255 / (kH - 1)) << 8 |
           (x < kW / 2 ? 0xF0u : 0x30u);
}

// A diagonal ramp: the top left changes first.
std::uint32_t RulePixel(int x, int y) {
    // The divisor is the largest value of x + 2 * y, 255 + 2 * 127 = 509, so the ramp runs from 0
    // at the top left to exactly 255 at the bottom right.
    const std::uint32_t v = static_cast<std::uint32_t>((x + 2 * y) * 255 / (kW - 1 + 2 * (kH - 1)));
    return 0xFF000000u | v << 16 | v << 8 | v;
}

platform::Image ImageOf(const std::function<std::uint32_t(int, int)>& pixel) {
    platform::Image image{kW, kH, false, std::vector<std::uint32_t>(kW * kH)};
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            image.argb[y * kW + x] = pixel(x, y);
        }
    }
    return image;
}

// The share of the first picture at a pixel whose rule image matches the quad pixel for pixel.
// With vagueness 0.25 and progress 0.5 the parameters are -0.375 and 4: a rule of 0.375 or less
// gives 0, 0.5 gives 0.5, and 0.625 or more gives 1. Dark rule areas therefore change first.
float RuleWeight(int x, int y, float vagueness, float progress) {
    const std::array<float, 4> p = RuleParameters(vagueness, progress, 1, 1);
    return std::clamp((Unpack(RulePixel(x, y)).r + p[0]) * p[1], 0.0f, 1.0f);
}

// The weight of a full-screen pass, whose rule image is stretched over the whole canvas and read
// between its texels (the rule's ramp is linear, so its value between texels is too).
float ScreenRuleWeight(int x, int y, float vagueness, float progress) {
    // Pixel centres are scaled to the rule's size, then half a texel is taken off to count from
    // texel centres. On a canvas twice as wide as the rule, pixel 1 would land on 1.5 / 2 - 0.5 =
    // 0.25. At the very edge this falls below zero, outside the ramp, which Check's margin avoids.
    const float tx = (x + 0.5f) * kW / kCanvasWidth - 0.5f, ty = (y + 0.5f) * kH / kCanvasHeight - 0.5f;
    const float rule = (tx + 2 * ty) / static_cast<float>(kW - 1 + 2 * (kH - 1));
    const std::array<float, 4> p = RuleParameters(vagueness, progress, 1, 1);
    return std::clamp((rule + p[0]) * p[1], 0.0f, 1.0f);
}

// The weight belongs to the first argument, so swapping a and b reverses a transition: 1 gives a,
// 0 gives b.
Rgba Mix(const Rgba& a, const Rgba& b, float w) {
    return {w * a.r + (1 - w) * b.r, w * a.g + (1 - w) * b.g, w * a.b + (1 - w) * b.b,
            w * a.a + (1 - w) * b.a};
}

// Splits the colour into brightness and two colour differences, pulls only the differences towards
// cb and cr, and converts back. Brightness y is never scaled. At strength 1 with cb and cr 0, all
// three channels become y, a plain grey; with -0.1 and 0.1, red becomes y + 0.14 and blue y -
// 0.18. Results may leave 0..1 and are clamped in Pack.
Rgba Tone(const Rgba& c, float cb, float cr, float strength) {
    const float scale = 1 - strength;
    const float y = c.r * 0.298912f + c.g * 0.586611f + c.b * 0.114477f;
    const float b = (c.r * -0.168777f + c.g * -0.331223f + c.b * 0.5f) * scale + cb * strength;
    const float r = (c.r * 0.5f + c.g * -0.418358f + c.b * -0.081642f) * scale + cr * strength;
    return {y + 1.402176f * r, y - 0.345619f * b - 0.714489f * r, y + 1.771046f * b, c.a};
}

Rgba Negative(const Rgba& c) {
    return {1 - c.r, 1 - c.g, 1 - c.b, c.a};
}

// Holds the two pictures and the rule as textures for each test. DrawPicture leaves the frame open
// so that a test can apply its effect, and Check closes it, so each DrawPicture needs one Check
// after it.
class PictureEffects : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        // The path is made absolute once, so later saves do not depend on the working folder. An
        // existing folder is no error, and pictures of the same name come from the latest run.
        folder_ = std::filesystem::absolute("shader-pictures");
        std::filesystem::create_directories(folder_);
        picture_ = TextureOf(ImageOf(PicturePixel));
        other_ = TextureOf(ImageOf(OtherPixel));
        rule_ = TextureOf(ImageOf(RulePixel));
    }
    void TearDown() override {
        // The textures are released before the base class tears down the graphics. The loop
        // variable is a copy, so the members themselves are not reset; GoogleTest builds a new
        // fixture for the next test.
        for (ITalosTexture* texture : {picture_, other_, rule_}) {
            SafeRelease(texture);
        }
        OffscreenGraphics::TearDown();
    }

    // The cast is unchecked, so renderer_ must really point to a TaRenderer.
    TaRenderer* Renderer() { return static_cast<TaRenderer*>(renderer_); }

    // The test picture at the top left of a black canvas, the scene begun.
    void DrawPicture() {
        BeginFrame(0xFF000000u);
        const TaRect place{0, 0, kW, kH};
        Sprites().SetBlendMode(kSpriteBlendOpaque);
        Sprites().DrawTexture(picture_, &place, nullptr);
    }

    // Ends the frame, saves the canvas as the picture of the name and compares every fourth pixel of
    // the test picture's area with the expected colour.
    void Check(const std::string& name, const std::function<Rgba(int, int)>& expected, int tolerance = 3) {
        // The frame ends before the canvas is saved or read. Saving comes before the comparison,
        // so a failing test leaves its picture behind too.
        EndFrame();
        SaveCanvas((folder_ / (name + ".png")).string());
        const Pixels canvas = Canvas();
        int wrong = 0;
        // The margin of 8 is wider than the blur's reach of 7, so no sampled pixel blends in
        // anything from outside the picture. The grid has 60 by 28 points.
        for (int y = 8; y < kH - 8; y += 4) {
            for (int x = 8; x < kW - 8; x += 4) {
                // Alpha is forced to opaque, so the alpha a formula returns has no influence on
                // the comparison.
                const std::uint32_t want = Pack(expected(x, y)) | 0xFF000000u;
                // The counter rises only when Near fails, because && stops early. Just the first
                // three mismatches are printed, but all are counted for the final expectation.
                if (!Near(canvas.At(x, y), want, tolerance) && ++wrong <= 3) {
                    ADD_FAILURE() << name << " at (" << x << ", " << y << "): " << std::hex << canvas.At(x, y)
                                  << " instead of " << want;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << name;
    }

    std::filesystem::path folder_;
    ITalosTexture* picture_ = nullptr;
    ITalosTexture* other_ = nullptr;
    ITalosTexture* rule_ = nullptr;
};

TEST(RuleParameters, AVaguenessOfZeroOrBelowGivesAHardEdgeInsteadOfDividingByZero) {
    for (const float vagueness : {0.0f, -0.5f}) {
        const std::array<float, 4> p = RuleParameters(vagueness, 0.5f, 2, 3);
        // The largest finite slope turns the ramp into a step. It must not be infinite: a rule
        // value exactly on the edge would give 0 times infinity, which is NaN, while 0 * FLT_MAX
        // is 0.
        EXPECT_EQ(p[1], FLT_MAX);
        EXPECT_TRUE(std::isfinite(p[0]));
        EXPECT_EQ(p[2], 2);
        EXPECT_EQ(p[3], 3);
    }
    const std::array<float, 4> p = RuleParameters(0.25f, 0.5f, 1, 1);
    EXPECT_FLOAT_EQ(p[0], 0.25f + (-1.25f) * 0.5f);
    // The slope is one over the vagueness, 1 / 0.25, so the soft edge spans a quarter of the
    // rule's range.
    EXPECT_FLOAT_EQ(p[1], 4);
}

TEST(BlurPass, WeightsAreAGaussianSummingToOneAndNothingWithoutStrength) {
    // Computing weights needs no renderer, so this runs without a device.
    BlurPass blur(nullptr);
    blur.strength = 2;
    blur.ComputeWeights();
    float sum = blur.registers[0][0][2];
    for (int i = 1; i < 8; ++i) {
        // The registers hold the centre and one side of the kernel. Taps 1 to 7 count twice, for
        // both sides, which makes 15 taps in all. Dividing by the centre weight tests the curve
        // apart from its normalisation: at strength 2, tap 2 must be exp(-0.5), about 0.607 of the
        // centre.
        sum += 2 * blur.registers[0][i][2];
        EXPECT_NEAR(blur.registers[0][i][2] / blur.registers[0][0][2], std::exp(-0.5f * i * i / 4.0f), 1e-5f);
        EXPECT_EQ(blur.registers[1][i][2], blur.registers[0][i][2]);
    }
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    // A Gaussian of zero width would divide by zero. Comparing with 0.0f also catches NaN, which
    // equals nothing.
    blur.strength = 0;
    blur.ComputeWeights();
    for (const BlurRegisters& set : blur.registers) {
        for (const auto& tap : set) {
            EXPECT_EQ(tap[2], 0.0f);
        }
    }
}

TEST(ScreenEffectTiming, FadesRunToTheirTargetsAndABackwardRulePassRunsDown) {
    ITalosTexture* rule = reinterpret_cast<ITalosTexture*>(0x10);  // only held, never drawn here
    ScreenEffect effect(nullptr);
    // The last argument is the fade's duration. After 0.5 the tone is at 0.5 / 2 of its target 1,
    // and the blur at half of 3. The back colour's negative duration makes its time count down,
    // and its progress falls from 1 to 0.
    effect.SetTone(0, 0, 1, 2);
    effect.SetBlur(3, 1);
    effect.SetBackColor(rule, {1, 1, 1, 1}, 0.25f, -1);
    EXPECT_TRUE(effect.IsAnimating());
    effect.Update(0.5f);
    EXPECT_FLOAT_EQ(effect.GetToneStrength(), 0.25f);
    EXPECT_FLOAT_EQ(effect.GetBlurStrength(), 1.5f);
    EXPECT_FLOAT_EQ(effect.GetBackColorPass().time, -0.5f);
    EXPECT_FLOAT_EQ(effect.GetBackColorPass().Progress(), 0.5f);
    // The total is now 1.5, past the duration of the blur and the back colour, which must stop at
    // their ends instead of overshooting. The tone needs 2 and is still on its way.
    effect.Update(1.0f);
    EXPECT_FLOAT_EQ(effect.GetBlurStrength(), 3);
    EXPECT_FLOAT_EQ(effect.GetBackColorPass().time, -1);
    EXPECT_FLOAT_EQ(effect.GetBackColorPass().Progress(), 0);  // back on the picture
    EXPECT_TRUE(effect.IsAnimating());                         // the tone still has time
    // Finish takes the tone straight to its target. The backward pass has ended on the plain
    // picture, so it is switched off rather than held.
    effect.Finish();
    EXPECT_FLOAT_EQ(effect.GetToneStrength(), 1);
    EXPECT_FALSE(effect.GetBackColorPass().IsOn());
    EXPECT_FALSE(effect.IsAnimating());
}

TEST_F(PictureEffects, TheTransitionShowsPictureAAtTheStartPictureBAtTheEndAndTheRuleBetween) {
    CTransitionShader transition(Renderer());
    for (const float progress : {0.0f, 0.5f, 1.0f}) {
        DrawPicture();
        // Apply supplies the second picture and the rule, and the draw that follows supplies the
        // first. Unset comes right after that draw so that nothing later goes through the
        // transition.
        transition.Apply(other_, rule_, 0.25f, progress, 1, 1);
        const TaRect place{0, 0, kW, kH};
        Sprites().DrawTexture(picture_, &place, nullptr);
        transition.Unset();
        Check("transition_" + std::to_string(static_cast<int>(progress * 100)), [&](int x, int y) {
            return Mix(Unpack(PicturePixel(x, y)), Unpack(OtherPixel(x, y)),
                       RuleWeight(x, y, 0.25f, progress));
        });
    }
}

TEST_F(PictureEffects, EachPassOfTheScreenEffectMatchesItsFormula) {
    const std::array<float, 4> backColor{0.9f, 0.2f, 0.1f, 1};
    struct Case {
        const char* name;
        std::function<void(ScreenEffect&)> set;
        std::function<Rgba(int, int)> expected;
    };
    const auto picture = [](int x, int y) { return Unpack(PicturePixel(x, y)); };
    const Case cases[] = {
        {"tone_grey", [](ScreenEffect& e) { e.SetTone(0, 0, 1, 0); },
         [&](int x, int y) { return Tone(picture(x, y), 0, 0, 1); }},
        {"tone_half_sepia", [](ScreenEffect& e) { e.SetTone(-0.1f, 0.1f, 0.5f, 0); },
         [&](int x, int y) { return Tone(picture(x, y), -0.1f, 0.1f, 0.5f); }},
        {"negative", [](ScreenEffect& e) { e.SetNegative(true); },
         [&](int x, int y) { return Negative(picture(x, y)); }},
        // The order of the chain: the tone first, then the negative of the toned picture.
        {"tone_then_negative",
         [](ScreenEffect& e) {
             // The formula clamps only once, at the end, while a pass writes clamped colours. The
             // result is the same: a toned value above 1 becomes 0 in the negative either way.
             e.SetTone(-0.1f, 0.1f, 1, 0);
             e.SetNegative(true);
         },
         [&](int x, int y) { return Negative(Tone(picture(x, y), -0.1f, 0.1f, 1)); }},
        {"back_color_half",
         [&](ScreenEffect& e) {
             // A positive duration of 1 runs forward, so the update of 0.5 stops the pass half
             // way.
             e.SetBackColor(rule_, backColor, 0.25f, 1);
             e.Update(0.5f);
         },
         [&](int x, int y) {
             // The pass covers the whole canvas, hence ScreenRuleWeight instead of RuleWeight. The
             // colour is the second argument, so it appears first where the rule is dark.
             return Mix(picture(x, y), {backColor[0], backColor[1], backColor[2], 1},
                        ScreenRuleWeight(x, y, 0.25f, 0.5f));
         }},
    };
    for (const Case& c : cases) {
        // A new effect for each case keeps the settings of one from reaching the next.
        ScreenEffect effect(Renderer());
        c.set(effect);
        DrawPicture();
        effect.Present();
        Check(c.name, c.expected);
    }
}

TEST_F(PictureEffects, TheBlurSpreadsEachPixelOverItsNeighboursInBothDirections) {
    ScreenEffect effect(Renderer());
    // A duration of 0 applies the strength at once, without an Update.
    effect.SetBlur(2, 0);
    DrawPicture();
    effect.Present();
    // The expected picture takes its weights from a second pass without a renderer, so this test
    // covers how the weights are applied; their values have a test of their own.
    BlurPass weights(nullptr);
    weights.strength = 2;
    weights.ComputeWeights();
    const auto tap = [&](int i) { return weights.registers[0][std::abs(i)][2]; };
    const auto canvas = [](int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH ? Unpack(PicturePixel(x, y)) : Rgba{0, 0, 0, 1};
    };
    Check(
        "blur",
        [&](int x, int y) {
            Rgba sum{0, 0, 0, 1};
            // Blurring across and then down equals one sum over 15 by 15 pixels, each weighted by
            // the product of its two tap weights.
            for (int dy = -7; dy <= 7; ++dy) {
                for (int dx = -7; dx <= 7; ++dx) {
                    const Rgba c = canvas(x + dx, y + dy);
                    const float w = tap(dx) * tap(dy);
                    sum = {sum.r + w * c.r, sum.g + w * c.g, sum.b + w * c.b, 1};
                }
            }
            return sum;
        },
        4);
}

TEST_F(PictureEffects, TheRuleAlphaPassFadesWhatWasDrawnAfterTheCaptureOverWhatLayUnder) {
    ScreenEffect effect(Renderer());
    effect.SetRuleAlpha(rule_, 0.25f, 1);
    effect.Update(0.5f);
    BeginFrame(0xFF000000u);
    const TaRect place{0, 0, kW, kH};
    Sprites().SetBlendMode(kSpriteBlendOpaque);
    Sprites().DrawTexture(other_, &place, nullptr);  // what lies under the scene
    // This call is the dividing line: what was drawn before it stays as the background, and what
    // follows is the scene that Present fades over it.
    effect.BeginCapture();
    Sprites().DrawTexture(picture_, &place, nullptr);  // the scene
    effect.Present();
    // Present must put the renderer's own target back, or later drawing would miss the canvas.
    EXPECT_EQ(Device().GetRenderTarget(),
              renderer_->GetRenderTargetTexture()->GetData()->GetDXTexture().GetD3DTexture());
    Check("rule_alpha_half", [](int x, int y) {
        return Mix(Unpack(PicturePixel(x, y)), Unpack(OtherPixel(x, y)), ScreenRuleWeight(x, y, 0.25f, 0.5f));
    });
}

// A lost device takes the capture and the rule passes; the effect draws again after the reset,
// making a new capture, and a blur set before the loss still stands.
TEST_F(PictureEffects, ADeviceLossReleasesTheCaptureAndSwitchesTheRulePassesOff) {
    ScreenEffect effect(Renderer());
    effect.SetBlur(2, 0);
    effect.SetRuleAlpha(rule_, 0.25f, 1);
    BeginFrame(0xFF000000u);
    effect.BeginCapture();
    // One complete captured frame makes the effect hold its capture before the device is reset.
    effect.Present();
    EndFrame();

    const DeviceParams params = renderer_->GetDeviceParams();
    ASSERT_EQ(renderer_->ResetDevice(&params), kTaOk);
    EXPECT_FALSE(effect.GetRuleAlphaPass().IsOn());
    EXPECT_FALSE(effect.GetBackColorPass().IsOn());
    EXPECT_EQ(effect.GetBlurStrength(), 2);

    // The reset switched the pass off, so the rule has to be set again. The fixture's textures are
    // used again without being rebuilt.
    effect.SetRuleAlpha(rule_, 0.25f, 1);
    effect.Update(0.5f);
    BeginFrame(0xFF000000u);
    const TaRect place{0, 0, kW, kH};
    Sprites().SetBlendMode(kSpriteBlendOpaque);
    Sprites().DrawTexture(other_, &place, nullptr);
    // The blur of 2 outlived the reset and would soften the result, so it is turned off to leave
    // the rule mix alone to compare.
    effect.SetBlur(0, 0);
    effect.BeginCapture();
    Sprites().DrawTexture(picture_, &place, nullptr);
    effect.Present();
    Check("rule_alpha_after_reset", [](int x, int y) {
        return Mix(Unpack(PicturePixel(x, y)), Unpack(OtherPixel(x, y)), ScreenRuleWeight(x, y, 0.25f, 0.5f));
    });
}

}  // namespace
