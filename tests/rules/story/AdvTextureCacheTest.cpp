#include "rules/story/AdvTextureCache.h"

#include <gtest/gtest.h>

#include "StoryPictureFixture.h"

TEST(AdvTextureCache, SlotsStandForTheCatalogueEntriesAndLoadOnFirstUse) {
    StoryPictureFixture f;
    EXPECT_EQ(f.cache.GetSlot(-1), nullptr);
    EXPECT_EQ(f.cache.GetSlot(AdvTextureCache::kSlotCount), nullptr);
    AdvTextureSlot& slot = *f.Slot(2);
    EXPECT_EQ(slot.entry, 2);
    EXPECT_EQ(slot.state, AdvTextureSlot::kFree);
    EXPECT_EQ(NameOf(f.cache.GetTexture(slot)), "pic2");
    EXPECT_EQ(slot.state, AdvTextureSlot::kReady);
    f.cache.GetTexture(slot);
    EXPECT_EQ(f.maker.Uploads(), 1);
    // An entry the catalogue lacks gives no texture.
    EXPECT_EQ(f.cache.GetTexture(*f.Slot(100)), nullptr);
}

TEST(AdvTextureCache, NoCatalogueGivesNoSlotsAndRequeueDoesNothing) {
    AdvTextureCache cache;
    EXPECT_EQ(cache.GetSlot(0), nullptr);
    cache.RequeueAll();
    EXPECT_FALSE(cache.IsPaused());
}

TEST(AdvTextureCache, RequeuePausesAndQueuesEachLoadedSlotOnce) {
    StoryPictureFixture f;
    AdvTextureSlot& a = *f.Slot(0);
    AdvTextureSlot& b = *f.Slot(1);
    f.cache.GetTexture(a);
    f.cache.GetTexture(b);
    f.cache.RequeueAll();
    f.cache.RequeueAll();
    EXPECT_EQ(f.cache.QueuedCount(), 2u);
    EXPECT_EQ(a.state, AdvTextureSlot::kQueued);
    EXPECT_EQ(a.texture, nullptr);
    // Paused: the picture draws nothing this frame, and the slot leaves the list.
    EXPECT_EQ(f.cache.GetTexture(a), nullptr);
    EXPECT_EQ(f.cache.QueuedCount(), 1u);
    f.cache.Resume();
    EXPECT_EQ(NameOf(f.cache.GetTexture(a)), "pic0");
    // A queued slot released leaves the list and is free; acquired afterwards it loads directly.
    f.cache.Release(b);
    EXPECT_EQ(f.cache.QueuedCount(), 0u);
    EXPECT_EQ(b.state, AdvTextureSlot::kFree);
    EXPECT_EQ(NameOf(f.cache.GetTexture(b)), "pic1");
}

// An 8-bit count wrapped at 256 references and freed a texture still being drawn.
TEST(AdvTextureCache, ManyReferencesKeepTheTextureUntilTheLastGoes) {
    StoryPictureFixture f;
    AdvTextureSlot& slot = *f.Slot(3);
    f.cache.GetTexture(slot);
    for (int n = 0; n < 300; ++n) {
        AdvTextureCache::AddReference(slot);
    }
    for (int n = 0; n < 299; ++n) {
        f.cache.DropReference(&slot);
    }
    EXPECT_NE(slot.texture, nullptr);
    f.cache.DropReference(&slot);
    EXPECT_EQ(slot.texture, nullptr);
    EXPECT_EQ(slot.state, AdvTextureSlot::kFree);
    f.cache.DropReference(&slot);  // a count of 0 stays 0
    EXPECT_EQ(slot.references, 0u);
}
