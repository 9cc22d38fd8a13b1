// A pixel program that reads its pictures where the quad's texture coordinates fall, drawn one texel
// a pixel, samples the nearest texels and draws the same picture as with its filters; a stage read
// anywhere else, or in a texture of another size, keeps its filter.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GraphicsTestSupport.h"
#include "platform/DrawingDevice.h"
#include "platform/EffectPrograms.h"

using namespace graphics_test;

namespace {

constexpr int kSide = 16;
constexpr int kLeft = 200, kTop = 100;

const std::string kHeader =
    "#version 330 core\nin vec4 v_color;\nin vec2 v_texcoord;\nuniform sampler2D s0;\n"
    "uniform sampler2D s1;\nuniform sampler2D s2;\nuniform vec4 c[32];\nout vec4 o_color;\n";

// A picture whose neighbouring texels all differ, so that any mixing of them shows.
std::vector<std::uint32_t> Pattern(int side, int seed) {
    std::vector<std::uint32_t> texels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto red = static_cast<std::uint32_t>((x * 37 + seed * 11) & 0xFF);
            const auto green = static_cast<std::uint32_t>((y * 53 + seed * 29) & 0xFF);
            const std::uint32_t blue = ((x + y + seed) % 2) * 0xFFu;
            texels.push_back(0xFF000000u | red << 16 | green << 8 | blue);
        }
    }
    return texels;
}

class ProgramTexelCentres : public OffscreenGraphics {
protected:
    std::shared_ptr<platform::ITexture> Picture(int side, int seed) {
        auto texture =
            Device().CreateTexture(side, side, platform::PixelFormat::Argb8888, platform::TextureUse::Image);
        EXPECT_NE(texture, nullptr);
        EXPECT_TRUE(texture->Write(platform::PixelRect{0, 0, side, side}, Pattern(side, seed).data(), side));
        return texture;
    }

    // The pictures drawn through the program, filtered, over a quad of one texel a pixel of the first.
    Pixels Drawn(const std::string& source, const std::vector<std::shared_ptr<platform::ITexture>>& pictures,
                 const std::array<float, 4>& constants) {
        BeginFrame(0xFF000000u);
        platform::IDrawingDevice& device = Device();
        const std::shared_ptr<platform::IShader> program =
            device.CreateShader(platform::ShaderStage::Pixel, source);
        EXPECT_NE(program, nullptr) << source;
        EXPECT_TRUE(device.SetShader(platform::ShaderStage::Pixel, program));
        const platform::SamplerFilters linear{platform::TextureFilter::Linear,
                                              platform::TextureFilter::Linear, platform::TextureFilter::None};
        for (std::size_t stage = 0; stage < pictures.size(); ++stage) {
            EXPECT_TRUE(device.SetTexture(static_cast<int>(stage), pictures[stage]));
            EXPECT_TRUE(device.SetSamplerFilters(static_cast<int>(stage), linear));
        }
        EXPECT_TRUE(device.SetFloatConstants(platform::ShaderStage::Pixel, 0, constants.data(), 1));
        const float left = kLeft - 0.5f, top = kTop - 0.5f, right = left + kSide, bottom = top + kSide;
        const float fan[4][5] = {
            {left, top, 0, 0, 0}, {right, top, 0, 1, 0}, {right, bottom, 0, 1, 1}, {left, bottom, 0, 0, 1}};
        EXPECT_TRUE(device.Draw(platform::PrimitiveKind::TriangleFan,
                                platform::kVertexPosition | platform::kVertexTexCoord, fan, 2));
        EXPECT_TRUE(device.SetShader(platform::ShaderStage::Pixel, nullptr));
        for (std::size_t stage = 0; stage < pictures.size(); ++stage) {
            EXPECT_TRUE(device.SetTexture(static_cast<int>(stage), nullptr));
        }
        EndFrame();
        return Canvas();
    }
};

TEST_F(ProgramTexelCentres, NearestTexelsDrawWhatTheFiltersDrawAndOnlyThere) {
    const auto picture = Picture(kSide, 1), other = Picture(kSide, 2), twiceAsLarge = Picture(2 * kSide, 3);
    const float halfTexel = 0.5f / kSide;
    const std::string mix =
        "void main() { o_color = 0.5 * texture(s0, v_texcoord) + 0.5 * texture(s1, v_texcoord); }";
    const struct {
        const char* what;
        std::string body;
        std::vector<std::shared_ptr<platform::ITexture>> pictures;
        std::array<float, 4> constants;
    } cases[] = {
        {"one picture", "void main() { o_color = texture(s0, v_texcoord); }", {picture}, {}},
        {"two pictures of one size", mix, {picture, other}, {}},
        {"the second twice as large", mix, {picture, twiceAsLarge}, {}},
        {"half a texel along",
         "void main() { o_color = texture(s0, v_texcoord + c[0].xy); }",
         {picture},
         {halfTexel, 0, 0, 0}},
        // The rule read at three quarters of the coordinates, weighing the pictures half and half.
        {"the transition",
         std::string(platform::EffectProgramSource(platform::EffectProgram::Transition)),
         {picture, other, other},
         {-0.25f, 2.0f, 0.75f, 0.75f}},
    };
    for (const auto& drawn : cases) {
        const std::string source =
            drawn.body.rfind("#version", 0) == 0 ? drawn.body : kHeader + drawn.body + "\n";
        // A mention of the samplers in a comment makes the device keep every filter.
        const Pixels filtered = Drawn(source + "// s0 s1 s2\n", drawn.pictures, drawn.constants);
        const Pixels program = Drawn(source, drawn.pictures, drawn.constants);
        int differing = 0;
        for (std::size_t i = 0; i < program.argb.size(); ++i) {
            differing += program.argb[i] != filtered.argb[i];
        }
        EXPECT_EQ(differing, 0) << drawn.what;
        EXPECT_NE(program.At(kLeft + 3, kTop + 5), 0xFF000000u) << drawn.what;
    }
}

}  // namespace
