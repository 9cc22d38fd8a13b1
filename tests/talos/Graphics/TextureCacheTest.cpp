/*
 * Tests a cache that loads textures from a catalogue in an archive and shares them by id, with
 * reference counts. An entry of a single catalogue decodes its picture on the first acquisition,
 * while a grouped one makes each frame when it is first asked for. Textures can all be released
 * and reloaded while the entries, their ids and counts stay. The fake maker counts decodes, can
 * refuse uploads or hold a load at a gate, and a variant of it checks that the device lock is
 * held.
 */
#include "talos/Graphics/TextureCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "support/CatalogueFixtures.h"
#include "support/FakeDrawing.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/IO/Path.h"
#include "talos/Worker/WorkerThreadPool.h"

using Talos::FileArchiver::MakeMemberCode;
using Talos::Graphics::TextureCache;
using Talos::Graphics::TextureCacheEntry;
using Talos::Graphics::TextureRef;

namespace {

// A maker whose device is a lock that HoldDevice takes; it counts every upload and every texture
// let go made while nobody holds that lock.
class DeviceCheckingMaker : public FakeTextureMaker {
public:
    std::unique_lock<std::recursive_mutex> HoldDevice() override { return std::unique_lock(device_); }
    TextureRef Upload(const Talos::Graphics::IDecodedImage& image) override {
        NoteDeviceCall();
        const TextureRef texture = FakeTextureMaker::Upload(image);
        if (texture == nullptr) {
            return nullptr;
        }
        // The returned pointer has a deleter that reports the letting go and keeps the fake's own
        // texture alive until then. It uses this maker, so the maker must outlive the textures it
        // handed out.
        return {texture.get(), [this, texture](Talos::Graphics::IDeviceTexture*) { NoteDeviceCall(); }};
    }

    std::atomic<int> deviceCalls{0};
    std::atomic<int> callsWithoutDevice{0};

private:
    void NoteDeviceCall() {
        ++deviceCalls;
        // The try runs on a thread of its own: the mutex is recursive, so a try on the thread that
        // holds it would succeed and look like a free lock. It shows that some thread holds the
        // device, not which one.
        const bool held = std::async(std::launch::async, [this] {
                              const bool free = device_.try_lock();
                              if (free) {
                                  device_.unlock();
                              }
                              return !free;
                          }).get();
        callsWithoutDevice += held ? 0 : 1;
    }

    std::recursive_mutex device_;
};

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(set.opened); }

    // Declared before the caches, as is the maker, so both are destroyed after them.
    ResourceSetFixture set{{
        {"single.cat", FakeSingleCatalogue({"s0", "s1", ""})},
        {"grouped.cat", FakeGroupedCatalogue({{"g0a", "g0b", "g0c"}, {"g1a"}})},
    }};
    FakeTextureMaker maker;
    // Held by pointer: a cache's locks may raise from their destructors, a test's destructor may not.
    std::unique_ptr<TextureCache> singleCache =
        std::make_unique<TextureCache>(maker, MakeMemberCode(3, "single.cat"), false);
    std::unique_ptr<TextureCache> groupedCache =
        std::make_unique<TextureCache>(maker, MakeMemberCode(3, "grouped.cat"), true);
    TextureCache& single = *singleCache;
    TextureCache& grouped = *groupedCache;
};

