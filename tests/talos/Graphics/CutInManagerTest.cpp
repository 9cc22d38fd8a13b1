#include "talos/Graphics/CutInManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/FakeDrawing.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/TextureCache.h"

using namespace Talos::Graphics;

namespace {

// Cut-ins over a catalogue that does not open: their layers build and play without pictures.
class CutInManagerTest : public ::testing::Test {
protected:
    // Plays in frames of 1/60 s, drawing each, until the cut-in unloads itself or the time is up.
    float PlayToEnd(float limit) {
        float time = 0;
        while (cutIns.IsPlaying() && time < limit) {
            cutIns.Update(1.0f / 60);
            cutIns.Draw(sprites);
            time += 1.0f / 60;
        }
        return time;
    }

    FakeTextureMaker maker;
    std::unique_ptr<TextureCache> catalogue =
        std::make_unique<TextureCache>(maker, Talos::FileArchiver::MakeMemberCode(3, "missing.cat"), true);
    std::unique_ptr<CutInManager> cutInsHolder = std::make_unique<CutInManager>(*catalogue);
    CutInManager& cutIns = *cutInsHolder;
    std::unique_ptr<TaSpriteDraw> spritesHolder = std::make_unique<TaSpriteDraw>(nullptr);
    TaSpriteDraw& sprites = *spritesHolder;
};

// The start of the first animated key of a trail copy (after the five held values).
float FirstMoveOf(const SpriteLayer& layer) {
    return layer.tweens[5].start;
}

}  // namespace

TEST_F(CutInManagerTest, ATrailCutInCopiesItsPortraitFiveTimes) {
    ASSERT_TRUE(cutIns.Load(3));
    const auto& layers = cutIns.GetLayers();
    ASSERT_EQ(layers.size(), 6U);
    EXPECT_EQ(layers[0].textureIndex, 1U);
    const float delays[] = {0, 0.08f, 0.16f, 0.24f, 0.32f};
    for (int copy = 0; copy < 5; ++copy) {
        EXPECT_NEAR(FirstMoveOf(layers[1 + copy]), delays[copy], 1e-6) << copy;
        EXPECT_NEAR(layers[1 + copy].tweens.back().end, 0.934f + delays[copy], 1e-6) << copy;
    }
}

TEST_F(CutInManagerTest, IdsPickTheirPicturesAndLayers) {
    ASSERT_TRUE(cutIns.Load(8));
    ASSERT_EQ(cutIns.GetLayers().size(), 4U);
    EXPECT_TRUE((cutIns.GetLayers()[3].flags & SpriteLayer::kMirror) != 0);
    EXPECT_EQ(cutIns.GetLayers()[2].textureIndex, 2U);
    EXPECT_EQ(CutInEntry(8), 8U);

    // Loading while one plays replaces it.
    ASSERT_TRUE(cutIns.Load(11));
    EXPECT_EQ(cutIns.GetId(), 11);
    ASSERT_EQ(cutIns.GetLayers().size(), 1U);
    EXPECT_EQ(CutInEntry(11), 9U);
    const TaRect cell = cutIns.GetLayers()[0].Source();
    EXPECT_EQ(cell.top, 120);
    EXPECT_EQ(cell.bottom, 180);
    EXPECT_EQ(cell.right, 256);
}

TEST_F(CutInManagerTest, AnIdOutsideTheTableIsRefused) {
    ASSERT_TRUE(cutIns.Load(2));
    for (int id : {-1, 15, 1000}) {
        EXPECT_FALSE(cutIns.Load(id)) << id;
        EXPECT_EQ(cutIns.GetId(), 2);
    }
    EXPECT_TRUE(BuildCutInLayers(15).empty());
}

TEST_F(CutInManagerTest, EveryCutInPlaysAndUnloadsItself) {
    for (int id = 0; id < kCutInCount; ++id) {
        ASSERT_TRUE(cutIns.Load(id));
        const float played = PlayToEnd(10);
        EXPECT_FALSE(cutIns.IsPlaying()) << id;
        EXPECT_EQ(cutIns.GetId(), -1);
        EXPECT_GT(played, 0.9f) << id;
        EXPECT_LT(played, 3.5f) << id;
    }
    EXPECT_EQ(catalogue->GetEntryCount(), 0U);
}

// Drawing runs inside the frame that holds the drawing context, so a finished cut-in stays loaded
// (its pictures held) through any number of draws and is unloaded by the next update.
TEST_F(CutInManagerTest, AFinishedCutInGivesItsPicturesBackInTheUpdateNotTheDraw) {
    ASSERT_TRUE(cutIns.Load(11));
    while (!cutIns.IsFinished()) {
        cutIns.Update(1.0f / 60);
    }
    for (int frame = 0; frame < 3; ++frame) {
        cutIns.Draw(sprites);
    }
    EXPECT_EQ(cutIns.GetId(), 11);

    cutIns.Update(1.0f / 60);
    EXPECT_EQ(cutIns.GetId(), -1);
}
