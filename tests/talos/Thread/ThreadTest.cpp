/*
 * Takes thread objects through start, checkpoints, suspension, interruption, stop, join and a
 * second start. The bodies are mostly callbacks that loop on Checkpoint, and they signal events or
 * set atomics so that the main thread acts at a known point. The ThreadWaits tests and the first
 * suspension tests call the wait methods on an object that was not started, which keeps the
 * behaviour on the calling thread; tests that start a TaThread use the fixture. A stop request
 * stays set until the next Start, whereas an interrupt is cleared when it is raised.
 */
#include "talos/Thread/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "support/FreshThreadManager.h"
#include "talos/Exception/Exception.h"
#include "talos/Thread/ThreadId.h"
#include "talos/Thread/ThreadManager.h"

using Talos::Exception::TaInterruptedException;
using Talos::Thread::CurrentThreadId;
using Talos::Thread::TaCriticalLock;
using Talos::Thread::TaEvent;
using Talos::Thread::TaThread;
using Talos::Thread::TaThreadManager;

namespace {

using Clock = std::chrono::steady_clock;

long MillisecondsSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A body that passes checkpoints until it is told to stop.
void LoopOnCheckpoints(TaThread& thread, std::atomic<int>& passes) {
    while (thread.Checkpoint()) {
        // Counted only after a checkpoint has let the thread through, so the count stays 0 while
        // the thread is suspended and also when a stop ends the suspension.
        ++passes;
        std::this_thread::yield();
    }
}

// A clean-up step of the body's thread that runs after the body has unregistered, as the
// thread-local and the libraries' per-thread clean-up do: it waits at the gate, then takes a while.
struct LastStep {
    TaEvent* gate = nullptr;
    std::atomic<bool>* done = nullptr;
    ~LastStep() {
        if (gate != nullptr) {
            gate->Wait(0);
            // The yields stretch this step, so that a join returning too early is likely to be
            // noticed before the flag is set.
            for (int i = 0; i < 10000; ++i) {
                std::this_thread::yield();
            }
            *done = true;
        }
    }
};

}  // namespace

using ThreadTest = FreshThreadManager;

TEST_F(ThreadTest, StartRunsTheBodyOnItsOwnThreadUntilStopAndJoin) {
    TaThread thread;
    std::atomic<int> passes{0};
    std::atomic<int> bodyThreadId{0};
    TaEvent began;
    thread.SetRunCallback([&] {
        bodyThreadId = CurrentThreadId();
        began.Set();
        LoopOnCheckpoints(thread, passes);
    });
    ASSERT_EQ(thread.Start(), 0);
    const int startedId = thread.GetThreadId();  // known once Start returns
    EXPECT_NE(thread.GetHandle(), nullptr);
    ASSERT_EQ(began.Wait(0), 0);
    EXPECT_EQ(startedId, bodyThreadId.load());
    EXPECT_NE(startedId, CurrentThreadId());
    EXPECT_EQ(thread.Start(), 1);  // already running: nothing created

    EXPECT_EQ(thread.StopAndJoin(), 0);
    // The join clears the handle and the id, but the stop request remains, so ShouldRun stays
    // false until the next Start.
    EXPECT_EQ(thread.GetHandle(), nullptr);
    EXPECT_EQ(thread.GetThreadId(), 0);
    EXPECT_FALSE(thread.ShouldRun());
    EXPECT_EQ(thread.StopAndJoin(), 0);  // not running

    ASSERT_EQ(thread.Start(), 0);  // a joined thread can be started again, its stop request cleared
    EXPECT_EQ(thread.StopAndJoin(), 0);
}

TEST_F(ThreadTest, AThreadThatEndedByItselfIsJoinedAtOnce) {
    TaThread thread;
    thread.SetRunCallback([] {});
    ASSERT_EQ(thread.Start(), 0);
    // Waits for the thread to unregister without joining it, so the StopAndJoin below meets a body
    // that has already ended.
    TaThreadManager::WaitUntilOnlyMainThread();
    EXPECT_EQ(thread.GetHandle(), nullptr);  // unregistering closed it
    EXPECT_FALSE(thread.ShouldRun());        // the end of a body requests its stop
    EXPECT_EQ(thread.StopAndJoin(), 0);
}

