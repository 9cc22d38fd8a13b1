/*
 * Checks that a Thread calls the given function with its data pointer on another thread, refuses a
 * second start until it is joined, and can then be started again. The first test holds the
 * function inside Body::Run with a mutex and a condition variable, so its checks meet a body that
 * cannot have returned yet. The second lets a short body end by itself and leaves the join to the
 * destructor.
 */
#include "talos/Worker/GameThread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using Talos::Worker::Thread;

namespace {

// A body that reports its thread and then waits until the test lets it end.
struct Body {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool release = false;
    // Written under the mutex before started is set, so a test back from WaitUntilStarted can read
    // it without the lock.
    std::thread::id ranOn;

    static void Run(void* data) {
        auto* body = static_cast<Body*>(data);
        std::unique_lock lock(body->mutex);
        body->ranOn = std::this_thread::get_id();
        body->started = true;
        body->changed.notify_all();
        // Waiting gives up the mutex, which WaitUntilStarted and Release need. A release that came
        // before the start is kept in the flag, so the body then passes straight through.
        body->changed.wait(lock, [body] { return body->release; });
    }
    void WaitUntilStarted() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return started; });
    }
    void Release() {
        std::lock_guard lock(mutex);
        release = true;
        changed.notify_all();
    }
};

}  // namespace

TEST(GameThread, RunsTheStartFunctionWithItsDataOnAThreadOfItsOwnUntilJoined) {
    Thread thread;
    EXPECT_FALSE(thread.IsRunning());
    Body body;
    ASSERT_TRUE(thread.Start(&Body::Run, &body));
    body.WaitUntilStarted();
    EXPECT_NE(body.ranOn, std::this_thread::get_id());
    EXPECT_TRUE(thread.IsRunning());

    Body other;
    EXPECT_FALSE(thread.Start(&Body::Run, &other));  // still started: nothing new runs

    body.Release();
    thread.Join();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(other.started);

    // Joined, the object starts again, with the function and data given now.
    other.Release();
    ASSERT_TRUE(thread.Start(&Body::Run, &other));
    thread.Join();
    EXPECT_TRUE(other.started);
}

TEST(GameThread, IsNoLongerRunningOnceTheBodyReturnedAndTheDestructorJoins) {
    bool ran = false;
    {
        Thread thread;
        ASSERT_TRUE(thread.Start([](void* data) { *static_cast<bool*>(data) = true; }, &ran));
        // No Join is called here, so IsRunning has to turn false through the body's return alone.
        while (thread.IsRunning()) {
            std::this_thread::yield();
        }
    }
    EXPECT_TRUE(ran);
}
