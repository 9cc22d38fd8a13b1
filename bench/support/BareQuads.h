#pragma once
// The peer of a drawing benchmark: the given number of bare quads handed to a counting sink by a
// loop, each iteration.

#include <benchmark/benchmark.h>

#include "support/CountingSink.h"
#include "support/MenuFixtures.h"

namespace bench {

inline void DrawBareQuads(benchmark::State& state, int quads) {
    CountingSink sink;
    FakeTexture texture("t", 64, 64);
    for (auto _ : state) {
        for (int i = 0; i < quads; ++i) {
            sink.DrawTexture(texture, {static_cast<float>(i), 0, 10, 10}, {0, 0, 10, 10});
        }
    }
    benchmark::DoNotOptimize(sink.sum);
}

}  // namespace bench
