// A floor's tile layer put into the frame through its still picture is, pixel for pixel, the layer
// drawn directly, on the offscreen OpenGL of the test machine, in the canvas and in a frame drawn
// straight into the window's framebuffer (whose rows run the other way); and whatever changes the layer's
// picture (a wall broken, the layer rebuilt, the camera moved a pixel, a sheet loaded again, the
// device restored) shows at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/LayerPictureCache.h"
#include "dungeon/MapPainter.h"
#include "map/Cell.h"
#include "map/FloorText.h"
#include "support/ScriptedRandom.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererTextureMaker.h"

namespace {

using namespace graphics_test;

constexpr int kSheetSide = 1024;

// A sheet whose texels all differ from their neighbours, a third of them see-through, so that a
// piece's scaling, filtering and blending all show in the picture.
platform::Image Sheet(std::uint32_t seed) {
    platform::Image image{kSheetSide, kSheetSide, true, {}};
    image.argb.resize(static_cast<std::size_t>(kSheetSide) * kSheetSide);
    for (int y = 0; y < kSheetSide; ++y) {
        for (int x = 0; x < kSheetSide; ++x) {
            const std::uint32_t alpha = (x / 7 + y / 5) % 3 == 0 ? 0x80u : 0xFFu;
            const std::uint32_t colour =
                (static_cast<std::uint32_t>(x * 73 + y * 151) * 2654435761u + seed) >> 8;
            image.argb[static_cast<std::size_t>(y) * kSheetSide + x] = alpha << 24 | (colour & 0xFFFFFFu);
        }
    }
    return image;
}

constexpr const char* kFloor =
    "                \n"
    " ......   ~~~~  \n"
    " ......   ~  ~  \n"
    " ...... ###  ~  \n"
    " ......   ~~~~  \n"
    "   .            \n"
    "   .....%%%...  \n"
    "   ...........  \n"
    "                \n";

class LayerPicture : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        sheet_ = SheetTexture(1);
        grid_ = FloorFromText(kFloor);
        ASSERT_TRUE(grid_.has_value());
        layer_ = CLayer(12, true, 0, *grid_, random_);
        cache_ = std::make_unique<CLayerPictureCache>(*dynamic_cast<TaRenderer*>(renderer_));
    }

    void TearDown() override {
        cache_.reset();
        sheet_.reset();
        OffscreenGraphics::TearDown();
    }

    TextureRef SheetTexture(std::uint32_t seed) {
        ITalosTexture* texture = nullptr;
        EXPECT_EQ(dynamic_cast<TaTextureManager&>(Textures()).CreateTextureFromImage(&texture, Sheet(seed)),
                  kTaOk);
        return std::make_shared<TaRendererTexture>(texture);
    }

    // A frame of the cleared canvas, the layer (through the cache or directly) and a scaled
    // see-through piece on top, which shows whether the cache left the blend and the filter as it
    // found them; drawn into the canvas, or straight into the window's framebuffer when `straight_`
    // (read before the present, which leaves it undefined).
    Pixels Frame(bool throughCache) {
        if (straight_) {
            renderer_->BeginFrame(false);
            EXPECT_TRUE(renderer_->DrawsIntoBackBuffer());
        }
        BeginFrame(CLayerPictureCache::kClearedCanvas);
        ITalosTexture* sheet = dynamic_cast<TaRendererTexture&>(*sheet_).Get();
        CSpriteLayerCanvas canvas(Sprites(), sheet, sheet);
        const auto draw = [&] {
            ++draws_;
            layer_.Draw(canvas, view_);
        };
        if (throughCache) {
            cache_->Draw(LayerPictureKey(layer_, view_, sheet_, sheet_), draw);
        } else {
            draw();
        }
        const TaRect to{300, 200, 517, 391};
        const TaRect from{3, 5, 131, 133};
        Sprites().DrawTexture(sheet, &to, &from);
        EndFrame();
        if (!straight_) {
            return Canvas();
        }
        const Pixels pixels = ReadPixels(*Device().GetRenderTarget());
        EXPECT_EQ(renderer_->Present(nullptr, nullptr), kTaOk);
        return pixels;
    }

    // Three frames of a still view through the cache, each equal to the layer drawn directly; by
    // the third the layer is only copied from its picture (the first after a change is drawn
    // directly, the next fills the picture).
    void ExpectStillFramesEqualTheDirectOne(const std::string& when) {
        const Pixels direct = Frame(false);
        for (int frame = 0; frame < 3; ++frame) {
            draws_ = 0;
            const Pixels cached = Frame(true);
            if (frame == 2) {
                EXPECT_EQ(draws_, 0) << when << ": the picture is not used";
            }
            EXPECT_TRUE(cached.argb == direct.argb) << when << ", still frame " << frame;
        }
    }

    CountingRandom random_{5};
    TextureRef sheet_;
    std::optional<CCellGrid> grid_;
    CLayer layer_;
    LayerView view_{{-30, -20, 1250, 700}, -30, -20};
    std::unique_ptr<CLayerPictureCache> cache_;
    int draws_ = 0;
    bool straight_ = false;
};

TEST_F(LayerPicture, AStillFloorCopiedFromItsPictureIsTheFloorDrawnDirectly) {
    ExpectStillFramesEqualTheDirectOne("a still floor");
    // The sight of the test: the picture has walls, floor, water and the fill beyond the map.
    const Pixels frame = Frame(true);
    std::vector<std::uint32_t> distinct(frame.argb.begin(), frame.argb.end());
    std::sort(distinct.begin(), distinct.end());
    EXPECT_GT(std::unique(distinct.begin(), distinct.end()) - distinct.begin(), 10000);
}

TEST_F(LayerPicture, AStillFloorCopiedStraightIntoTheWindowsFramebufferIsTheFloorDrawnDirectly) {
    straight_ = true;
    ExpectStillFramesEqualTheDirectOne("a still floor in the window's framebuffer");
}

TEST_F(LayerPicture, EveryChangeOfTheLayersPictureShowsInTheNextFrame) {
    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"a wall broken",
         [&] {
             grid_->GetCell(7, 3)->SetKind(eCellType::Floor);
             layer_.RefreshCellTile(*grid_->GetCell(7, 3), random_);
         }},
        {"the layer rebuilt", [&] { layer_.BuildFromCells(*grid_, random_); }},
        {"the camera moved a pixel",
         [&] {
             view_.rect.left += 1;
             view_.rect.right += 1;
             view_.scrollX += 1;
         }},
        {"the sheet loaded again", [&] { sheet_ = SheetTexture(2); }},
        {"the device restored",
         [&] {
             const DeviceParams params = renderer_->GetDeviceParams();
             ASSERT_EQ(renderer_->ResetDevice(&params), kTaOk);
         }},
    };
    ExpectStillFramesEqualTheDirectOne("before any change");
    for (const Change& change : changes) {
        const Pixels before = Frame(true);
        change.apply();
        draws_ = 0;
        const Pixels after = Frame(true);
        EXPECT_EQ(draws_, 1) << change.name;
        EXPECT_TRUE(after.argb == Frame(false).argb) << change.name;
        if (change.name != "the device restored") {
            EXPECT_FALSE(after.argb == before.argb) << change.name << " changes nothing to see";
        }
        ExpectStillFramesEqualTheDirectOne(change.name);
    }
}

}  // namespace