// Neither a join nor the end of the main thread leaves a system thread running into the process's
// exit.
TEST_F(ThreadTest, AThreadThatEndedByItselfIsWaitedForToItsLastStep) {
    const std::vector<std::pair<const char*, std::function<void(TaThread&)>>> waits = {
        {"StopAndJoin", [](TaThread& thread) { EXPECT_EQ(thread.StopAndJoin(), 0); }},
        {"endMainThread", [](TaThread&) { TaThreadManager::endMainThread(); }},
    };
    for (const auto& [name, wait] : waits) {
        TaThread thread;
        TaEvent gate;
        std::atomic<bool> lastStepDone{false};
        thread.SetRunCallback([&] {
            // thread_local ties the destructor to the end of the system thread, after the callback
            // has returned. The gate and the flag live in the loop's scope, so they rely on the
            // wait below lasting until that destructor is done.
            thread_local LastStep lastStep;
            lastStep.gate = &gate;
            lastStep.done = &lastStepDone;
        });
        ASSERT_EQ(thread.Start(), 0);
        TaThreadManager::WaitUntilOnlyMainThread();  // unregistered; its last step waits at the gate
        // Up to here the system thread cannot have finished, as its destructor is held at the
        // gate. Opening it just before the wait leaves the time of the yields for an early return
        // to show.
        gate.Set();
        wait(thread);
        EXPECT_TRUE(lastStepDone) << name << " returned while the system thread still ran";
    }
}

TEST_F(ThreadTest, JoinFromTheThreadItselfFailsAfterRequestingTheStop) {
    TaThread thread;
    // 99 differs from both results a join gives in these tests, 0 and -1, so a value that was not
    // written cannot pass for one.
    std::atomic<int> result{99};
    std::atomic<bool> stopRequested{false};
    TaEvent tried;
    thread.SetRunCallback([&] {
        // A thread cannot wait for its own end, so this returns -1, but the stop request is
        // already set by then. The main thread's join afterwards still succeeds with 0.
        result = thread.StopAndJoin();
        stopRequested = !thread.ShouldRun();
        tried.Set();
    });
    ASSERT_EQ(thread.Start(), 0);
    ASSERT_EQ(tried.Wait(0), 0);
    EXPECT_EQ(thread.StopAndJoin(), 0);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(stopRequested);
}

TEST_F(ThreadTest, TheRunCallbackTakesThePlaceOfRun) {
    struct Overriding : TaThread {
        // The join belongs in the derived destructor: once the base destructor runs, ranRun is
        // gone and a virtual call no longer reaches this Run.
        ~Overriding() override { StopAndJoin(); }
        void Run() override { ranRun = true; }
        std::atomic<bool> ranRun{false};
    };
    for (bool withCallback : {false, true}) {
        Overriding thread;
        std::atomic<bool> ranCallback{false};
        if (withCallback) {
            thread.SetRunCallback([&] { ranCallback = true; });
        }
        ASSERT_EQ(thread.Start(), 0);
        thread.StopAndJoin();
        // Exactly one of the two flags is set in each pass: ranRun without a callback, ranCallback
        // with one.
        EXPECT_EQ(thread.ranRun, !withCallback);
        EXPECT_EQ(ranCallback, withCallback);
    }
    TaThread empty;
    EXPECT_FALSE(empty.HasRunCallback());
    // Calling an empty std::function throws bad_function_call, and the exception must come through
    // to the caller.
    EXPECT_THROW(empty.CallRunCallback(), std::bad_function_call);
}

TEST(ThreadWaits, AStopRequestWakesOneWaitAndStaysVisible) {
    TaThread thread;
    EXPECT_TRUE(thread.WaitForStop(5));  // timed out
    // With 0 this returns at once, false because no stop is signalled. In WaitForStop the same 0
    // sets no time limit.
    EXPECT_FALSE(thread.WaitStopEvent(0));
    thread.RequestStop();
    EXPECT_FALSE(thread.WaitForStop(0));  // woken at once
    EXPECT_TRUE(thread.WaitForStop(5));   // the wake was used up ...
    EXPECT_FALSE(thread.ShouldRun());     // ... but the request stays
    EXPECT_FALSE(thread.Checkpoint());
}

TEST(ThreadWaits, AnInterruptIsRaisedByTheNextWaitAndThenCleared) {
    TaThread thread;
    const std::function<void()> waits[] = {
        [&] { thread.WaitForStop(0); },  // 0: no time-out, so only the interrupt can end it
        [&] { thread.WaitStopEvent(1000); },
        [&] { thread.Checkpoint(); },
        [&] {
            // Wait works on the thread's wait set, so the section has to be entered first. The
            // lock leaves it again when the exception passes through.
            TaCriticalLock lock(thread.GetWaitSet().GetSection());
            thread.Wait(0);
        },
    };
    int index = 0;
    for (const auto& wait : waits) {
        thread.Interrupt();
        EXPECT_TRUE(thread.IsInterrupted());
        EXPECT_THROW(wait(), TaInterruptedException) << "wait " << index;
        // Raising uses the interrupt up, so the next entry in the table starts with none pending.
        EXPECT_FALSE(thread.IsInterrupted()) << "wait " << index;
        ++index;
    }
    EXPECT_TRUE(thread.WaitForStop(5));  // the next wait waits normally
}

