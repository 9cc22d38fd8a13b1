// 32-bit draws per second of the game's SFMT generator beside std::mt19937.
#include <benchmark/benchmark.h>

#include <random>

#include "talos/Random/RandomGenerator.h"

static void BM_SfmtNext(benchmark::State& state) {
    Talos::Random::TaSFMTRandomGenerator generator;
    generator.Seed(1234);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.Next());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SfmtNext);

static void BM_StdMt19937(benchmark::State& state) {
    std::mt19937 generator(1234);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StdMt19937);
