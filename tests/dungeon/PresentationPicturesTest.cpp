// The presentations drawn for real from the build's game data through the engine's renderer on the
// offscreen canvas: effects on a floor, cut-ins and the floor banner mid-play, and an animation
// image at three times. The pictures go to "presentation-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "map/EffectHost.h"
#include "map/GameObjManager.h"
#include "script/enums/DrawEnums.h"
#include "script/enums/EffectType.h"
#include "support/GameArchives.h"
#include "support/GameObjFakes.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/AnimationImage.h"
#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/FloorAnnounce.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/Worker/WorkerThreadPool.h"

using namespace graphics_test;
using Talos::FileArchiver::MakeMemberCode;

namespace {

// Clears the frames. It stays visible in the one-pixel lines between floor cells and outside the
// 1300 by 800 pixels the floor covers.
constexpr std::uint32_t kBackground = 0xFF202830u;

class PresentationPictures : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        // Made absolute once, so later saves reach the same folder even if the working folder
        // changes; create_directories accepts one that already exists.
        folder_ = std::filesystem::absolute("presentation-pictures");
        std::filesystem::create_directories(folder_);
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
    }

    void TearDown() override {
        // The maker was built on the base fixture's renderer, so it goes before the base teardown.
        // Resetting an empty pointer does nothing, so this also holds if SetUp ended before making
        // it.
        maker.reset();
        archives.Close();
        OffscreenGraphics::TearDown();
    }

    // Saves the canvas under the name and returns its pixels.
    Pixels Save(const std::string& name) {
        const std::string path = (folder_ / (name + ".png")).string();
        // EXPECT rather than ASSERT, because gtest's fatal checks need a void function; the pixels
        // are returned even when the save fails.
        EXPECT_EQ(Textures().SaveTextureToFile(renderer_->GetRenderTargetTexture(), path.c_str(),
                                               TaImageFileFormat::Png),
                  kTaOk);
        return Canvas();
    }

    // How many pixels of the rectangle differ from the colour.
    static int InkIn(const Pixels& canvas, int left, int top, int right, int bottom, std::uint32_t ground) {
        // The right and bottom edges are excluded. Given one floor shade as ground, the other is
        // not ink: their reds, 0x40 and 0x4C, are 12 apart, within the tolerance of 20.
        int ink = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                ink += Near(canvas.At(x, y), ground, 20) ? 0 : 1;
            }
        }
        return ink;
    }

    std::filesystem::path folder_;
    GameArchives archives;
    std::unique_ptr<TaRendererTextureMaker> maker;
};

// A floor of 100-pixel cells in two shades.
void DrawFloor(ITalosSpriteDraw& sprites) {
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 13; ++x) {
            // Cells with an even x + y get red 0.25 and the others 0.30, which in bytes makes
            // about 0xFF404D38 and 0xFF4C4D38, the two ground colours the tests compare with.
            const float shade[4] = {0.25f + 0.05f * ((x + y) % 2), 0.3f, 0.22f, 1};
            const TaRect cell{x * 100.0f, y * 100.0f, x * 100.0f + 99, y * 100.0f + 99};
            sprites.FillRect(shade, &cell);
        }
    }
}

}  // namespace

