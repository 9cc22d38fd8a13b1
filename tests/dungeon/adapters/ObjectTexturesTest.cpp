#include "dungeon/adapters/ObjectTextures.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/CatalogueFixtures.h"
#include "support/FakeDrawing.h"
#include "talos/Worker/WorkerThreadPool.h"

// An actor joining a playing floor has its sheet decoded on the worker pool and uploaded by the
// updates, drawing nothing meanwhile; one acquired while the floor is built loads at once.
TEST(VisitObjectTextures, ActorSheetsAcquiredWhileTheFloorPlaysDecodeOnThePool) {
    const ResourceSetFixture set({{"actor_dds.cat", FakeGroupedCatalogue({{"a0"}, {"b0", "b1"}})}}, 0);
    ASSERT_TRUE(set.opened);
    FakeTextureMaker maker;
    Talos::Worker::WorkerThreadPool pool;
    VisitObjectTextures textures(&maker, 0);

    textures.Acquire(eObjCatalogue::Actor, 0);
    const Talos::Graphics::TextureCacheEntry* built = textures.Find(eObjCatalogue::Actor, 0);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(NameOf(built->TryGetTexture(0)), "a0");

    textures.SetActorDecoding(&pool);
    maker.CloseGate();
    textures.Acquire(eObjCatalogue::Actor, 1);
    maker.WaitForWaiting(1);
    const Talos::Graphics::TextureCacheEntry* joined = textures.Find(eObjCatalogue::Actor, 1);
    ASSERT_NE(joined, nullptr);
    textures.UploadDecoded();
    EXPECT_TRUE(joined->IsDecoding());
    EXPECT_EQ(joined->TryGetTexture(0), nullptr) << "nothing is drawn before the upload";

    // The worker may finish in any of the next updates; the sixth finishes the decode at the latest.
    maker.OpenGate();
    for (int update = 1; joined->IsDecoding() && update < 6; ++update) {
        textures.UploadDecoded();
    }
    ASSERT_FALSE(joined->IsDecoding());
    EXPECT_EQ(NameOf(joined->TryGetTexture(1)), "b1");
    EXPECT_EQ(maker.UploadThreads(), std::vector<std::thread::id>(3, std::this_thread::get_id()));
    textures.Release(eObjCatalogue::Actor, 1);
    textures.Release(eObjCatalogue::Actor, 0);
}

// An effect's picture let go by its last user stays for the visit's next one, which decodes nothing.
TEST(VisitObjectTextures, AnEffectsPictureIsKeptForItsNextUse) {
    const ResourceSetFixture set({{"effects.cat", FakeSingleCatalogue({"hit", "spark"})}});
    ASSERT_TRUE(set.opened);
    FakeTextureMaker maker;
    VisitObjectTextures textures(&maker, 0);

    textures.Acquire(eObjCatalogue::Effect, 1);
    textures.Release(eObjCatalogue::Effect, 1);
    const int decodes = maker.Decodes();
    textures.Acquire(eObjCatalogue::Effect, 1);
    EXPECT_EQ(maker.Decodes(), decodes);
    EXPECT_EQ(NameOf(textures.Find(eObjCatalogue::Effect, 1)->TryGetTexture(0)), "spark");
    textures.Release(eObjCatalogue::Effect, 1);
}
