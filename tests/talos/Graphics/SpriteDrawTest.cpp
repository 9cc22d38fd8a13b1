/*
 * Draws quads through the sprite interface on the offscreen device and compares the canvas with
 * colours worked out by hand. BeginFrame clears to a known colour and begins the sprites; a test
 * then sets state, draws, calls EndFrame and only then reads the canvas. Solid colours and edges
 * are compared exactly, while blended or computed ones get a small tolerance. Blend state is
 * instead asked of the device in the middle of a frame.
 */
#include <cmath>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kWhiteColor[4] = {1, 1, 1, 1};

class SpriteDrawTest : public OffscreenGraphics {};

// One table row; mode holds a blend mode in the first test and a colour operation in the second.
struct BlendCase {
    std::uint32_t mode;
    std::uint32_t expected;
};

TEST_F(SpriteDrawTest, EachBlendModeMixesHalfTransparentRedOverTheBackgroundAsItsFactorsSay) {
    // Background (64, 64, 128); red at alpha 127/255.
    const BlendCase cases[] = {
        {kSpriteBlendOpaque, 0xFFFF0000u},  // one, zero
        {kSpriteBlendAlpha, 0xFF9F2040u},   // source alpha, inverse source alpha
        {kSpriteBlendAdd, 0xFFBF4080u},     // source alpha, one
        {kSpriteBlendScreen, 0xFFFF4080u},  // inverse destination colour, one
    };
    // Alpha mode gives red 127 + 64 * 128 / 255 = 159 (0x9F) and halves green and blue. Add keeps
    // the background whole: red 127 + 64 = 191 (0xBF). Screen ignores the source alpha: red 255 *
    // (1 - 64 / 255) + 64 = 255.
    const float red[4] = {1.0f, 0.0f, 0.0f, 0.5f};
    for (const BlendCase& blend : cases) {
        BeginFrame(0xFF404080u);
        Sprites().SetBlendMode(blend.mode);
        const TaRect rect{100, 100, 200, 200};
        ASSERT_EQ(Sprites().FillRect(red, &rect), kTaOk);
        EndFrame();
        const Pixels canvas = Canvas();
        EXPECT_PRED3(Near, canvas.At(150, 150), blend.expected, 2) << "blend mode " << blend.mode;
        // The pixel just left of the rectangle must keep the exact background.
        EXPECT_EQ(canvas.At(99, 150), 0xFF404080u) << "blend mode " << blend.mode;
    }
}

TEST_F(SpriteDrawTest, EachColorOperationCombinesTheTextureWithTheDrawingColour) {
    // Texture (200, 100, 50) at alpha 128; drawing colour (0.5, 1, 0); drawn without blending.
    const BlendCase cases[] = {
        {kSpriteColorModulate, 0xFF646400u},          // texture x colour
        {kSpriteColorAdd, 0xFFFFFF32u},               // texture + colour, saturated
        {kSpriteColorPremultiplyAlpha, 0xFF643219u},  // texture x texture alpha
    };
    // Modulate gives (200 * 0.5, 100 * 1, 50 * 0) = (100, 100, 0). Add gives 200 + 128 and 100 +
    // 255, both saturated to 255, and 50 + 0. Premultiply scales by 128 / 255 to (100, 50, 25),
    // without the drawing colour.
    ITalosTexture* texture = TextureOf(SolidImage(4, 4, 0x80C86432u));
    ASSERT_NE(texture, nullptr);
    for (const BlendCase& operation : cases) {
        BeginFrame(kBlack);
        Sprites().SetBlendMode(kSpriteBlendOpaque);
        Sprites().SetColorOp(operation.mode);
        Sprites().SetColor(0.5f, 1.0f, 0.0f, 1.0f);
        const TaRect destination{0, 0, 64, 64}, source{0, 0, 4, 4};
        ASSERT_EQ(Sprites().DrawTexture(texture, &destination, &source), kTaOk);
        EndFrame();
        EXPECT_PRED3(Near, Canvas().At(32, 32), operation.expected, 2)
            << "colour operation " << operation.mode;
    }
    texture->Release();
}

