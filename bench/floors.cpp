// Floors of 60 × 40 cells generated per second by every generator kind, and the cost of the tile layer
// of one floor. A floor is measured whole as a floor change makes it (BM_Floor/<kind>: the grid made
// anew in the memory of the floor before, then the generator) and the generator alone
// (BM_Generator/<kind>: into the grid left by the floor before, whose every kind it rewrites): the
// difference is the grid's making. BM_FloorInNewGrid/Standard makes the grid in new memory, as the
// first floor of a run does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "map/CellGrid.h"
#include "map/GeneratorTable.h"
#include "map/Layer.h"
#include "talos/Random/RandomGenerator.h"

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

void MakeFramedGrid(CCellGrid& cells, int width = kWidth, int height = kHeight) {
    cells.Create(width, height);
    cells.SetFrame(eCellType::HardWall);
}

// The generator of a kind, its random source and the grid the floors are made in.
struct FloorBench {
    explicit FloorBench(eGenerateType::Value kind, int width = kWidth, int height = kHeight)
        : generator(CreateMapGenerator(kind)) {
        random.Seed(1);
        MakeFramedGrid(cells, width, height);
    }
    void Generate() {
        generator->AddFlags(GenWantMonsterHouse | GenWantShop);
        generator->SetMonsterHouseSize({3, 3});
        generator->SetShopSize({5, 5});
        generator->Run(cells, random, GeneratorDesc{}, eCellType::Wall, true);
        generator->Reset();
    }

    Talos::Random::TaSFMTRandomGenerator random;
    std::unique_ptr<IMapGenerator> generator;
    CCellGrid cells;
};

void BM_Floor(benchmark::State& state, eGenerateType::Value kind) {
    FloorBench bench(kind);
    for (auto _ : state) {
        MakeFramedGrid(bench.cells);
        bench.Generate();
        benchmark::DoNotOptimize(bench.cells.Cells().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = floors");
}

void BM_FloorInNewGrid(benchmark::State& state, eGenerateType::Value kind) {
    FloorBench bench(kind);
    for (auto _ : state) {
        bench.cells = CCellGrid();
        MakeFramedGrid(bench.cells);
        bench.Generate();
        benchmark::DoNotOptimize(bench.cells.Cells().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = floors");
}

void BM_Generator(benchmark::State& state, eGenerateType::Value kind) {
    FloorBench bench(kind);
    for (auto _ : state) {
        bench.Generate();
        benchmark::DoNotOptimize(bench.cells.Cells().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = floors");
}

// Both measures for every generator kind, named after it: BM_Floor/Standard, BM_Generator/Warp…
const bool kPerKindBenchmarks = [] {
    for (int kind = 0; kind < eGenerateType::MaxGenerate; ++kind) {
        const auto value = static_cast<eGenerateType::Value>(kind);
        benchmark::RegisterBenchmark((std::string("BM_Floor/") + eGenerateType::kNames[kind]).c_str(),
                                     BM_Floor, value);
        benchmark::RegisterBenchmark((std::string("BM_Generator/") + eGenerateType::kNames[kind]).c_str(),
                                     BM_Generator, value);
    }
    benchmark::RegisterBenchmark("BM_FloorInNewGrid/Standard", BM_FloorInNewGrid, eGenerateType::Standard);
    return true;
}();

}  // namespace

// The tile layer of a floor of the width and height given (BM_TileLayerOfOneFloor/60/40: a floor of
// the usual size; /127/127: the largest).
static void BM_TileLayerOfOneFloor(benchmark::State& state) {
    FloorBench bench(eGenerateType::Standard, static_cast<int>(state.range(0)),
                     static_cast<int>(state.range(1)));
    bench.Generate();
    CLayer layer(12, true, 0, bench.cells, bench.random);
    for (auto _ : state) {
        layer.BuildFromCells(bench.cells, bench.random);
        benchmark::DoNotOptimize(layer.GetEntries().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = layers");
}
BENCHMARK(BM_TileLayerOfOneFloor)->Args({kWidth, kHeight})->Args({127, 127});
