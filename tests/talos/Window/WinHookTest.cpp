/*
 * Checks how a hook list passes an event along: hooks are called in the order they were added
 * until one returns a non-zero value, which becomes the result of Dispatch. Each hook appends its
 * letter to a shared string, so the string shows who was called and when.
 */
#include "talos/Window/WinHook.h"

#include <gtest/gtest.h>

#include <string>

#include "support/FreshThreadManager.h"
#include "talos/Window/WindowBase.h"

using platform::WindowEvent;
using Talos::Window::ITalosWindow;
using Talos::Window::ITalosWinHook;
using Talos::Window::TaWinHookList;

namespace {

class NamedHook : public ITalosWinHook {
public:
    NamedHook(std::string& trace, char name, int result) : trace_(trace), name_(name), result_(result) {}
    int OnMessage(ITalosWindow&, const WindowEvent&) override {
        // Written before the result is returned, so a hook that consumes the event still appears
        // in the trace.
        trace_ += name_;
        return result_;
    }

private:
    std::string& trace_;
    char name_;
    int result_;
};

}  // namespace

using WinHookList = FreshThreadManager;  // the window passed to the hooks is an engine thread

TEST_F(WinHookList, HooksSeeEventsInInsertionOrderAndTheFirstConsumerEndsTheDispatch) {
    Talos::Window::TaWindowBase window;
    std::string trace;
    NamedHook a(trace, 'a', 0), b(trace, 'b', 7), c(trace, 'c', 0);
    TaWinHookList hooks;
    EXPECT_EQ(hooks.Dispatch(window, WindowEvent()), 0);  // nobody listens

    hooks.Add(&a);
    hooks.Add(&c);
    hooks.Add(&b);
    hooks.Add(&c);
    EXPECT_EQ(hooks.Dispatch(window, WindowEvent()), 7);
    EXPECT_EQ(trace, "acb");  // the second c comes after the consumer

    trace.clear();
    // Without b nothing ends the dispatch, so both entries of c are reached.
    hooks.Remove(&b);
    EXPECT_EQ(hooks.Dispatch(window, WindowEvent()), 0);
    EXPECT_EQ(trace, "acc");

    trace.clear();
    hooks.Remove(&c);  // every entry of it
    hooks.Dispatch(window, WindowEvent());
    EXPECT_EQ(trace, "a");

    trace.clear();
    hooks.Clear();
    hooks.Dispatch(window, WindowEvent());
    EXPECT_EQ(trace, "");
}
