// Standard floors of 60 × 40 cells generated per second, and the cost of the tile layer of one floor;
// the grid's own making is measured beside them as the baseline both include or start from.
#include <benchmark/benchmark.h>

#include "map/CellGrid.h"
#include "map/Layer.h"
#include "map/Splitgrove.h"
#include "talos/Random/RandomGenerator.h"

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

void MakeFramedGrid(CCellGrid& cells) {
    cells.Create(kWidth, kHeight);
    cells.SetFrame(eCellType::HardWall);
}

void GenerateFloor(CCellGrid& cells, Talos::Random::ITalosRandomGenerator& random, Splitgrove& generator) {
    MakeFramedGrid(cells);
    generator.AddFlags(GenWantMonsterHouse | GenWantShop);
    generator.SetMonsterHouseSize({3, 3});
    generator.SetShopSize({5, 5});
    generator.Run(cells, random, GeneratorDesc{}, eCellType::Wall, true);
    generator.Reset();
}

}  // namespace

static void BM_FramedGrid(benchmark::State& state) {
    CCellGrid cells;
    for (auto _ : state) {
        MakeFramedGrid(cells);
        benchmark::DoNotOptimize(cells.Cells().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FramedGrid);

// The generator, its random source and the grid the floors are made in.
struct FloorBench {
    FloorBench() { random.Seed(1); }
    void Generate() { GenerateFloor(cells, random, generator); }

    Talos::Random::TaSFMTRandomGenerator random;
    Splitgrove generator;
    CCellGrid cells;
};

static void BM_StandardFloor(benchmark::State& state) {
    FloorBench bench;
    for (auto _ : state) {
        bench.Generate();
        benchmark::DoNotOptimize(bench.cells.Cells().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = floors");
}
BENCHMARK(BM_StandardFloor);

static void BM_TileLayerOfOneFloor(benchmark::State& state) {
    FloorBench bench;
    bench.Generate();
    CLayer layer(12, true, 0, bench.cells, bench.random);
    for (auto _ : state) {
        layer.BuildFromCells(bench.cells, bench.random);
        benchmark::DoNotOptimize(layer.GetEntries().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = layers");
}
BENCHMARK(BM_TileLayerOfOneFloor);
