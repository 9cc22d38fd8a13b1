// The tags' own sprites drawn for real from the build's game data on the offscreen canvas: the
// flying sheet in each of its looks and turns, mid-flight along a row of cells, and the lightning of
// a ThunderBolt tag over its target's cell. The pictures go to "tag-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "map/EffectHost.h"
#include "map/GameObjManager.h"
#include "script/enums/EffectType.h"
#include "support/GameArchives.h"
#include "support/GameObjFakes.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/TextureCache.h"

using namespace graphics_test;
using Talos::FileArchiver::MakeMemberCode;

namespace {

constexpr std::uint32_t kBackground = 0xFF202830u;
constexpr float kPi = std::numbers::pi_v<float>;

class TagPictures : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        folder_ = std::filesystem::absolute("tag-pictures");
        std::filesystem::create_directories(folder_);
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
        catalogue = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "effects.cat"), false);
        manager = std::make_unique<CGameObjManager>(classes, textures);
        host = std::make_unique<EffectHost>(*manager, *catalogue);
    }
    void TearDown() override {
        effects.clear();
        host.reset();
        manager.reset();
        catalogue.reset();
        maker.reset();
        archives.Close();
        OffscreenGraphics::TearDown();
    }

    CEffect& Effect(int type, float x, float y, float scale, float angle, float seconds) {
        auto& effect = effects.emplace_back(std::make_unique<CEffect>(type, *host));
        effect->SetAnchor(0.5f, 0.5f);
        effect->SetPixelPosition(x, y);
        effect->SetScale(scale, scale);
        effect->SetRotation(angle);
        effect->SetMotion(0);
        effect->Update(seconds);
        return *effect;
    }
    Pixels Draw(const std::string& name) {
        const float origin[2] = {0, 0};
        BeginFrame(kBackground);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 13; ++x) {
                const float shade[4] = {0.25f + 0.05f * ((x + y) % 2), 0.3f, 0.22f, 1};
                const TaRect cell{x * 100.0f, y * 100.0f, x * 100.0f + 99, y * 100.0f + 99};
                Sprites().FillRect(shade, &cell);
            }
        }
        for (auto& effect : effects) {
            effect->Draw(static_cast<TaRenderer*>(renderer_), origin);
        }
        EndFrame();
        const std::string path = (folder_ / (name + ".png")).string();
        EXPECT_EQ(Textures().SaveTextureToFile(renderer_->GetRenderTargetTexture(), path.c_str(),
                                               TaImageFileFormat::Png),
                  kTaOk);
        return Canvas();
    }
    static bool IsFloor(std::uint32_t pixel) {
        return Near(pixel, 0xFF404D38u, 12) || Near(pixel, 0xFF4C4D38u, 12);
    }

    std::filesystem::path folder_;
    GameArchives archives;
    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TextureCache> catalogue;
    FakeClasses classes;
    FakeTextures textures;
    std::unique_ptr<CGameObjManager> manager;
    std::unique_ptr<EffectHost> host;
    std::vector<std::unique_ptr<CEffect>> effects;
};

TEST_F(TagPictures, TheSheetInItsEightLooksAndMidFlight) {
    // The eight directions' looks and turns, up to up-left, in the top row.
    const struct {
        int effect;
        float angle;
    } looks[8] = {{eEffectType::Tag1, 0},       {eEffectType::Tag2, 0},          {eEffectType::Tag3, 0},
                  {eEffectType::Tag2, kPi / 2}, {eEffectType::Tag1, kPi},        {eEffectType::Tag2, kPi},
                  {eEffectType::Tag3, 0},       {eEffectType::Tag2, 3 * kPi / 2}};
    for (int d = 0; d < 8; ++d) {
        Effect(looks[d].effect, 150.0f + 140 * d, 150, 1.2f, looks[d].angle, 0.1f);
    }
    // A sheet thrown east along row 5 at three moments of its flight.
    for (int step = 0; step < 3; ++step) {
        Effect(eEffectType::Tag3, 300.0f + 250 * step, 525, 1.2f, 0, 0.05f * step);
    }
    const Pixels canvas = Draw("sheet_in_flight");
    for (int d = 0; d < 8; ++d) {
        EXPECT_FALSE(IsFloor(canvas.At(150 + 140 * d, 150))) << "look " << d;
    }
    EXPECT_FALSE(IsFloor(canvas.At(550, 525)));
}

TEST_F(TagPictures, TheLightningOverItsTarget) {
    // Drawn as the tag draws it: over the cell (5, 3) at 50/−10, twice its size, half-way through.
    Effect(eEffectType::Lightning, 550, 290, 2, 0, 0.5f);
    const Pixels canvas = Draw("lightning");
    int ink = 0;
    for (int y = 100; y < 400; y += 4) {
        for (int x = 450; x < 650; x += 4) {
            ink += IsFloor(canvas.At(x, y)) ? 0 : 1;
        }
    }
    EXPECT_GT(ink, 50);
}

}  // namespace