TEST_F(TextureCacheTest, EntriesAreSharedByIdAndFreedByTheirLastRelease) {
    TextureCacheEntry* first = single.Acquire(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(single.Acquire(1), first);
    EXPECT_EQ(first->GetRefCount(), 2u);
    EXPECT_EQ(maker.Decodes(), 1);  // loaded once, on the first acquisition
    EXPECT_EQ(NameOf(first->TryGetTexture(0)), "s1");

    single.Release(7);  // not held: nothing happens
    single.Release(1);
    EXPECT_EQ(single.GetEntryCount(), 1u);
    EXPECT_EQ(first->GetRefCount(), 1u);
    // The last release frees the entry, so first is dangling from here on and is not used again.
    single.Release(1);
    EXPECT_EQ(single.GetEntryCount(), 0u);

    TextureCacheEntry* again = single.Acquire(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(maker.Decodes(), 2);
}

TEST_F(TextureCacheTest, GroupedEntriesHoldTheirFramesAndMissingOnesFail) {
    TextureCacheEntry* entry = grouped.Acquire(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetCount(), 3u);
    EXPECT_EQ(NameOf(entry->TryGetTexture(0)), "g0a");
    EXPECT_EQ(NameOf(entry->TryGetTexture(2)), "g0c");
    EXPECT_EQ(entry->TryGetTexture(3), nullptr);

    // The catalogue has groups 0 and 1 only. A missing group gives null and leaves no entry
    // behind, unlike a single catalogue, which hands out an entry with an empty slot.
    EXPECT_EQ(grouped.Acquire(2), nullptr);
    EXPECT_EQ(grouped.GetEntryCount(), 1u);
}

TEST_F(TextureCacheTest, AGroupedEntryMakesEachFrameWhenFirstAskedNoneWhileReleasedAndGivesThemBack) {
    TextureCacheEntry* entry = grouped.Acquire(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(maker.Decodes(), 0);  // nothing made before a frame is asked for
    EXPECT_EQ(NameOf(entry->TryGetTexture(2)), "g0c");
    EXPECT_EQ(NameOf(entry->TryGetTexture(2)), "g0c");
    EXPECT_EQ(maker.Decodes(), 1);  // made once, kept

    grouped.ReleaseAllTextures();  // the device is lost
    EXPECT_EQ(entry->TryGetTexture(0), nullptr);
    EXPECT_EQ(maker.Decodes(), 1);

    // Reloading lets frames be made again but makes none itself; the next request does, which
    // brings the count to 2.
    grouped.ReloadAll();
    EXPECT_EQ(maker.Decodes(), 1);
    // A weak pointer, so that the test does not keep the frame alive itself and can see the
    // entry's reference go.
    const std::weak_ptr<Talos::Graphics::IDeviceTexture> made = entry->TryGetTexture(2);
    EXPECT_EQ(NameOf(made.lock()), "g0c");
    EXPECT_EQ(maker.Decodes(), 2);

    grouped.Release(0);  // its made frames are given back with it
    EXPECT_TRUE(made.expired());
}

TEST_F(TextureCacheTest, SingleEntriesThatAreMissingOrNoImageHaveOneEmptySlot) {
    for (const std::uint32_t id : {2u, 9u}) {
        TextureCacheEntry* entry = single.Acquire(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->GetCount(), 1u) << id;
        EXPECT_EQ(entry->TryGetTexture(0), nullptr) << id;
    }
}

TEST_F(TextureCacheTest, ACatalogueThatDoesNotOpenYieldsNoTextures) {
    TextureCache missingGrouped(maker, MakeMemberCode(3, "absent.cat"), true);
    TextureCache missingSingle(maker, MakeMemberCode(3, "absent.cat"), false);
    EXPECT_FALSE(missingGrouped.IsOpen());
    EXPECT_EQ(missingGrouped.Acquire(0), nullptr);
    TextureCacheEntry* entry = missingSingle.Acquire(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->TryGetTexture(0), nullptr);
}

// Regression: a damaged picture surfaced only as the decoder's own message, without the archive,
// the catalogue or the entry it came from.
TEST_F(TextureCacheTest, EveryFailureToLoadNamesTheArchiveTheCatalogueAndTheEntry) {
    const std::string archive = Talos::IO::GetFullPath(Talos::FileArchiver::ResourceFileName(3));
    maker.refuseUploads = true;
    // Each case reaches a different point of failure: a single entry on acquisition, a grouped
    // frame only when it is asked for, a missing group on acquisition, and a catalogue in the
    // constructor.
    const struct {
        std::function<void()> load;
        std::string told;
    } cases[] = {
        {[&] { single.Acquire(1); }, archive + " > single.cat entry 1: the picture cannot be decoded\n"},
        {[&] { grouped.Acquire(0)->TryGetTexture(0); },
         archive + " > grouped.cat entry 0 frame 0: the picture cannot be decoded\n"},
        {[&] { grouped.Acquire(5); }, archive + " > grouped.cat entry 5: missing\n"},
        {[&] { TextureCache absent(maker, MakeMemberCode(3, "absent.cat"), false); },
         archive + " > absent.cat: the catalogue cannot be opened\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        c.load();
        const std::string told = testing::internal::GetCapturedStderr();
        // Only the beginning is compared, so more text may follow the message.
        EXPECT_TRUE(told.starts_with(c.told)) << told;
    }
}

TEST_F(TextureCacheTest, ReleasedTexturesComeBackOnReloadWithIdsAndCountsKept) {
    TextureCacheEntry* frames = grouped.Acquire(0);
    grouped.Acquire(0);
    TextureCacheEntry* other = grouped.Acquire(1);
    grouped.ReleaseAllTextures();
    for (std::uint32_t n = 0; n < 3; ++n) {
        EXPECT_EQ(frames->TryGetTexture(n), nullptr);
    }
    // The entries stay valid while released but report no frames, so a loop up to GetCount does
    // nothing.
    EXPECT_EQ(frames->GetCount(), 0u);

    grouped.ReloadAll();
    EXPECT_EQ(NameOf(frames->TryGetTexture(1)), "g0b");
    EXPECT_EQ(NameOf(other->TryGetTexture(0)), "g1a");
    EXPECT_EQ(frames->GetId(), 0u);
    EXPECT_EQ(frames->GetRefCount(), 2u);
    EXPECT_EQ(other->GetRefCount(), 1u);
}

TEST_F(TextureCacheTest, DrawingSkipsAnEntryWhileItIsBeingLoaded) {
    // Acquired while the gate is open; with it closed this thread would wait on its own load.
    TextureCacheEntry* entry = single.Acquire(0);
    maker.CloseGate();
    std::thread reload([&] { single.ReloadAll(); });
    // Returns once the reload is stopped inside the maker, so the next line meets a load in
    // progress.
    maker.WaitForWaiting(1);
    EXPECT_EQ(entry->TryGetTexture(0), nullptr);  // returns at once while the load holds the entry
    // The gate opens before the join, since the reload cannot end behind a closed one.
    maker.OpenGate();
    reload.join();
    EXPECT_EQ(NameOf(entry->TryGetTexture(0)), "s0");
}

// A load asked for inside a scene takes the catalogue's locks while the scene holds the device, so
// every other way to the device takes the device before the catalogue's locks: loads, decoded
// uploads, reloads and releases.
TEST_F(TextureCacheTest, EveryUploadAndEveryTextureLetGoHappensWithTheDeviceHeld) {
    DeviceCheckingMaker device;
    Talos::Worker::WorkerThreadPool pool;
    {
        // The inner block destroys the cache before the pool and the maker, and before the counts
        // are read, so a texture let go by its destructor would be counted too.
        TextureCache cache(device, MakeMemberCode(3, "grouped.cat"), true);
        TextureCacheEntry* grouped = cache.Acquire(0);
        ASSERT_NE(grouped, nullptr);
        const auto drawEveryFrame = [grouped] {
            for (std::uint32_t n = 0; n < grouped->GetCount(); ++n) {
                EXPECT_NE(grouped->TryGetTexture(n), nullptr);  // a grouped frame is made when first drawn
            }
        };
        drawEveryFrame();
        cache.ReleaseAllTextures();
        cache.ReloadAll();
        drawEveryFrame();
        TextureCacheEntry* decoded = cache.AcquireDecoding(1, pool);
        ASSERT_NE(decoded, nullptr);
        // The first way to the upload finishes this one entry now. After its release the second
        // way polls, uploading what the pool has decoded so far.
        cache.FinishDecoding(*decoded);
        cache.Release(1);
        decoded = cache.AcquireDecoding(1, pool);
        while (decoded->IsDecoding()) {
            cache.UploadDecoded();
            std::this_thread::yield();
        }
        cache.Release(0);
        cache.Release(1);
        EXPECT_EQ(cache.GetEntryCount(), 0u);
    }
    // Three frames drawn, the same three after the reload, and entry 1's single frame once by each
    // way of decoding: 8 textures, made and let go, 16 calls.
    EXPECT_EQ(device.deviceCalls, 2 * (3 + 3 + 1 + 1));  // each texture made and let go
    EXPECT_EQ(device.callsWithoutDevice, 0);
}

}  // namespace
