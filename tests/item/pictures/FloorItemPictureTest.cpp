// The floor items drawn for real: the built data set's item image set through the engine's renderer
// on the offscreen canvas, every atlas frame and each stair kind at two moments of its loop. The
// picture goes to "item-pictures/floor_items.png" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "script/enums/ItemEnums.h"
#include "support/GameArchives.h"
#include "support/ItemFixtures.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/TextureCache.h"

using namespace graphics_test;

namespace {

// The fill of the mark drawn in the 100 x 100 cell about (x, y): its most frequent colourful pixel
// (white glyphs, dark edges, shadows and the grey ground are not colourful).
std::uint32_t MarkColour(const Pixels& canvas, int x, int y) {
    std::map<std::uint32_t, int> counts;
    for (int py = y - 60; py < y + 30; ++py) {
        for (int px = x - 45; px < x + 45; ++px) {
            const std::uint32_t argb = canvas.At(px, py);
            const int r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
            if (std::max({r, g, b}) - std::min({r, g, b}) > 60) {
                ++counts[argb];
            }
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most != counts.end() ? most->first : 0;
}

constexpr std::uint32_t kBackground = 0xFF30343Cu;

// One item of every atlas frame: frames 0..13 by category, 14 the newspaper, 15 and 16 the
// powers, 17 the surprise ball, 18..42 the traps.
std::vector<std::pair<int, int>> OneOfEachFrame() {
    std::vector<std::pair<int, int>> kinds = {
        {eItemCategory::Weapon, 0}, {eItemCategory::Shield, 0},  {eItemCategory::Amulet, 0},
        {eItemCategory::Food, 0},   {eItemCategory::Drug, 0},    {eItemCategory::Card, 0},
        {eItemCategory::Tag, 0},    {eItemCategory::Sukima, 0},  {eItemCategory::Orb, 0},
        {eItemCategory::Other, 0},  {eItemCategory::Other, 1},   {eItemCategory::Food, 14},
        {eItemCategory::Orb, 200},  {eItemCategory::Amulet, 40}, {eItemCategory::Newspaper, 0},
        {eItemCategory::Power, 0},  {eItemCategory::Power, 1},   {eItemCategory::Other, 5},
    };
    for (int trap = 0; trap < 25; ++trap) {
        kinds.push_back({eItemCategory::Trap, trap});
    }
    return kinds;
}

class FloorItemPicture : public OffscreenGraphics {
protected:
    // The item world is a test of its own: its catalogue and managers live inside this one.
    class World : public ItemWorld {
    public:
        void TestBody() override {}
        using ItemWorld::Make;
        using ItemWorld::SetUp;
        using ItemWorld::TearDown;
    };

    void SetUp() override {
        OffscreenGraphics::SetUp();
        world.SetUp();
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
        sink = std::make_unique<TaRendererSpriteSink>(Sprites());
        cache = std::make_unique<TextureCache>(
            *maker, Talos::FileArchiver::MakeMemberCode(3, "object_item.cat"), true);
        images = cache->Acquire(0);
        ASSERT_NE(images, nullptr);
    }
    void TearDown() override {
        objects.clear();
        cache.reset();
        archives.Close();
        world.TearDown();
        OffscreenGraphics::TearDown();
    }

    CItem& Lay(int category, int kind, TaPoint cell) {
        auto object = std::make_unique<CItem>(FloorItemPlace{nullptr, nullptr, images, nullptr});
        object->AttachImpl(&world.Make(category, kind));
        object->SetUp();
        object->MoveTo(cell);
        objects.push_back(std::move(object));
        return *objects.back();
    }

    World world;
    GameArchives archives;
    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TaRendererSpriteSink> sink;
    std::unique_ptr<TextureCache> cache;
    TextureCacheEntry* images = nullptr;
    std::vector<std::unique_ptr<CItem>> objects;
};

TEST_F(FloorItemPicture, EveryFrameAndEachStairKindDrawsOnTheFloor) {
    const std::vector<std::pair<int, int>> kinds = OneOfEachFrame();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Lay(kinds[i].first, kinds[i].second, {static_cast<int>(i % 12), static_cast<int>(i / 12)});
    }
    // The stair kinds and the stair trap, each at the start of its loop and half-way round.
    const std::pair<int, int> stairs[] = {{eItemCategory::Stair, 0},
                                          {eItemCategory::Stair, 1},
                                          {eItemCategory::Stair, 2},
                                          {eItemCategory::Stair, 3},
                                          {eItemCategory::Trap, eTrapType::Stair}};
    for (int moment = 0; moment < 2; ++moment) {
        for (int s = 0; s < 5; ++s) {
            CItem& stair = Lay(stairs[s].first, stairs[s].second, {s * 2 + moment, 6});
            stair.Update(moment * 0.4f);
        }
    }
    const float origin[2] = {-40, -10};
    BeginFrame(kBackground);
    for (auto& object : objects) {
        object->DrawOverlay(*sink, origin);
    }
    for (auto& object : objects) {
        object->Draw(*sink, origin);
    }
    EndFrame();

    const std::filesystem::path folder = std::filesystem::absolute("item-pictures");
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "floor_items.png").string();
    EXPECT_EQ(Textures().SaveTextureToFile(renderer_->GetRenderTargetTexture(), path.c_str(),
                                           TaImageFileFormat::Png),
              kTaOk);

    // Each item's cell shows its own frame: the colours of the marks tell the 43 frames apart.
    const Pixels canvas = Canvas();
    std::set<std::uint32_t> centres;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int x = 40 + 100 * static_cast<int>(i % 12) + 50;
        const int y = 10 + 100 * static_cast<int>(i / 12) + 60;
        const std::uint32_t colour = MarkColour(canvas, x, y);
        EXPECT_FALSE(Near(colour, kBackground, 8)) << "frame " << i;
        centres.insert(colour & 0xF0F0F0F0u);
    }
    EXPECT_GE(centres.size(), 30u) << "the frames are told apart by colour";
    EXPECT_NE(objects[kinds.size()]->AnimationTimer(), objects[kinds.size() + 5]->AnimationTimer());
}

}  // namespace
