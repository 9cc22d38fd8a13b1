// 32-bit draws per second of the game's SFMT generator beside std::mt19937, one at a time and in a
// bulk fill of 1,000,000 words; the ratios at the end are std::mt19937's time over SFMT's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "support/RatioReport.h"
#include "talos/Random/RandomGenerator.h"

namespace {

// Times two generators in two matched pairs, single draws and bulk fills. Every case seeds its own
// generator with 1234 before its timed loop, so neither seeding nor another case's draws enter the
// timing. The main function pairs the cases by name string, so renaming a benchmark function means
// changing its string there too.
constexpr std::size_t kBulkWords = 1'000'000;

}  // namespace

static void BM_SfmtNext(benchmark::State& state) {
    Talos::Random::TaSFMTRandomGenerator generator;
    generator.Seed(1234);
    for (auto _ : state) {
        // Without DoNotOptimize the compiler could drop a draw whose result is unused.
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

static void BM_SfmtFill(benchmark::State& state) {
    Talos::Random::TaSFMTRandomGenerator generator;
    generator.Seed(1234);
    // Allocated and zeroed before timing, so the loop measures only the fill.
    std::vector<std::uint32_t> words(kBulkWords);
    for (auto _ : state) {
        generator.Fill(words);
        benchmark::DoNotOptimize(words.data());
        // Makes the compiler treat the words as read, so each pass's writes must really happen.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBulkWords);
}
BENCHMARK(BM_SfmtFill)->Unit(benchmark::kMicrosecond);

static void BM_StdMt19937Fill(benchmark::State& state) {
    std::mt19937 generator(1234);
    std::vector<std::uint32_t> words(kBulkWords);
    for (auto _ : state) {
        for (std::uint32_t& word : words) {
            word = generator();
        }
        benchmark::DoNotOptimize(words.data());
        benchmark::ClobberMemory();
    }
    // Counts words, not passes: 3 iterations report 3,000,000 items.
    state.SetItemsProcessed(state.iterations() * kBulkWords);
}
BENCHMARK(BM_StdMt19937Fill)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Time is the inverse of rate, so std::mt19937's time goes on top: 4 ms against 2 ms gives 2,
    // SFMT drawing twice as fast.
    return bench::RunWithRatios(
        argc, argv,
        {{"BM_SfmtNext / BM_StdMt19937 (draws per second)", {"BM_StdMt19937"}, {"BM_SfmtNext"}},
         {"bulk fill of 1,000,000 words, SFMT / std::mt19937 (words per second)",
          {"BM_StdMt19937Fill"},
          {"BM_SfmtFill"}}});
}
