/*
 * Runs windows on their own threads, drives them with posted events, stop requests and process
 * signals, and checks the state they leave behind. TestWindow sets up the window in PrepareWindow,
 * adds its marker hook and signals created in OnWindowCreated, and records close requests and the
 * shutdown in atomics. Escape and close requests ask OnCloseRequest first, while stops and end
 * signals lead to the shutdown without asking. Tests wait for created before they post, and call
 * hook.Sync before they read the effect of an event on a running window.
 */
#include "talos/Window/WindowBase.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <csignal>

#include "platform/EndSignals.h"
#include "support/EventMarker.h"
#include "support/FreshThreadManager.h"
#include "talos/Thread/ThreadManager.h"

using platform::WindowEvent;
using platform::WindowEventKind;
using Talos::Thread::TaEvent;
using Talos::Thread::TaThreadManager;
using Talos::Window::TaWindowBase;
using Talos::Window::TaWindowSettings;

namespace {

WindowEvent Of(WindowEventKind kind) {
    WindowEvent event;
    event.kind = kind;
    return event;
}

WindowEvent KeyDown(int key) {
    WindowEvent event = Of(WindowEventKind::KeyDown);
    event.key = key;
    return event;
}

class TestWindow : public TaWindowBase {
public:
    // Joins while the members and overrides of this class still exist, since the thread uses them
    // until it ends.
    ~TestWindow() override { StopAndJoin(); }

    bool PrepareWindow(TaWindowSettings& settings) override {
        settings.title = "テスト";
        settings.clientWidth = 320;
        settings.clientHeight = 240;
        SetBlockingLoop(blocking);
        return prepares;
    }
    bool OnWindowCreated() override {
        // Added before created is signalled, so the hook is in place for events that a test posts
        // after its wait.
        GetHookList().Add(&hook);
        created.Set();
        return true;
    }
    bool OnCloseRequest() override {
        ++closeRequests;
        return allowClose;
    }
    void OnShutdown() override {
        shutDown = true;
        windowAtShutdown = GetPlatformWindow() != nullptr;
    }

    // Starts the thread and waits until the window exists.
    void StartAndWaitForWindow() {
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_EQ(Start(), 0);
        // The time-out turns a window that never appears into a failure instead of a hang.
        ASSERT_EQ(created.Wait(10000), 0);
    }

    // The two plain flags are set before Start and read in PrepareWindow. allowClose is atomic
    // because a test changes it while the window's thread runs.
    bool blocking = true;
    bool prepares = true;
    std::atomic<bool> allowClose{true};
    std::atomic<int> closeRequests{0};
    std::atomic<bool> shutDown{false};
    std::atomic<bool> windowAtShutdown{false};
    TaEvent created;
    EventMarker hook;
};

}  // namespace

using WindowBaseTest = FreshThreadManager;

TEST_F(WindowBaseTest, EscapeClosesTheDefaultWindowAndShutdownStillHasTheWindow) {
    TestWindow window;
    window.StartAndWaitForWindow();
    EXPECT_TRUE(window.IsMainWindow());
    EXPECT_EQ(window.GetWindowSettings().clientWidth, 320);
    EXPECT_GE(window.GetWindowSettings().outerWidth, 320);

    // Escape is turned into a close request inside the window; allowClose is true, so one request
    // is counted and the thread ends.
    window.PostEvent(KeyDown(platform::kKeyEscape));
    TaThreadManager::WaitUntilOnlyMainThread();
    EXPECT_EQ(window.closeRequests, 1);
    EXPECT_EQ(window.hook.Count(WindowEventKind::KeyDown), 0);       // the window's own hook consumed it
    EXPECT_EQ(window.hook.Count(WindowEventKind::CloseRequest), 0);  // never reaches the hooks
    EXPECT_TRUE(window.shutDown);
    EXPECT_TRUE(window.windowAtShutdown);
    EXPECT_FALSE(window.PostEvent(Of(WindowEventKind::Application)));  // the window is gone
}

