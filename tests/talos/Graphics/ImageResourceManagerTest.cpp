/*
 * Checks how image sets are requested by key, decoded on pool workers and uploaded later on the
 * thread that asks for a texture. The fake texture maker counts decodes and uploads, and its gate
 * can hold a worker in the middle of a load. Tests that count work first wait for the pool to be
 * idle, since a load may still be running when Request returns. The later tests cover closing or
 * destroying the manager while loads run or are queued.
 */
#include "talos/Graphics/ImageResourceManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/CatalogueFixtures.h"
#include "support/FakeDrawing.h"

using Talos::Graphics::ImageResource;
using Talos::Graphics::ImageResourceManager;
using Talos::Worker::WorkerThreadPool;

namespace {

// The slot sits above the low 16 bits and the index within them, so Key(1, 5) is 65541. An index
// above 65535 would spill into the slot.
constexpr std::int32_t Key(std::int32_t slot, std::int32_t index) {
    return slot << 16 | index;
}

// A task that holds a worker until the test lets it go.
class Blocker final : public Delegator {
public:
    // Shared by the test and its blockers, which hold a reference, so it must outlive their runs.
    // The waiting count goes up as a blocker arrives and is never lowered.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        int waiting = 0;
    };
    explicit Blocker(Gate& gate) : gate_(gate) {}
    void Run() override {
        std::unique_lock lock(gate_.mutex);
        ++gate_.waiting;
        // Wakes all waiters because the test and the blockers wait on the same condition; waking
        // one could pick a blocker and leave the test asleep.
        gate_.opened.notify_all();
        gate_.opened.wait(lock, [this] { return gate_.open; });
    }

private:
    Gate& gate_;
};

class ImageResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(set.opened);
        ASSERT_TRUE(manager->OpenArchives());
    }

    // Slot 0 reads the effects and slot 1 the cut-ins, where entry 5 is the one group with two
    // frames.
    ResourceSetFixture set{{
        {"effects.cat", FakeSingleCatalogue({"e0", "e1", "e2"})},
        {"cutin.cat", FakeGroupedCatalogue({{"c0"}, {"c1"}, {"c2"}, {"c3"}, {"c4"}, {"c5a", "c5b"}})},
        {"screen_effects.cat", FakeSingleCatalogue({"s0"})},
    }};
    FakeTextureMaker maker;
    WorkerThreadPool pool;
    // Declared after the maker and the pool it is given, so it is destroyed before them.
    std::unique_ptr<ImageResourceManager> manager = std::make_unique<ImageResourceManager>(maker, pool);
};

TEST_F(ImageResourceManagerTest, ASecondRequestOfAKeyGetsTheSameSetAndPostsNothing) {
    ImageResource* resource = manager->Request(Key(1, 5));
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(manager->Request(Key(1, 5)), resource);
    pool.WaitUntilIdle();
    // A second load would have made this 4.
    EXPECT_EQ(maker.Decodes(), 2);  // one load of the set's two frames
    EXPECT_EQ(manager->GetResourceCount(), 1u);
    EXPECT_EQ(resource->GetSlot(), 1);
    EXPECT_EQ(resource->GetIndex(), 5);
}

TEST_F(ImageResourceManagerTest, FramesShowOnlyOnceTheWorkerHasDecodedThemAndUploadOnTheDrawingThread) {
    // Closed before the request, so the worker cannot finish decoding before the null texture is
    // checked.
    maker.CloseGate();
    ImageResource* resource = manager->Request(Key(1, 5));
    maker.WaitForWaiting(1);
    EXPECT_EQ(resource->TryGetTexture(0), nullptr);
    maker.OpenGate();
    pool.WaitUntilIdle();
    // Decoding alone uploads nothing; the first TryGetTexture of a frame does, on its own thread.
    EXPECT_EQ(maker.Uploads(), 0);

    EXPECT_EQ(NameOf(resource->TryGetTexture(0)), "c5a");
    EXPECT_EQ(NameOf(resource->TryGetTexture(1)), "c5b");
    EXPECT_EQ(resource->TryGetTexture(2), nullptr);
    EXPECT_EQ(maker.UploadThreads(), std::vector<std::thread::id>(2, std::this_thread::get_id()));
}

