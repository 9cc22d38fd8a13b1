/*
 * Checks TaCriticalSection, a lock its owner may enter repeatedly, and TaCriticalLock, which holds
 * it for a scope. The section keeps an owner thread and an entry count, and it is free for other
 * threads once the leaves match the enters. The tests read both values directly and use
 * short-lived threads, joined before the result is checked, to see the section from outside.
 */
#include "talos/Thread/CriticalSection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "talos/Exception/Exception.h"
#include "talos/System/TalosManager.h"

using Talos::Exception::TaRuntimeException;
using Talos::Thread::TaCriticalLock;
using Talos::Thread::TaCriticalSection;

TEST(CriticalSection, RecursiveEntryIsBalancedByLeaves) {
    TaCriticalSection section;
    section.Enter();
    section.Enter();
    EXPECT_TRUE(section.IsHeldByCurrentThread());
    EXPECT_EQ(section.EntryCount(), 2);
    section.Leave();
    EXPECT_TRUE(section.IsHeldByCurrentThread());
    section.Leave();
    EXPECT_FALSE(section.IsHeldByCurrentThread());
    // An owner of -1 means that nobody holds the section; the owner is cleared by the last leave,
    // not by the first.
    EXPECT_EQ(section.OwnerThreadId(), -1);
    EXPECT_EQ(section.EntryCount(), 0);
    try {
        section.Leave();
        FAIL() << "a leave without an enter must raise";
    } catch (const TaRuntimeException& e) {
        EXPECT_EQ(e.GetText(), "TaCriticalSectionをEnterしていないのにLeaveしている.");
    }
}

TEST(CriticalSection, OtherThreadsNeverSeeThemselvesAsOwner) {
    TaCriticalSection section;
    section.Enter();
    // Starts as true, so the false expected below can only come from the other thread's answer.
    bool heldElsewhere = true;
    std::thread([&] { heldElsewhere = section.IsHeldByCurrentThread(); }).join();
    EXPECT_FALSE(heldElsewhere);
    section.Leave();
}

TEST(CriticalSection, TryEnterFailsOnlyWhileAnotherThreadHoldsIt) {
    TaCriticalSection section;
    ASSERT_TRUE(section.TryEnter());
    EXPECT_TRUE(section.TryEnter());  // the owner enters again
    EXPECT_EQ(section.EntryCount(), 2);
    bool enteredElsewhere = true;
    std::thread([&] { enteredElsewhere = section.TryEnter(); }).join();
    // A failed try returns at once and, as the next check shows, leaves the count at 2.
    EXPECT_FALSE(enteredElsewhere);
    EXPECT_EQ(section.EntryCount(), 2);
    section.Leave();
    section.Leave();
    std::thread([&] {
        enteredElsewhere = section.TryEnter();
        // The section must be left by the thread that entered it, so this happens before the
        // thread ends. Had the try failed, this leave would raise inside the thread and end the
        // process.
        section.Leave();
    }).join();
    EXPECT_TRUE(enteredElsewhere);
}

TEST(CriticalSection, ExcludesOtherThreads) {
    TaCriticalSection section;
    long counter = 0;
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            TaCriticalLock lock(section);
            // The counter is a plain long, so only the lock keeps increments from being lost.
            // Three threads of 20000 rounds must give exactly 60000.
            ++counter;
        }
    };
    std::thread a(work), b(work), c(work);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(counter, 60000);
}

TEST(CriticalLock, ReleasesWhatItStillHolds) {
    TaCriticalSection section;
    {
        TaCriticalLock lock(section);
        // The lock remembers that it has let go. Otherwise its destructor would leave a section
        // that is not entered, which raises.
        lock.Unlock();
        EXPECT_EQ(section.EntryCount(), 0);
    }
    EXPECT_EQ(section.EntryCount(), 0);
    {
        TaCriticalLock lock(section);
        lock.Lock();
        lock.Lock();
        // The constructor entered once and Lock twice more, so the destructor has to leave three
        // times.
        EXPECT_EQ(section.EntryCount(), 3);
    }
    EXPECT_EQ(section.EntryCount(), 0);
    EXPECT_FALSE(section.IsHeldByCurrentThread());
}

TEST(CriticalSectionDeathTest, DestroyedWhileEnteredEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Nothing catches engine exceptions; a noexcept frame stands for the uncaught path. The
    // process manager prints the exception's text (as UTF-8) before the process ends.
    auto destroyEntered = []() noexcept {
        Talos::System::TaTalosManager manager;
        auto* section = new TaCriticalSection;
        section->Enter();
        // The count is still 1 here, so it is the destruction itself that raises.
        delete section;
    };
    EXPECT_DEATH(destroyEntered(), reinterpret_cast<const char*>(
                                       u8"TaCriticalSectionをEnterした回数だけLeaveしないまま終了している"));
}