TEST_F(WindowBaseTest, ARefusedCloseLeavesTheWindowAndItsLoopRunning) {
    TestWindow window;
    window.allowClose = false;
    window.StartAndWaitForWindow();
    window.PostEvent(Of(WindowEventKind::CloseRequest));
    // Lets the window's thread catch up with the posted request before the results are read.
    window.hook.Sync(window);
    EXPECT_EQ(window.closeRequests, 1);
    EXPECT_TRUE(window.ShouldRun());
    EXPECT_FALSE(window.shutDown);

    window.allowClose = true;
    window.PostEvent(Of(WindowEventKind::CloseRequest));
    TaThreadManager::WaitUntilOnlyMainThread();
    EXPECT_EQ(window.closeRequests, 2);
    EXPECT_TRUE(window.shutDown);
}

TEST_F(WindowBaseTest, AStopRequestFromAnotherThreadEndsEitherLoopWithoutAskingToClose) {
    for (const bool blocking : {true, false}) {
        TestWindow window;
        window.blocking = blocking;
        window.StartAndWaitForWindow();
        window.hook.Sync(window);
        window.RequestStop();
        TaThreadManager::WaitUntilOnlyMainThread();
        EXPECT_TRUE(window.shutDown) << blocking;
        EXPECT_EQ(window.closeRequests, 0) << blocking;
    }
}

TEST_F(WindowBaseTest, MinimisedFollowsMinimiseRestoreAndActivationAndHooksSeeThem) {
    TestWindow window;
    window.StartAndWaitForWindow();
    window.PostEvent(Of(WindowEventKind::Minimised));
    window.hook.Sync(window);
    EXPECT_TRUE(window.IsMinimised());
    window.PostEvent(Of(WindowEventKind::Restored));
    window.hook.Sync(window);
    EXPECT_FALSE(window.IsMinimised());
    window.PostEvent(Of(WindowEventKind::Minimised));
    // Activated without a Restored event before it must clear the minimised state as well.
    window.PostEvent(Of(WindowEventKind::Activated));
    window.hook.Sync(window);
    EXPECT_FALSE(window.IsMinimised());
    EXPECT_EQ(window.hook.Count(WindowEventKind::Minimised), 2);
    EXPECT_EQ(window.hook.Count(WindowEventKind::Activated), 1);
}

TEST_F(WindowBaseTest, AFailedPreparationEndsTheThreadWithoutAWindowButWithTheShutdown) {
    TestWindow window;
    window.prepares = false;
    ASSERT_EQ(window.Start(), 0);
    TaThreadManager::WaitUntilOnlyMainThread();
    EXPECT_TRUE(window.shutDown);
    EXPECT_FALSE(window.windowAtShutdown);
    // OnWindowCreated is not reached when the preparation fails, so the event stays unset.
    EXPECT_FALSE(window.created.IsSet());
}

// SIGINT and SIGTERM used to come as close requests, which the game refuses while a run is in
// progress (its question has no answer without a display), so the program went on.
TEST_F(WindowBaseTest, AnEndSignalEndsEitherLoopWithoutAskingToClose) {
    struct sigaction oldInterrupt = {};
    struct sigaction oldTerminate = {};
    // A null new action only reads the current one, so both can be put back at the end for the
    // tests that follow in this process.
    sigaction(SIGINT, nullptr, &oldInterrupt);
    sigaction(SIGTERM, nullptr, &oldTerminate);
    platform::CatchEndSignals();
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const bool blocking : {true, false}) {
            TestWindow window;
            window.blocking = blocking;
            // With closing refused, a signal that arrived as a close request would leave the
            // window open, and the wait below would not return.
            window.allowClose = false;
            window.StartAndWaitForWindow();
            window.hook.Sync(window);
            // raise delivers the signal to the calling thread, not to the window's thread, which
            // must still end its loop, blocking or not.
            std::raise(signal);
            TaThreadManager::WaitUntilOnlyMainThread();
            EXPECT_TRUE(window.shutDown) << signal << blocking;
            EXPECT_EQ(window.closeRequests, 0) << signal << blocking;
        }
    }
    EXPECT_FALSE(platform::EndSignalPending());
    sigaction(SIGINT, &oldInterrupt, nullptr);
    sigaction(SIGTERM, &oldTerminate, nullptr);
}
