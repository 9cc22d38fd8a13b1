#include "dungeon/adapters/ObjectTextures.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "dungeon/adapters/EffectHost.h"
#include "map/Effect.h"
#include "script/enums/EffectType.h"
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

    textures.SetDecoding(&pool);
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

// A strike's first effect on a playing floor has its picture decoded on the pool: the effect waits on
// its first frame, drawing nothing, and plays from that frame once the picture is uploaded. A picture
// the catalogue lacks decodes nothing and lets its effect play as before.
TEST(VisitObjectTextures, AnEffectMadeWhileItsPictureDecodesStartsPlayingWithIt) {
    constexpr int kSmoke = eEffectType::Effect_LvUpSmoke;
    std::vector<std::string> pictures(kSmoke + 1, "other");
    pictures[kSmoke] = "smoke";
    const ResourceSetFixture set({{"effects.cat", FakeSingleCatalogue(pictures)}});
    ASSERT_TRUE(set.opened);
    FakeTextureMaker maker;
    Talos::Worker::WorkerThreadPool pool;
    VisitObjectTextures textures(&maker, 0);
    VisitEffectHost host(textures);
    textures.SetDecoding(&pool);
    const float halfPlay = CEffect::GetDuration(kSmoke) / 2;
    ASSERT_GT(halfPlay, 0);

    maker.CloseGate();
    textures.Acquire(eObjCatalogue::Effect, kSmoke);
    CEffect effect(kSmoke, host);
    effect.SetMotion(0);
    maker.WaitForWaiting(1);
    const Talos::Graphics::TextureCacheEntry* smoke = textures.Find(eObjCatalogue::Effect, kSmoke);
    ASSERT_NE(smoke, nullptr);
    for (int update = 0; update < 3; ++update) {
        effect.Update(halfPlay);
    }
    EXPECT_EQ(effect.CurrentFrame(), 0);
    EXPECT_EQ(smoke->TryGetTexture(0), nullptr);

    maker.OpenGate();
    for (int update = 0; smoke->IsDecoding() && update < 6; ++update) {
        effect.Update(0);
    }
    ASSERT_FALSE(smoke->IsDecoding());
    EXPECT_EQ(NameOf(smoke->TryGetTexture(0)), "smoke");
    EXPECT_EQ(effect.CurrentFrame(), 0) << "the first frame shown is the play's first, with its picture";
    effect.Update(halfPlay);
    EXPECT_GT(effect.CurrentFrame(), 0);
    EXPECT_EQ(maker.UploadThreads(), std::vector<std::thread::id>(1, std::this_thread::get_id()));

    textures.Acquire(eObjCatalogue::Effect, kSmoke + 1);
    const Talos::Graphics::TextureCacheEntry* missing = textures.Find(eObjCatalogue::Effect, kSmoke + 1);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsDecoding());
    EXPECT_EQ(missing->TryGetTexture(0), nullptr);
    textures.Release(eObjCatalogue::Effect, kSmoke + 1);
    textures.Release(eObjCatalogue::Effect, kSmoke);
}