TEST_F(PresentationPictures, EffectsOnAFloor) {
    auto catalogue = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "effects.cat"), false);
    FakeClasses classes;
    FakeTextures textures;
    auto manager = std::make_unique<CGameObjManager>(classes, textures);
    auto host = std::make_unique<EffectHost>(*manager, *catalogue);
    struct Placed {
        int type;
        int cellX, cellY;
        float seconds;
        int blend;
    };
    const Placed placed[] = {
        {eEffectType::aura_blue, 2, 2, 0.4f, 3},
        {eEffectType::Effect_LvUpSmoke, 5, 2, 0.5f, 2},
        {eEffectType::HollowCrumble, 8, 2, 0.2f, 2},
        {eEffectType::arrow, 11, 2, 0, 2},
        {eEffectType::bokyaku1_256x144_23, 3, 5, 0.3f, 2},
        {eEffectType::Trap_deisui_hoskel_170, 7, 5, 0.07f, 2},
        {eEffectType::Gelda_Speca_Circle, 10, 5, 0, 3},
    };
    std::vector<std::unique_ptr<CEffect>> effects;
    for (const Placed& p : placed) {
        auto& effect = effects.emplace_back(std::make_unique<CEffect>(p.type, *host));
        // The anchor at half the width and height puts the effect's middle on the position, which
        // is the cell's centre: cell (2, 2) gives pixel (250, 250), the point checked after
        // drawing.
        effect->SetAnchor(0.5f, 0.5f);
        effect->SetPixelPosition(p.cellX * 100.0f + 50, p.cellY * 100.0f + 50);
        effect->SetBlendMode(p.blend);
        effect->SetMotion(0);
        // A single update carries the effect to its moment. Those listed with 0 seconds still get
        // an update, of no length.
        effect->Update(p.seconds);
    }
    const float origin[2] = {0, 0};
    BeginFrame(kBackground);
    DrawFloor(Sprites());
    for (auto& effect : effects) {
        effect->Draw(static_cast<TaRenderer*>(renderer_), origin);
    }
    EndFrame();
    const Pixels canvas = Save("effects_on_floor");
    for (const Placed& p : placed) {
        // The middle of the effect's cell shows more than the floor's two shades.
        const int x = p.cellX * 100 + 50, y = p.cellY * 100 + 50;
        // Both shades are ruled out because the cell decides which one lies beneath: (2, 2) has an
        // even sum and (5, 2) an odd one.
        EXPECT_FALSE(Near(canvas.At(x, y), 0xFF404D38u, 12) || Near(canvas.At(x, y), 0xFF4C4D38u, 12))
            << p.type;
    }
    // Taken down from user to used: the effects refer to the host, and the host was made from the
    // manager and the catalogue.
    effects.clear();
    host.reset();
    manager.reset();
}

TEST_F(PresentationPictures, CutInsMidPlay) {
    auto catalogue = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "cutin.cat"), true);
    auto cutIns = std::make_unique<CutInManager>(*catalogue);
    const std::pair<int, float> moments[] = {{0, 0.2f}, {8, 1.0f}, {11, 1.0f}};
    for (const auto& [id, seconds] : moments) {
        ASSERT_TRUE(cutIns->Load(id));
        // Plays in steps of a sixtieth of a second, as a game loop would, so 0.2 seconds take
        // about 12 updates and 1 second about 60.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            cutIns->Update(1.0f / 60);
        }
        BeginFrame(kBackground);
        DrawFloor(Sprites());
        cutIns->Draw(Sprites());
        EndFrame();
        const Pixels canvas = Save("cutin_" + std::to_string(id));
        EXPECT_TRUE(cutIns->IsPlaying()) << id;
        // The counted area is 250 by 56 pixels, 14000 in all. Its rows, 372 to 427, keep two
        // pixels inside the strip's top and bottom edges, so the edges do not matter.
        if (id == 11) {
            // The strip has slid in at the left edge, 60 pixels high from y = 370.
            EXPECT_GT(InkIn(canvas, 0, 372, 250, 428, 0xFF404D38u), 8000);
        } else {
            // The portrait is on the screen's middle.
            EXPECT_FALSE(Near(canvas.At(640, 300), 0xFF404D38u, 12) &&
                         Near(canvas.At(640, 300), 0xFF4C4D38u, 12));
        }
    }
    // The manager holds on to the catalogue it was built with, so it goes first.
    cutIns.reset();
}

