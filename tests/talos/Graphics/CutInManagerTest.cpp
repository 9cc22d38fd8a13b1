#include "talos/Graphics/CutInManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/CatalogueFixtures.h"
#include "support/FakeDrawing.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/Worker/WorkerThreadPool.h"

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

namespace {

// Cut-ins whose pictures are decoded on a pool of their own, over a catalogue of three frames an
// entry.
class DecodedCutIns : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(set.opened); }
    void TearDown() override { maker.OpenGate(); }

    // Whether the layers are where they start (their first keys not run).
    bool AtStart() const {
        for (const SpriteLayer& layer : cutIns->GetLayers()) {
            if (!layer.tweens.empty() && layer.tweens[0].time != 0) {
                return false;
            }
        }
        return true;
    }

    ResourceSetFixture set{{
        {"cutin.cat", FakeGroupedCatalogue(
                          {{"a0", "a1", "a2"}, {"b0", "b1", "b2"}, {"c0", "c1", "c2"}, {"d0", "d1", "d2"}})},
    }};
    FakeTextureMaker maker;
    Talos::Worker::WorkerThreadPool pool;
    std::unique_ptr<TextureCache> catalogue =
        std::make_unique<TextureCache>(maker, Talos::FileArchiver::MakeMemberCode(3, "cutin.cat"), true);
    std::unique_ptr<CutInManager> cutIns = std::make_unique<CutInManager>(*catalogue, &pool);
};

}  // namespace

// A cut-in started while its pictures are decoding waits for them (the worker's, or at the latest
// its own sixth update finishes the decode) and starts from its first pose with them.
TEST_F(DecodedCutIns, ACutInWaitsForItsPicturesAndStartsWithThemUploadedOnTheUpdatingThread) {
    maker.CloseGate();
    ASSERT_TRUE(cutIns->Load(3));
    maker.WaitForWaiting(1);
    const TextureCacheEntry* pictures = catalogue->Acquire(3);
    ASSERT_NE(pictures, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        cutIns->Update(1.0f / 60);
    }
    EXPECT_TRUE(pictures->IsDecoding());
    EXPECT_TRUE(AtStart()) << "the cut-in does not move before its pictures are there";
    EXPECT_FALSE(cutIns->IsFinished());

    // The worker may finish in any of the next updates; the sixth waits for it at the latest.
    maker.OpenGate();
    for (int waited = 3; pictures->IsDecoding() && waited < 6; ++waited) {
        cutIns->Update(1.0f / 60);
    }
    ASSERT_FALSE(pictures->IsDecoding()) << "by its sixth update the cut-in has its pictures";
    EXPECT_TRUE(AtStart()) << "the first frame drawn with the pictures is the cut-in's first";
    for (const SpriteLayer& layer : cutIns->GetLayers()) {
        EXPECT_EQ(NameOf(pictures->TryGetTexture(layer.textureIndex)),
                  "d" + std::to_string(layer.textureIndex));
    }
    EXPECT_EQ(maker.UploadThreads(), std::vector<std::thread::id>(3, std::this_thread::get_id()));
    cutIns->Update(1.0f / 60);
    EXPECT_FALSE(AtStart());
    catalogue->Release(3);
}

// A decode still running when its cut-in ends, or its catalogue goes, hands nothing over: the
// catalogue waits for it, and a later cut-in of the same pictures decodes them anew.
TEST_F(DecodedCutIns, AnEndedCutInsDecodeIsDroppedAndTheCatalogueWaitsForIt) {
    maker.CloseGate();
    ASSERT_TRUE(cutIns->Load(2));
    maker.WaitForWaiting(1);
    cutIns->Unload();
    EXPECT_EQ(catalogue->GetEntryCount(), 0u);
    ASSERT_TRUE(cutIns->Load(2));
    maker.WaitForWaiting(2);
    maker.OpenGate();
    pool.WaitUntilIdle();
    cutIns->Update(1.0f / 60);
    EXPECT_EQ(maker.Uploads(), 3) << "only the second decode's frames are uploaded";

    maker.CloseGate();
    ASSERT_TRUE(cutIns->Load(1));
    maker.WaitForWaiting(1);
    std::thread opener([this] { maker.OpenGate(); });
    cutIns.reset();
    catalogue.reset();  // waits for the running decode, which stops and keeps nothing
    opener.join();
    pool.WaitUntilIdle();
    EXPECT_EQ(maker.Uploads(), 3);
}

// A decode still running when the device is lost hands nothing over to the lost device's textures;
// the device's restore loads the cut-in's pictures whole again.
TEST_F(DecodedCutIns, ADecodeRunningWhenTheDeviceIsLostIsDroppedAndTheRestoreLoadsThePictures) {
    maker.CloseGate();
    ASSERT_TRUE(cutIns->Load(3));
    maker.WaitForWaiting(1);
    catalogue->ReleaseAllTextures();
    maker.OpenGate();
    pool.WaitUntilIdle();
    cutIns->Update(1.0f / 60);
    EXPECT_EQ(maker.Uploads(), 0) << "nothing decoded before the loss is uploaded";

    catalogue->ReloadAll();
    const TextureCacheEntry* pictures = catalogue->Acquire(3);
    ASSERT_NE(pictures, nullptr);
    EXPECT_FALSE(pictures->IsDecoding());
    for (std::uint32_t frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(NameOf(pictures->TryGetTexture(frame)), "d" + std::to_string(frame));
    }
    catalogue->Release(3);
}
