/*
 * Checks that the manager's registry covers the threads started by the main thread or by another
 * engine thread, and that stopping, waiting and ending the main thread act on it. The bodies
 * either loop on Checkpoint, which turns false on a stop request, or wait with a time-out so that
 * their result tells whether a stop was sent. Cleared handles and the atomics written by the
 * bodies then show that the threads have really ended.
 */
#include "talos/Thread/ThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "support/FreshThreadManager.h"
#include "talos/Exception/Exception.h"
#include "talos/System/Singleton.h"

using Talos::Exception::TaRuntimeException;
using Talos::System::singleton;
using Talos::Thread::TaEvent;
using Talos::Thread::TaThread;
using Talos::Thread::TaThreadManager;

using ThreadManagerTest = FreshThreadManager;

TEST_F(ThreadManagerTest, StopAllThreadsStopsRunningAndSuspendedThreadsOnce) {
    std::vector<std::unique_ptr<TaThread>> threads;
    std::atomic<int> ended{0};
    for (int i = 0; i < 3; ++i) {
        auto thread = std::make_unique<TaThread>();
        TaThread* self = thread.get();
        thread->SetRunCallback([self, &ended] {
            while (self->Checkpoint())
                std::this_thread::yield();
            ++ended;
        });
        // The third thread is suspended before it starts, so it waits at its first Checkpoint. The
        // stop has to release it, or ended would stay at 2.
        if (i == 2) {
            thread->Suspend(0);
        }
        ASSERT_EQ(thread->Start(), 0);
        threads.push_back(std::move(thread));
    }
    EXPECT_TRUE(TaThreadManager::StopAllThreads());
    EXPECT_EQ(ended, 3);
    for (const auto& thread : threads) {
        EXPECT_EQ(thread->GetHandle(), nullptr);
    }
    EXPECT_FALSE(TaThreadManager::StopAllThreads());  // it works once per process
}

TEST_F(ThreadManagerTest, WaitUntilOnlyMainThreadSendsNoStopRequest) {
    TaThread thread;
    std::atomic<bool> timedOut{false};
    // WaitForStop returns true when its 30 ms run out and false when a stop request wakes it, so
    // timedOut would stay false if the manager asked the thread to stop.
    thread.SetRunCallback([&] { timedOut = thread.WaitForStop(30); });
    ASSERT_EQ(thread.Start(), 0);
    TaThreadManager::WaitUntilOnlyMainThread();
    EXPECT_TRUE(timedOut) << "the thread ended by itself, not by a stop request";
}

TEST_F(ThreadManagerTest, AThreadStartedByAThreadIsRegisteredToo) {
    TaThread outer, inner;
    TaEvent innerStarted;
    inner.SetRunCallback([&] {
        innerStarted.Set();
        while (inner.Checkpoint())
            std::this_thread::yield();
    });
    outer.SetRunCallback([&] {
        inner.Start();
        while (outer.Checkpoint())
            std::this_thread::yield();
    });
    ASSERT_EQ(outer.Start(), 0);
    // Once this returns, the inner body is running, so the stop below has both threads to deal
    // with.
    ASSERT_EQ(innerStarted.Wait(0), 0);
    EXPECT_TRUE(TaThreadManager::StopAllThreads());
    EXPECT_EQ(inner.GetHandle(), nullptr);
    EXPECT_EQ(outer.GetHandle(), nullptr);
}

TEST_F(ThreadManagerTest, DestroyingTheManagerBeforeEndMainThreadRaises) {
    singleton<TaThreadManager>::CreateInstance();
    try {
        singleton<TaThreadManager>::Destroy();
        FAIL() << "the main thread's record is still registered";
    } catch (const TaRuntimeException& e) {
        EXPECT_EQ(e.GetText(),
                  "WinMain()またはmain()から抜ける前にendMainThread()を呼び出さなければなりません。");
    }
    // The exception does not leave the old instance in place: the pointer is null although the
    // destruction raised.
    EXPECT_EQ(singleton<TaThreadManager>::PeekInstance(), nullptr);
}

TEST_F(ThreadManagerTest, WaitingAfterEndMainThreadReturnsAtOnce) {
    // Regression: with the main thread's record gone the wait looked for exactly one record left
    // and never ended (a second process manager in one process hung at its end).
    TaThreadManager::endMainThread();
    TaThreadManager::WaitUntilOnlyMainThread();
}

TEST_F(ThreadManagerTest, AfterEndMainThreadWaitsAndStopsStillCoverEveryThread) {
    // Regression: the end left the manager "stopping" with an empty registry, so a thread started
    // afterwards counted as none: the wait returned while it ran and StopAllThreads stopped nothing.
    ASSERT_TRUE(TaThreadManager::StopAllThreads());
    TaThreadManager::endMainThread();

    TaThread waiter;
    std::atomic<bool> waitedItsTime{false};
    // The 30 ms keep the thread alive after Start, so a wait that overlooked it would return while
    // waitedItsTime is still false.
    waiter.SetRunCallback([&] { waitedItsTime = waiter.WaitForStop(30); });
    ASSERT_EQ(waiter.Start(), 0);
    TaThreadManager::WaitUntilOnlyMainThread();
    EXPECT_TRUE(waitedItsTime) << "the wait returned before the thread had ended";

    TaThread looper;
    std::atomic<bool> ended{false};
    looper.SetRunCallback([&] {
        while (looper.Checkpoint())
            std::this_thread::yield();
        ended = true;
    });
    ASSERT_EQ(looper.Start(), 0);
    // A second StopAllThreads returns true here because endMainThread came in between; without it
    // the result would be false.
    EXPECT_TRUE(TaThreadManager::StopAllThreads());
    EXPECT_TRUE(ended);
}
