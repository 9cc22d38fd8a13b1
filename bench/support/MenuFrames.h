#pragma once
// A menu's open frame (its update with nothing pressed and its drawing) run each iteration, counting
// the heap allocations and the quads one frame costs; its peer is DrawBareQuads.

#include <benchmark/benchmark.h>

#include "support/BareQuads.h"
#include "support/CountedAllocations.h"
#include "support/CountingScreen.h"

namespace bench {

// The menu has been opened on the screen; one frame is run before timing, so that what the first
// frame builds is not counted.
template <class OpenMenu>
void TimeMenuFrames(benchmark::State& state, OpenMenu& menu, CountingScreen& screen) {
    menu.UpdateTransition(0.2f);
    menu.Update(1.0f / 60);
    menu.Draw();
    const long before = allocations.load();
    const long quadsBefore = screen.sink.quads;
    for (auto _ : state) {
        menu.Update(1.0f / 60);
        menu.Draw();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(allocations.load() - before) / iterations;
    state.counters["quads"] = static_cast<double>(screen.sink.quads - quadsBefore) / iterations;
    benchmark::DoNotOptimize(screen.sink.sum);
}

}  // namespace bench