TEST_F(ImageResourceManagerTest, SingleSlotsHoldOneFrameAndMissingEntriesNone) {
    ImageResource* effect = manager->Request(Key(0, 2));
    // A missing entry still gets a resource, one without frames; null is kept for keys with a bad
    // slot.
    ImageResource* missing = manager->Request(Key(2, 40));
    ImageResource* missingGroup = manager->Request(Key(1, 40));
    pool.WaitUntilIdle();
    EXPECT_EQ(NameOf(effect->TryGetTexture(0)), "e2");
    EXPECT_EQ(effect->TryGetTexture(1), nullptr);
    EXPECT_EQ(missing->TryGetTexture(0), nullptr);
    EXPECT_EQ(missingGroup->TryGetTexture(0), nullptr);
    EXPECT_EQ(missingGroup->GetCount(), 0u);
}

TEST_F(ImageResourceManagerTest, KeysOutsideTheThreeSlotsAreRefused) {
    // Slot 3 is the first past the end, and the last two keys have negative slots.
    for (const std::int32_t key : {Key(3, 0), Key(0x7FFF, 1), -1, Key(-2, 3)}) {
        EXPECT_EQ(manager->Request(key), nullptr) << key;
    }
    pool.WaitUntilIdle();
    EXPECT_EQ(manager->GetResourceCount(), 0u);
    EXPECT_EQ(maker.Decodes(), 0);
}

TEST_F(ImageResourceManagerTest, ReleasedSetsReloadOnTheCallingThread) {
    ImageResource* resource = manager->Request(Key(1, 5));
    pool.WaitUntilIdle();
    ASSERT_NE(resource->TryGetTexture(1), nullptr);
    manager->ReleaseAllTextures();
    EXPECT_EQ(resource->TryGetTexture(1), nullptr);
    manager->ReloadAll();
    // No wait for the pool is needed, as ReloadAll decodes before it returns: two frames again,
    // four in all.
    EXPECT_EQ(NameOf(resource->TryGetTexture(1)), "c5b");
    EXPECT_EQ(maker.Decodes(), 4);
}

// Regression: the manager was destroyed while its load tasks still ran or waited on the pool,
// which then ran them on a freed manager.
TEST_F(ImageResourceManagerTest, DestructionWaitsForTheLoadThatRuns) {
    maker.CloseGate();
    manager->Request(Key(0, 0));
    maker.WaitForWaiting(1);
    std::atomic<bool> destroyed = false;
    // Runs on its own thread because the reset blocks until the gate opens, which this thread does
    // below.
    std::thread destroy([&] {
        manager.reset();
        destroyed = true;
    });
    // Gives the reset time to return wrongly. A slow machine can hide such a fault but cannot fail
    // a correct manager.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(destroyed);
    maker.OpenGate();
    destroy.join();
    // The worker counts itself idle only after the task has told the manager it ended, so the
    // pool is waited for rather than asked; a task outliving the manager would touch freed memory.
    pool.WaitUntilIdle();
    EXPECT_EQ(maker.Decodes(), 1);
}

TEST_F(ImageResourceManagerTest, LoadsThePoolDropsUnrunAreNotWaitedFor) {
    Blocker::Gate gate;
    for (int i = 0; i < WorkerThreadPool::kWorkerCount; ++i) {
        pool.Post(new Blocker(gate));
    }
    {
        std::unique_lock lock(gate.mutex);
        // With all workers held, the two loads below have to stay queued, where CancelPending can
        // drop them.
        gate.opened.wait(lock, [&] { return gate.waiting == WorkerThreadPool::kWorkerCount; });
    }
    manager->Request(Key(0, 0));
    manager->Request(Key(0, 1));
    pool.CancelPending();
    manager->Close();  // returns: the dropped tasks are not waited for
    EXPECT_EQ(manager->GetResourceCount(), 0u);
    {
        std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
    // The gate is a local, so the blockers must have left it before the test returns.
    pool.WaitUntilIdle();
    EXPECT_EQ(maker.Decodes(), 0);
}

TEST_F(ImageResourceManagerTest, TheManagerIsPublishedUntilItGoes) {
    ImageResourceManager::SetCurrent(manager.get());
    EXPECT_EQ(ImageResourceManager::GetCurrent(), manager.get());
    manager.reset();
    EXPECT_EQ(ImageResourceManager::GetCurrent(), nullptr);
}

}  // namespace