TEST_F(SpriteDrawTest, RectanglesCoverExactlyTheirPixels) {
    BeginFrame(kBlack);
    // Right and bottom are exclusive, so the rectangle covers pixels 10 to 19 each way. The checks
    // below take two opposite corners and one pixel beyond each side.
    const TaRect rect{10, 10, 20, 20};
    Sprites().FillRect(kWhiteColor, &rect);
    EndFrame();
    Pixels canvas = Canvas();
    EXPECT_EQ(canvas.At(10, 10), kWhite);
    EXPECT_EQ(canvas.At(19, 19), kWhite);
    EXPECT_EQ(canvas.At(9, 15), kBlack);
    EXPECT_EQ(canvas.At(20, 15), kBlack);
    EXPECT_EQ(canvas.At(15, 9), kBlack);
    EXPECT_EQ(canvas.At(15, 20), kBlack);

    // A null rectangle is the whole viewport.
    BeginFrame(kBlack);
    Sprites().FillRect(kWhiteColor, nullptr);
    EndFrame();
    canvas = Canvas();
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.At(1279, 719), kWhite);
}

TEST_F(SpriteDrawTest, ATextureWithoutRectanglesLandsTexelForTexelAtTheOrigin) {
    // Three by two texels.
    const platform::Image image{
        3, 2, false, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF00FFFFu, 0xFFFF00FFu, 0xFFFFFF00u}};
    ITalosTexture* texture = TextureOf(image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 3u);
    BeginFrame(0xFF808080u);
    // With no rectangles the quad takes the texture's own size. All six texels differ, so a flip,
    // a shift or filtering between neighbours would break the exact comparison.
    ASSERT_EQ(Sprites().DrawTexture(texture, nullptr, nullptr), kTaOk);
    EndFrame();
    const Pixels canvas = Canvas();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(canvas.At(x, y), image.argb[y * 3 + x]) << x << ", " << y;
        }
    }
    EXPECT_EQ(canvas.At(3, 0), 0xFF808080u);  // nothing drawn beyond the texture
    EXPECT_EQ(canvas.At(0, 2), 0xFF808080u);
    texture->Release();
}

TEST_F(SpriteDrawTest, RotationAndTransformPlaceTheQuadAsTheirFormulasSay) {
    ITalosTexture* texture = TextureOf(SolidImage(8, 4, kWhite));
    ASSERT_NE(texture, nullptr);
    BeginFrame(kBlack);
    // A wide 8 x 2 quad turned a quarter about its centre (13.5, 10.5) becomes a tall 2 x 8 one.
    const TaRect wide{10, 10, 18, 12}, source{0, 0, 8, 2};
    Sprites().DrawTextureRotated(texture, &wide, &source, 3.14159265f / 2);
    // Pivot at the centre of a 4 x 4 source: its centre lands on (40.5, 40.5), so it covers 39..42.
    Sprites().DrawTextureTransformed(texture, 40, 40, 0, 0, 4, 4, 2, 2, 1, 1, 0);
    EndFrame();
    const Pixels canvas = Canvas();
    // The quarter turn swaps the half sizes 4 and 1 around the centre, so the quad covers x 13 to
    // 14 and y 7 to 14. The texture is plain white, so this tests the placement, not the direction
    // of the turn.
    EXPECT_EQ(canvas.At(13, 7), kWhite);
    EXPECT_EQ(canvas.At(14, 14), kWhite);
    EXPECT_EQ(canvas.At(12, 10), kBlack);
    EXPECT_EQ(canvas.At(15, 10), kBlack);
    EXPECT_EQ(canvas.At(13, 6), kBlack);
    EXPECT_EQ(canvas.At(13, 15), kBlack);
    EXPECT_EQ(canvas.At(39, 39), kWhite);
    EXPECT_EQ(canvas.At(42, 42), kWhite);
    EXPECT_EQ(canvas.At(38, 38), kBlack);
    EXPECT_EQ(canvas.At(43, 43), kBlack);
    texture->Release();
}

TEST_F(SpriteDrawTest, AGradientBlendsItsCornerColoursAcrossTheRectangle) {
    const float red[4] = {1, 0, 0, 1}, green[4] = {0, 1, 0, 1}, blue[4] = {0, 0, 1, 1},
                white[4] = {1, 1, 1, 1};
    BeginFrame(kBlack);
    const TaRect rect{0, 0, 100, 100};
    // The colours go clockwise from the top left: top left, top right, bottom right, bottom left.
    ASSERT_EQ(Sprites().FillRectGradient(&rect, red, green, blue, white), kTaOk);
    // Unlike FillRect, where null means the whole viewport, a gradient refuses a null rectangle.
    EXPECT_EQ(Sprites().FillRectGradient(nullptr, red, green, blue, white), kTaInvalidArgument);
    EndFrame();
    const Pixels canvas = Canvas();
    // Pixel centres lie half a pixel inside the corners, so each corner pixel already holds a
    // little of its neighbours' colours, hence the wider tolerance.
    EXPECT_PRED3(Near, canvas.At(0, 0), 0xFFFF0000u, 8);
    EXPECT_PRED3(Near, canvas.At(99, 0), 0xFF00FF00u, 8);
    EXPECT_PRED3(Near, canvas.At(99, 99), 0xFF0000FFu, 8);
    EXPECT_PRED3(Near, canvas.At(0, 99), kWhite, 8);
}

