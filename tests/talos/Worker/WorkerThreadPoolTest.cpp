/*
 * Drives the worker pool with tasks that report to a shared Probe when they start, finish and are
 * deleted. Gated tasks stop inside Run until the gate opens, which lets a test hold every worker
 * and then look at what happens to tasks that are still queued. Since a held worker frees itself
 * only through the gate, a test must open it before anything that waits for the pool to drain, or
 * have another thread open it meanwhile.
 */
#include "talos/Worker/WorkerThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using Talos::Worker::WorkerThreadPool;

namespace {

// Counts tasks that started, ran to their end and were deleted; tasks wait at the gate while it
// is closed.
class Probe {
public:
    void Start() { Bump(started_); }
    void WaitAtGate() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }
    void Finish() { Bump(finished_); }
    void Delete() { Bump(deleted_); }

    void OpenGate() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void WaitUntilStarted(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    int Started() { return Read(started_); }
    int Finished() { return Read(finished_); }
    int Deleted() { return Read(deleted_); }

private:
    // Gate waiters and count waiters share one condition variable, so each change wakes them all
    // and each checks its own predicate again.
    void Bump(int& counter) {
        std::lock_guard lock(mutex_);
        ++counter;
        changed_.notify_all();
    }
    // Takes a reference so that the counter is read under the lock, not by the caller before it.
    int Read(const int& counter) {
        std::lock_guard lock(mutex_);
        return counter;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int started_ = 0;
    int finished_ = 0;
    int deleted_ = 0;
};

class ProbeTask final : public Delegator {
public:
    ProbeTask(Probe& probe, bool gated) : probe_(probe), gated_(gated) {}
    // Counting in the destructor shows tasks that were dropped unrun: they raise the deleted count
    // but not the other two.
    ~ProbeTask() override { probe_.Delete(); }
    void Run() override {
        probe_.Start();
        if (gated_) {
            probe_.WaitAtGate();
        }
        probe_.Finish();
    }

private:
    Probe& probe_;
    bool gated_;
};

class WorkerThreadPoolTest : public ::testing::Test {
protected:
    // Occupies every worker with a task that waits at the probe's gate.
    void BlockEveryWorker() {
        // A worker held at the gate cannot take a second task, so kWorkerCount started tasks mean
        // that each worker holds exactly one.
        for (int i = 0; i < WorkerThreadPool::kWorkerCount; ++i) {
            pool.Post(new ProbeTask(probe, true));
        }
        probe.WaitUntilStarted(WorkerThreadPool::kWorkerCount);
    }
    // Does not wait for the tasks to start. After BlockEveryWorker they stay queued, and count
    // must then stay below kRingSlots, or Post would block the test's own thread while the gate is
    // closed.
    void PostWaiting(int count) {
        for (int i = 0; i < count; ++i) {
            pool.Post(new ProbeTask(probe, true));
        }
    }

    // Declared before the pool and so destroyed after it: tasks keep a reference to the probe and
    // use it even in their destructor.
    Probe probe;
    WorkerThreadPool pool;
};

}  // namespace

TEST_F(WorkerThreadPoolTest, EightWorkersRunTasksAtOnceAndANinthWaitsForOne) {
    BlockEveryWorker();
    PostWaiting(1);
    EXPECT_EQ(probe.Started(), WorkerThreadPool::kWorkerCount);  // no ninth worker takes it
    EXPECT_FALSE(pool.IsIdle());

    probe.OpenGate();
    pool.WaitUntilIdle();
    EXPECT_EQ(probe.Finished(), WorkerThreadPool::kWorkerCount + 1);
    EXPECT_EQ(probe.Deleted(), WorkerThreadPool::kWorkerCount + 1);
    EXPECT_TRUE(pool.IsIdle());
}

TEST_F(WorkerThreadPoolTest, TheRingHolds255WaitingTasksAndAFurtherPostBlocksUntilAWorkerTakesOne) {
    BlockEveryWorker();
    // Fills the ring to its limit, one less than its slots. With the 8 tasks held by workers and
    // the producer's one, 8 + 255 + 1 = 264 tasks finish in the end, which is kWorkerCount +
    // kRingSlots.
    PostWaiting(WorkerThreadPool::kRingSlots - 1);
    std::atomic<bool> posted{false};
    std::thread producer([&] {
        pool.Post(new ProbeTask(probe, true));
        posted = true;
    });
    // A blocked Post shows only by not having returned, so the producer gets some time to reach it
    // first.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(posted);

    // The gate has to open before the join, because the producer gets on only once a worker is
    // free to take a task.
    probe.OpenGate();
    producer.join();
    EXPECT_TRUE(posted);
    pool.WaitUntilIdle();
    EXPECT_EQ(probe.Finished(), WorkerThreadPool::kWorkerCount + WorkerThreadPool::kRingSlots);
}

TEST_F(WorkerThreadPoolTest, CancelDeletesWaitingTasksUnrunAndLetsTakenOnesFinish) {
    BlockEveryWorker();
    PostWaiting(10);
    pool.CancelPending();
    // Read straight after the call, so the waiting tasks must be deleted by the time CancelPending
    // returns.
    EXPECT_EQ(probe.Deleted(), 10);
    EXPECT_EQ(probe.Started(), WorkerThreadPool::kWorkerCount);
    EXPECT_FALSE(pool.IsIdle());  // the taken tasks still run

    probe.OpenGate();
    pool.WaitUntilIdle();
    EXPECT_EQ(probe.Finished(), WorkerThreadPool::kWorkerCount);
    EXPECT_EQ(probe.Deleted(), WorkerThreadPool::kWorkerCount + 10);
}

// Regression: idleness was judged by the workers alone (none busy), so a wait right after a post
// returned before any worker had woken to take the task.
TEST_F(WorkerThreadPoolTest, IdleMeansNoTaskQueuedAndNoneRunningEvenRightAfterAPost) {
    pool.WaitUntilIdle();  // an idle pool: at once
    probe.OpenGate();
    for (int i = 1; i <= 200; ++i) {
        pool.Post(new ProbeTask(probe, false));
        pool.WaitUntilIdle();
        // Checks deletion rather than the end of Run: WaitUntilIdle may return only once the task
        // object is gone too.
        ASSERT_EQ(probe.Deleted(), i);
    }

    constexpr int kProducers = 4, kEach = 500;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                pool.Post(new ProbeTask(probe, false));
            }
        });
    }
    // The producers are joined before the wait, since the pool can be idle for a moment between
    // two posts. The total is then 200 + 4 * 500 = 2200.
    for (std::thread& producer : producers) {
        producer.join();
    }
    pool.WaitUntilIdle();
    EXPECT_EQ(probe.Finished(), 200 + kProducers * kEach);
    EXPECT_EQ(probe.Deleted(), 200 + kProducers * kEach);
}

