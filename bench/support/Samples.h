#pragma once
// Measures taken while the game ran, reported afterwards one sample per repetition, so that the
// library's aggregates (the median above all) are those of the samples.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Registers the benchmark `name` whose repetitions report the samples' seconds as their manual time,
// in the order they were taken; with a counter named, each repetition also reports that counter's
// sample of the same place. Nothing is registered for no samples (told on standard error).
inline void RegisterSamples(const std::string& name, const std::vector<double>& seconds,
                            const std::string& counter = {}, const std::vector<double>& counts = {}) {
    if (seconds.empty()) {
        std::fprintf(stderr, "%s: nothing measured\n", name.c_str());
        return;
    }
    auto next = std::make_shared<std::size_t>(0);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [seconds, counter, counts, next](benchmark::State& state) {
                                     const std::size_t at = *next % seconds.size();
                                     for (auto _ : state) {
                                         state.SetIterationTime(seconds[at]);
                                     }
                                     if (!counter.empty() && at < counts.size()) {
                                         state.counters[counter] = counts[at];
                                     }
                                     ++*next;
                                 })
        ->Iterations(1)
        ->Repetitions(static_cast<int>(seconds.size()))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
