/*
 * Drives the library's actor preview with a fake texture store and a small status script, and
 * checks which pictures it holds and which clip it plays. The store counts Acquire against
 * Release, so a picture kept too long or let go twice shows up in Held.
 */
#include <gtest/gtest.h>

#include <map>

#include "actor/Actor.h"
#include "support/ActorFixtures.h"
#include "ui/config/ActorLibraryPreview.h"

namespace {

// Counts the references held to each actor picture.
class CountingTextures : public IGameObjTextures {
public:
    void Acquire(eObjCatalogue catalogue, int entry) override {
        ASSERT_EQ(catalogue, eObjCatalogue::Actor);
        ++held[entry];
    }
    void Release(eObjCatalogue catalogue, int entry) override {
        ASSERT_EQ(catalogue, eObjCatalogue::Actor);
        --held[entry];
    }
    void ReloadAll() override {}
    void ReleaseAll() override {}

    // The pictures with a reference held.
    std::map<int, int> Held() const {
        // Balanced entries are left out so that the result can be compared with a short map. A
        // negative count stays in and reveals a release too many.
        std::map<int, int> shown;
        for (const auto& [entry, count] : held) {
            if (count != 0) {
                shown[entry] = count;
            }
        }
        return shown;
    }

    std::map<int, int> held;
};

class ActorLibraryPreviewTest : public ActorTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = ActorTest::Chunks();
        // Rank counts from 0 into this list: rank 0 shows texture 41, rank 1 shows texture 42.
        chunks[40] = R"(Status = { enemy = { { name = "一", texture = 41, hp = 10 },
                                           { name = "二", texture = 42, hp = 20 } } })";
        return chunks;
    }

    CountingTextures textures;
};

TEST_F(ActorLibraryPreviewTest, TheFigureHoldsThePictureOfItsRankAndLetsGoOfEverythingItHeld) {
    {
        // The inner scope ends the preview's life before the last check, which covers the
        // destructor.
        ActorLibraryPreview preview(textures);
        preview.Create(40, 1);
        ASSERT_TRUE(preview.Exists());
        const CActor& actor = *preview.GetActor();
        EXPECT_EQ(actor.GetStatus().rank, 1);
        EXPECT_EQ(actor.GetStatus().category, eActorCategory::Enemy);
        EXPECT_FLOAT_EQ(actor.GetScale()[0], 1.5f);
        EXPECT_NE(actor.GetStatus().stateFlags & ActorNoGauge, 0u);
        // Besides the picture of its rank, the figure holds picture 0 once.
        EXPECT_EQ(textures.Held(), (std::map<int, int>{{0, 1}, {42, 1}}));

        preview.SetRank(0);
        EXPECT_EQ(textures.Held(), (std::map<int, int>{{0, 1}, {41, 1}}));
        EXPECT_FLOAT_EQ(preview.GetActor()->GetScale()[0], 1.5f);

        preview.Create(40, 1);
        // If the old figure were kept, picture 0 would be counted twice and 41 would still be
        // listed.
        EXPECT_EQ(textures.Held(), (std::map<int, int>{{0, 1}, {42, 1}})) << "the old figure let go first";
        preview.Release();
        EXPECT_TRUE(textures.Held().empty());
        // Leaves a figure in place so that the destructor has something to release.
        preview.Create(40, 0);
    }
    EXPECT_TRUE(textures.Held().empty()) << "destroyed with a figure";
}

TEST_F(ActorLibraryPreviewTest, SleepShowsTheSleepClipAndAnyOtherActionWakesTheFigure) {
    ActorLibraryPreview preview(textures);
    preview.Create(40, 0);
    EXPECT_EQ(preview.GetActor()->GetCurrentClip(), 4) << "walking south";
    preview.SetAction(ILibraryPreview::kSleep);
    EXPECT_EQ(preview.GetActor()->GetCurrentClip(), kSleepClip);
    preview.SetAction(ILibraryPreview::kAttack);
    EXPECT_FALSE(preview.GetActor()->HasCondition(eConditionType::Sleep));
    EXPECT_EQ(preview.GetActor()->GetCurrentClip(), 4 + 8);
    // An attack ends by itself and starts again half a second after its end.
    const float length = preview.GetActor()->GetCurrentClipRecord()->Length();
    // The loop runs about 0.1 s past the half-second pause. For a clip of 0.4 s, the attack ends
    // at 0.4, restarts near 0.9 and is still moving when the loop stops near 1.0. Without the
    // restart the motion would remain finished.
    for (float t = 0; t < length + 0.6f; t += 0.05f) {
        preview.Tick(0.05f);
    }
    EXPECT_FALSE(preview.GetActor()->IsMotionFinished());
}

}  // namespace