TEST_F(PresentationPictures, TheFloorBannerOfFloors7And123) {
    auto catalogue = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "screen_effects.cat"), false);
    // The entries are taken before anything draws: a load inside the drawing would take the
    // catalogue's lock under the device's.
    std::map<int, const TextureCacheEntry*> entries;
    for (std::uint32_t entry = 2; entry <= 10; ++entry) {
        entries[static_cast<int>(entry)] = catalogue->Acquire(entry);
        ASSERT_NE(entries[static_cast<int>(entry)], nullptr);
    }
    // The lambda reads the map by reference, so the map must outlive the banner; being declared
    // earlier, it does. An entry outside 2 to 10 gives null instead of a load.
    CFloorAnnounce banner([&entries](int entry) {
        const auto found = entries.find(entry);
        return found != entries.end() ? found->second : nullptr;
    });
    for (int floor : {7, 123}) {
        FloorBannerContext context;
        context.dungeonIndex = 2;
        context.firstRouteIndex = 2;
        // The index counts from zero: floor 7 is passed as 6 and floor 123 as 122.
        context.floorIndex = floor - 1;
        context.zoneId = 3;
        context.playerType = 40;
        banner.Build(context);
        banner.Start(context);
        // 150 updates of a sixtieth make 2.5 seconds, the moment at which the banner is pictured.
        for (int frame = 0; frame < 150; ++frame) {
            banner.Update(1.0f / 60);
        }
        BeginFrame(kBackground);
        DrawFloor(Sprites());
        banner.Draw(Sprites());
        EndFrame();
        const Pixels canvas = Save("banner_floor_" + std::to_string(floor));
        // The white glyphs of the hundreds digit show only on floor 123.
        int white = 0;
        // Only the place of the hundreds digit is searched, 95 by 100 pixels, so the other digits
        // do not count.
        for (int y = 500; y < 600; ++y) {
            for (int x = 930; x < 1025; ++x) {
                white += Near(canvas.At(x, y), 0xFFFFFFFFu, 30) ? 1 : 0;
            }
        }
        if (floor == 7) {
            EXPECT_EQ(white, 0);
        } else {
            EXPECT_GT(white, 300);
        }
    }
}

TEST_F(PresentationPictures, AnImageOfAClipAtThreeTimes) {
    // Declared before the image manager, which uses it, so that it is destroyed after it.
    Talos::Worker::WorkerThreadPool pool;
    auto images = std::make_unique<ImageResourceManager>(*maker, pool);
    ASSERT_TRUE(images->OpenArchives());
    AnimationImage image;
    // The shift binds tighter than the bitwise or, so the resource file goes above the low 16 bits
    // and the effect type into them.
    image.SetKey(eRsrcFile::Effect << 16 | eEffectType::aura_blue);
    image.SetLocation(200, 360);
    const std::uint8_t kImmediate = 0, kLinear = 1;
    image.AddPose(30, static_cast<std::uint8_t>(eAnimTarget::ScaleX), kImmediate, 2, 0, 1, 0);
    image.AddPose(30, static_cast<std::uint8_t>(eAnimTarget::ScaleY), kImmediate, 2, 0, 1, 0);
    image.AddPose(30, static_cast<std::uint8_t>(eAnimTarget::Alpha), kImmediate, 1, 0, 1, 0);
    // The move adds up to 880 to the starting x of 200 over 60 frames, two seconds at 30 a second.
    // The checks below expect the image at 200, 640 and 1080.
    image.AddPose(30, static_cast<std::uint8_t>(eAnimTarget::PosX), kLinear, 880, 0, 60, 0);
    image.AddPose(30, static_cast<std::uint8_t>(eAnimTarget::Angle), kLinear, 3.14159f, 0, 60, 0);
    image.AddSprite(30, 0, 1024, 128, 128, 0, 59);
    image.Play();
    images->Request(image.GetKey());
    // The requested image is loaded on the pool, so the test waits for it; otherwise the first
    // frame could be drawn without it.
    pool.WaitUntilIdle();
    float time = 0;
    for (float moment : {0.0f, 1.0f, 2.0f}) {
        // Time runs on from one moment to the next, without a restart. A rounding error in the sum
        // can cost one extra step, about 15 pixels of movement, which the 40 pixels on either side
        // of the checked point absorb.
        while (time < moment) {
            image.Update(1.0f / 30);
            time += 1.0f / 30;
        }
        // The loop above makes no pass for moment 0, so an update of no length stands in before
        // the first drawing.
        if (moment == 0) {
            image.Update(0);
        }
        BeginFrame(kBackground);
        DrawFloor(Sprites());
        image.Draw(Sprites(), images.get());
        EndFrame();
        const Pixels canvas = Save("clip_at_" + std::to_string(static_cast<int>(moment)) + "s");
        const int x = static_cast<int>(200 + 440 * moment);
        // The window is 80 by 80 pixels around the expected centre. The dark lines between cells
        // count as ink too, but add at most 159 pixels, far below the 1000 asked for.
        EXPECT_GT(InkIn(canvas, x - 40, 320, x + 40, 400, 0xFF404D38u), 1000) << moment;
    }
    images->Close();
}
