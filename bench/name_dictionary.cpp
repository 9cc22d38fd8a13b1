// The item-name dictionary built from its compiled-in table of about 450 kana keys, as the dungeon
// item manager builds it at start-up; "SortKeys", its peer, only sorts the same keys as strings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "item/names/NameDictionary.h"
#include "item/names/NameDictionaryTable.h"

namespace {

void BM_BuildNameDictionary(benchmark::State& state) {
    for (auto _ : state) {
        CItemNameDictionary dictionary;
        BuildNameDictionary(dictionary);
        benchmark::DoNotOptimize(dictionary.Count());
    }
}

void BM_SortKeys(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> keys;
        keys.reserve(kItemNameDictionarySize);
        for (std::size_t i = 0; i < kItemNameDictionarySize; ++i) {
            keys.emplace_back(kItemNameDictionary[i].key);
        }
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}

}  // namespace

BENCHMARK(BM_BuildNameDictionary)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_SortKeys)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
