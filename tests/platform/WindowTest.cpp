#include "platform/Window.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

using platform::WindowEvent;
using platform::WindowEventKind;

namespace {

WindowEvent Posted(int code) {
    WindowEvent event;
    event.kind = WindowEventKind::Application;
    event.code = code;
    return event;
}

std::unique_ptr<platform::IWindow> OpenTestWindow() {
    platform::WindowOptions options;
    options.title = "ころころ テスト";
    options.clientWidth = 320;
    options.clientHeight = 200;
    return platform::OpenWindow(options);
}

// The next event that the test posted, passing over what the window system sends by itself.
std::optional<WindowEvent> NextPosted(platform::IWindow& window, std::uint32_t timeoutMs) {
    while (std::optional<WindowEvent> event = window.NextEvent(timeoutMs)) {
        if (event->kind == WindowEventKind::Application) {
            return event;
        }
    }
    return std::nullopt;
}

}  // namespace

TEST(PlatformWindow, OpensWithTheClientSizeAndTheShiftJisTitle) {
    auto window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    int width = 0, height = 0;
    window->GetClientSize(width, height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
    window->GetOuterSize(width, height);
    EXPECT_GE(width, 320);
    EXPECT_GE(height, 200);
    EXPECT_EQ(window->GetTitle(), "ころころ テスト");
    EXPECT_TRUE(window->SetTitle("大迷宮"));
    EXPECT_EQ(window->GetTitle(), "大迷宮");
    EXPECT_FALSE(window->IsFullscreen());
}

TEST(PlatformWindow, EventsPostedFromOtherThreadsArriveInOrderAndWakeAWait) {
    auto window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(NextPosted(*window, 0), std::nullopt);
    EXPECT_EQ(NextPosted(*window, 30), std::nullopt);  // times out

    std::thread poster([&] {
        for (int code = 1; code <= 50; ++code) {
            ASSERT_TRUE(window->Post(Posted(code)));
        }
    });
    for (int code = 1; code <= 50; ++code) {
        const std::optional<WindowEvent> event = NextPosted(*window, 10000);
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->code, code);
    }
    poster.join();

    window->Post(Posted(99));
    window.reset();  // events not taken are dropped with the window
    window = OpenTestWindow();
    EXPECT_EQ(NextPosted(*window, 0), std::nullopt);
}

// SDL's own handlers would turn SIGINT and SIGTERM into a quit event, which a game in play answers
// with its question: a test program stopped while it played went on running.
TEST(PlatformWindow, OpeningAWindowLeavesTheEndSignalsTheirDefaultAction) {
    const std::unique_ptr<platform::IWindow> window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action = {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}