TEST_F(SpriteDrawTest, TheDeviceGetsTheBlendModeOnlyWhenItDiffersFromWhatItLastGot) {
    ITalosTexture* texture = TextureOf(SolidImage(4, 4, kWhite));
    BeginFrame(kBlack);
    EXPECT_EQ(Sprites().Begin(), kTaFailed);  // already begun
    // Only the destination factor is compared, since additive and alpha blending share the same
    // source factor.
    const platform::BlendState add{true, platform::BlendFactor::SourceAlpha, platform::BlendFactor::One};
    Sprites().SetBlendMode(kSpriteBlendAdd);
    Sprites().FillRect(kWhiteColor, nullptr);
    EXPECT_EQ(Device().GetBlend().destination, add.destination);

    // An unknown mode is kept without touching the device.
    Sprites().SetBlendMode(0);
    // The draw goes ahead with the additive blend the device already has, although GetBlendMode
    // reports 0.
    Sprites().FillRect(kWhiteColor, nullptr);
    EXPECT_EQ(Sprites().GetBlendMode(), 0u);
    EXPECT_EQ(Device().GetBlend().destination, add.destination);

    // A gradient forces alpha blending; the next additive draw sends the additive blend again.
    const TaRect rect{0, 0, 10, 10};
    Sprites().SetBlendMode(kSpriteBlendAdd);
    Sprites().FillRect(kWhiteColor, &rect);
    Sprites().FillRectGradient(&rect, kWhiteColor, kWhiteColor, kWhiteColor, kWhiteColor);
    EXPECT_EQ(Device().GetBlend().destination, platform::BlendFactor::InverseSourceAlpha);
    // No SetBlendMode comes between the gradient and this draw. The sprites must compare with what
    // the device last received, not with the mode last requested, or the alpha blend would stay.
    Sprites().DrawTexture(texture, &rect, nullptr);
    EXPECT_EQ(Device().GetBlend().destination, add.destination);

    EXPECT_EQ(Sprites().DrawTexture(nullptr, nullptr, nullptr), kTaFailed);
    EndFrame();
    texture->Release();
}

TEST_F(SpriteDrawTest, APixelShaderReplacesTheStageOperations) {
    // Inverts the texture's colour against the constant c0.
    const char* negative = R"(#version 330 core
in vec4 v_color;
in vec2 v_texcoord;
uniform sampler2D s0;
uniform vec4 c[32];
out vec4 o_color;
void main() {
    vec4 t = texture(s0, v_texcoord);
    o_color = vec4(c[0].rgb - t.rgb, t.a);
}
)";
    TaShader shader;
    ASSERT_EQ(renderer_->CreatePixelShader(negative, &shader), kTaOk);
    // Both failing calls receive the handle that is drawn with below, so they must leave the
    // compiled shader in it intact.
    EXPECT_EQ(renderer_->CreatePixelShader("not a shader", &shader), kTaFailed);
    EXPECT_EQ(renderer_->CreatePixelShader(nullptr, &shader), kTaInvalidArgument);
    const float ones[4] = {1, 1, 1, 0};
    ITalosTexture* texture = TextureOf(SolidImage(4, 4, 0xFF204080u));
    BeginFrame(kBlack);
    Sprites().SetBlendMode(kSpriteBlendOpaque);
    ASSERT_EQ(renderer_->SetPixelShaderConstantF(0, ones, 1), kTaOk);
    // Two vectors from register 31 would need a register 32, but the array ends at 31.
    EXPECT_EQ(renderer_->SetPixelShaderConstantF(31, ones, 2), kTaFailed);  // beyond the registers
    ASSERT_EQ(renderer_->SetPixelShader(shader), kTaOk);
    const TaRect rect{0, 0, 16, 16};
    Sprites().DrawTexture(texture, &rect, nullptr);
    // Null returns to the stage operations, so later draws are not inverted.
    renderer_->SetPixelShader(nullptr);
    EndFrame();
    // Each channel is 255 minus the texture's: 0x20 gives 0xDF, 0x40 gives 0xBF and 0x80 gives
    // 0x7F.
    EXPECT_PRED3(Near, Canvas().At(4, 4), 0xFFDFBF7Fu, 1);
    texture->Release();
}

}  // namespace
