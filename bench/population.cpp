// Filling a floor of 60 × 40 cells with a monster house, a shop and a buried treasure (floor 4 of
// the data set's first dungeon): the player, the neutral character and the first enemies, the five
// item groups, the terrain features and the shop's wares (BM_PopulateFloor), beside the making of the
// same floor from its description (BM_GenerateFloor: the floor script read and the generator run).
// Actors, floor items and terrain features are the real classes of a visit; no texture is loaded, as
// on a floor whose catalogues are already at hand.
#include <benchmark/benchmark.h>

#include <memory>

#include "support/PopulatedFloor.h"

namespace {

constexpr int kFloorIndex = 3;

PopulatedFloor& Floor() {
    static PopulatedFloor floor(FESTA_BENCH_GAME_DIR, nullptr);
    return floor;
}

void BM_GenerateFloor(benchmark::State& state) {
    PopulatedFloor& floor = Floor();
    for (auto _ : state) {
        if (!floor.Build(kFloorIndex)) {
            state.SkipWithError("the floor does not build");
            break;
        }
    }
    state.SetLabel("items = floors");
    state.SetItemsProcessed(state.iterations());
}

void BM_PopulateFloor(benchmark::State& state) {
    PopulatedFloor& floor = Floor();
    std::int64_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!floor.Build(kFloorIndex)) {
            state.SkipWithError("the floor does not build");
            break;
        }
        state.ResumeTiming();
        floor.Populate();
        state.PauseTiming();
        objects += floor.objects.GetObjects(eGameObjType::Actor).Count() +
                   floor.objects.GetObjects(eGameObjType::Item).Count() +
                   floor.objects.GetObjects(eGameObjType::Landform).Count();
        state.ResumeTiming();
    }
    state.counters["objects"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kAvgIterations);
    state.SetLabel("items = floors");
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_GenerateFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PopulateFloor)->Unit(benchmark::kMicrosecond);