TEST_F(WorkerThreadPoolTest, StopRunsEveryQueuedTaskFirst) {
    BlockEveryWorker();
    PostWaiting(20);
    // Stop blocks this thread until the queue has run, so the gate has to be opened from another
    // one.
    std::thread opener([&] { probe.OpenGate(); });
    pool.Stop();
    opener.join();
    EXPECT_EQ(probe.Finished(), WorkerThreadPool::kWorkerCount + 20);

    // The pool still takes ownership: 8 + 20 = 28 tasks ran, and this one is deleted unrun as the
    // 29th.
    pool.Post(new ProbeTask(probe, false));  // a stopped pool runs nothing more
    EXPECT_EQ(probe.Deleted(), WorkerThreadPool::kWorkerCount + 21);
    EXPECT_EQ(probe.Started(), WorkerThreadPool::kWorkerCount + 20);
    pool.Stop();  // once stopped, at once
}

TEST(WorkerThreadPoolInstance, IsCreatedOnFirstUseAndMadeAnewAfterDestroy) {
    Probe probe;
    probe.OpenGate();
    WorkerThreadPool& first = WorkerThreadPool::GetInstance();
    EXPECT_EQ(&WorkerThreadPool::GetInstance(), &first);
    WorkerThreadPool::Destroy();

    // A new pool may land at the old one's address, so the test checks that it runs a task instead
    // of comparing pointers.
    WorkerThreadPool& second = WorkerThreadPool::GetInstance();
    second.Post(new ProbeTask(probe, false));
    second.WaitUntilIdle();
    EXPECT_EQ(probe.Finished(), 1);
    WorkerThreadPool::Destroy();
    EXPECT_EQ(probe.Deleted(), 1);
}
