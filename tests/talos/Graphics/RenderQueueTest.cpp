/*
 * Queues small callbacks under priorities and reads back, from the letters they append to a
 * string, the order in which the queue runs them. Push fills the queue, Sort orders it by
 * priority, and Run walks it without emptying it, so that Clear alone drops entries here.
 */
#include "talos/Graphics/RenderQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Talos::Graphics::TaRenderQueue;

TEST(RenderQueue, DrawsTheFarthestLayerFirstAndWithinALayerTheFirstPushedOnTop) {
    const struct {
        std::vector<std::pair<std::int32_t, char>> pushed;
        std::string drawn;
    } cases[] = {
        {{}, ""},
        {{{11, 'A'}, {11, 'B'}, {11, 'C'}}, "CBA"},
        {{{11, 'A'}, {11, 'B'}, {12, 'D'}, {11, 'C'}}, "DCBA"},
        {{{0, 'M'}, {13, 'G'}, {4, 'H'}, {13, 'F'}}, "FGHM"},
        {{{13, 'G'}, {-1, 'N'}, {0, 'M'}}, "NGM"},  // -1 is the largest unsigned priority
    };
    for (const auto& c : cases) {
        TaRenderQueue queue;
        std::string drawn;
        for (const auto& [priority, name] : c.pushed) {
            queue.Push(priority, [&drawn, name = name] { drawn += name; });
        }
        queue.Sort();
        queue.Run();
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST(RenderQueue, RunningKeepsTheEntriesUntilTheNextClear) {
    TaRenderQueue queue;
    int runs = 0;
    queue.Push(3, [&] { ++runs; });
    queue.Run();
    queue.Run();
    EXPECT_EQ(runs, 2);
    queue.Clear();
    queue.Run();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(queue.Size(), 0U);
}

TEST(RenderQueue, ACallbackThatPushesLeavesTheWalkIntact) {
    // Regression: the walk went by iterators over a vector, which a push during it reallocated.
    TaRenderQueue queue;
    std::string drawn;
    // All eight share one priority, so no Sort is needed: Run goes from the last pushed to the
    // first.
    for (char name = 'A'; name <= 'H'; ++name) {
        queue.Push(1, [&, name] {
            drawn += name;
            queue.Push(0, [&] { drawn += '+'; });
        });
    }
    queue.Run();
    EXPECT_EQ(drawn, "HGFEDCBA") << "what the callbacks pushed waits for the next frame";
    // The eight entries pushed by the test stay, and each added one during the run: 8 + 8 = 16.
    EXPECT_EQ(queue.Size(), 16U);
}