TEST(ThreadWaits, AnInterruptEndsAWaitUnderWay) {
    TaThread thread;
    std::thread interrupter([&] {
        // Gives the main thread time to get into its wait. Should the interrupt come first, it
        // stays pending and the wait raises all the same.
        Sleep(10);
        thread.Interrupt();
    });
    EXPECT_THROW(thread.WaitForStop(0), TaInterruptedException);
    interrupter.join();
}

TEST(ThreadSuspension, SuspensionsAreCountedAndResumedOneByOne) {
    TaThread thread;
    // Suspend returns the count from before the call: 0, then 1. Two resumes bring it back to 0,
    // and the third does not push it below, as the 0 from the last Suspend shows.
    EXPECT_EQ(thread.Suspend(0), 0);
    EXPECT_EQ(thread.Suspend(0), 1);
    thread.Resume();
    EXPECT_TRUE(thread.IsSuspended());
    thread.Resume();
    EXPECT_FALSE(thread.IsSuspended());
    thread.Resume();  // not suspended: nothing happens
    EXPECT_FALSE(thread.IsSuspended());
    EXPECT_EQ(thread.Suspend(0), 0);
}

TEST(ThreadSuspension, ASuspendTimeOutLetsOneCheckpointPassAtATime) {
    TaThread thread;
    thread.Suspend(30);
    for (int pass = 0; pass < 2; ++pass) {
        const auto start = Clock::now();
        EXPECT_TRUE(thread.Checkpoint());
        // The duration is cut to whole milliseconds, so 29.8 ms counts as 29; the bound leaves
        // room for that.
        EXPECT_GE(MillisecondsSince(start), 29) << "pass " << pass;
        EXPECT_TRUE(thread.IsSuspended());
    }
}

using ThreadSuspensionTest = FreshThreadManager;

TEST_F(ThreadSuspensionTest, ASuspendedThreadWaitsAtItsCheckpointUntilTheLastResume) {
    TaThread thread;
    std::atomic<int> passes{0};
    TaEvent blocking;
    thread.SetRunCallback([&] {
        thread.Suspend(0);  // a thread may suspend itself
        thread.Suspend(0);
        blocking.Set();
        LoopOnCheckpoints(thread, passes);
    });
    ASSERT_EQ(thread.Start(), 0);
    ASSERT_EQ(blocking.Wait(0), 0);

    thread.Resume();
    // Time for the body to count a pass if one resume were enough. The count never goes down, so a
    // 0 afterwards shows that the thread stayed blocked.
    Sleep(20);
    EXPECT_EQ(passes, 0) << "one resume of two must not release the thread";

    thread.Resume();
    while (passes == 0)
        std::this_thread::yield();
    EXPECT_EQ(thread.StopAndJoin(), 0);
}

TEST_F(ThreadSuspensionTest, AStopRequestReleasesASuspendedThread) {
    TaThread thread;
    std::atomic<int> passes{0};
    thread.SetRunCallback([&] { LoopOnCheckpoints(thread, passes); });
    thread.Suspend(0);
    ASSERT_EQ(thread.Start(), 0);
    EXPECT_EQ(thread.StopAndJoin(), 0);
    // Whether the stop arrives before or during the wait at the first checkpoint, Checkpoint
    // returns false and the loop body is not entered.
    EXPECT_EQ(passes, 0);
}

TEST_F(ThreadTest, ListenersHaveProcessWideIdsAndRunInOrderWhenTheBodyEnds) {
    TaThread thread, other;
    std::vector<int> calls;
    // The ids come from one sequence shared by the thread objects: if first is 5, second is 6, the
    // listener on other gets 7 and third gets 8.
    const int first = thread.AddListener([&] { calls.push_back(1); });
    const int second = thread.AddListener([&] { calls.push_back(2); });
    const int elsewhere = other.AddListener([] {});
    const int third = thread.AddListener([&] { calls.push_back(3); });
    EXPECT_GE(first, 1);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(elsewhere, second + 1);
    EXPECT_EQ(third, elsewhere + 1);

    thread.RemoveListener(elsewhere);  // another thread's id: removes nothing here
    thread.RemoveListener(third + 1000);
    thread.RemoveListener(second);
    thread.SetRunCallback([] {});
    ASSERT_EQ(thread.Start(), 0);
    // After the join the thread that ran the listeners is gone, so calls can be read without a
    // lock.
    thread.StopAndJoin();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}
