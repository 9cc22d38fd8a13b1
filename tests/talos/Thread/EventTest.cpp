/*
 * Pins down how events and wait sets hand a signal to a waiter; a Wait result of 0 means signalled
 * and 1 means timed out. One successful wait uses the signal up, while the flag behind IsSet stays
 * until Reset. In the wait set tests, waiting and notifying happen under the set's critical
 * section, which a wait gives up while it blocks and holds again on return. That release is what
 * lets a test thread enter the section and know that a waiter is really waiting.
 */
#include "talos/Thread/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "talos/Exception/Exception.h"
#include "talos/Thread/ThreadId.h"
#include "talos/Thread/WaitSet.h"

using Talos::Exception::TaIllegalMonitorStateException;
using Talos::Thread::CurrentThreadId;
using Talos::Thread::TaCriticalLock;
using Talos::Thread::TaEvent;
using Talos::Thread::TaWaitSet;

TEST(Event, AWaitConsumesTheSignalButNotTheFlag) {
    TaEvent event;
    EXPECT_EQ(event.Wait(5), 1);
    event.Set();
    EXPECT_EQ(event.Wait(5), 0);
    EXPECT_EQ(event.Wait(5), 1);  // consumed
    EXPECT_TRUE(event.IsSet());   // still remembered
    event.Set();
    event.Reset();
    EXPECT_FALSE(event.IsSet());
    EXPECT_EQ(event.Wait(5), 1);  // a reset withdraws the signal
}

TEST(Event, ASetFromAnotherThreadWakesAWaitWithoutTimeOut) {
    TaEvent event;
    std::thread setter([&] { event.Set(); });
    // A time-out of 0 sets no limit here. The result is 0 whether the setter runs before or during
    // the wait, because a signal is kept until a wait takes it.
    EXPECT_EQ(event.Wait(0), 0);
    setter.join();
}

TEST(Event, WaitForAnyConsumesOnlyTheFirstSignalledEvent) {
    TaEvent first, second;
    second.Set();
    first.Set();
    // The position in the list decides, not the order of the Set calls: second was set earlier,
    // yet 0 comes back. The next call finds only second's signal left and returns 1.
    EXPECT_EQ(TaEvent::WaitForAny({&first, &second}, 0), 0);
    EXPECT_EQ(TaEvent::WaitForAny({&first, &second}, 0), 1);
    EXPECT_EQ(TaEvent::WaitForAny({&first, &second}, 0), -1);  // 0 polls
    EXPECT_EQ(TaEvent::WaitForAny({&first, &second}, 5), -1);
}

TEST(WaitSet, EveryOperationNeedsTheSection) {
    TaWaitSet set;
    EXPECT_THROW(set.Wait(1), TaIllegalMonitorStateException);
    EXPECT_THROW(set.Notify(-1), TaIllegalMonitorStateException);
    EXPECT_THROW(set.NotifyAll(), TaIllegalMonitorStateException);
    TaCriticalLock lock(set.GetSection());
    EXPECT_EQ(set.Wait(5), 1);  // nobody notifies: time-out, and the section is held again
    EXPECT_TRUE(set.GetSection().IsHeldByCurrentThread());
    EXPECT_EQ(set.GetSection().EntryCount(), 1);
}

TEST(WaitSet, NotifyWakesTheNamedWaiterOrTheEarliest) {
    TaWaitSet set;
    std::atomic<int> ids[3] = {0, 0, 0};
    std::vector<int> woken;  // in order of waking, written under the section
    auto waiter = [&](int slot) {
        TaCriticalLock lock(set.GetSection());
        // Published while the section is held, so whoever sees the id cannot enter the section
        // before Wait has released it.
        ids[slot] = CurrentThreadId();
        set.Wait(0);
        woken.push_back(slot);
    };
    std::vector<std::thread> threads;
    for (int slot = 0; slot < 3; ++slot) {
        threads.emplace_back(waiter, slot);
        while (ids[slot] == 0)
            std::this_thread::yield();
        TaCriticalLock lock(set.GetSection());  // entered again only once the waiter waits
    }
    auto notifyAndWait = [&](int threadId, std::size_t count) {
        {
            TaCriticalLock lock(set.GetSection());
            set.Notify(threadId);
        }
        for (;; std::this_thread::yield()) {
            // Taken afresh in each pass, since the woken waiter needs the section to record its
            // slot.
            TaCriticalLock lock(set.GetSection());
            if (woken.size() >= count)
                return;
        }
    };
    notifyAndWait(ids[2], 1);  // the named, latest waiter
    notifyAndWait(-1, 2);      // the earliest of the two left
    notifyAndWait(-1, 3);
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(woken, (std::vector<int>{2, 0, 1}));
}

TEST(WaitSet, NotifyAllWakesEveryWaiter) {
    TaWaitSet set;
    std::atomic<int> waiting{0};
    auto waiter = [&] {
        TaCriticalLock lock(set.GetSection());
        ++waiting;
        set.Wait(0);
    };
    std::thread a(waiter), b(waiter), c(waiter);
    for (;; std::this_thread::yield()) {
        TaCriticalLock lock(set.GetSection());  // entered only while every waiter that counted itself waits
        if (waiting == 3) {
            set.NotifyAll();
            break;
        }
    }
    a.join();
    b.join();
    c.join();
}
