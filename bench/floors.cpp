// Standard floors of 60 × 40 cells generated per second, and the cost of the tile layer of one floor.
// A floor is measured whole (a new grid of cells, then the generator) and the generator alone (into a
// grid kept from the floor before, whose every kind it rewrites): the difference is the grid's making.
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

// The generator, its random source and the grid the floors are made in.
struct FloorBench {
    FloorBench() {
        random.Seed(1);
        MakeFramedGrid(cells);
    }
    void Generate() {
        generator.AddFlags(GenWantMonsterHouse | GenWantShop);
        generator.SetMonsterHouseSize({3, 3});
        generator.SetShopSize({5, 5});
        generator.Run(cells, random, GeneratorDesc{}, eCellType::Wall, true);
        generator.Reset();
    }

    Talos::Random::TaSFMTRandomGenerator random;
    Splitgrove generator;
    CCellGrid cells;
};

}  // namespace

static void BM_StandardFloor(benchmark::State& state) {
    FloorBench bench;
    for (auto _ : state) {
        MakeFramedGrid(bench.cells);
        bench.Generate();
        benchmark::DoNotOptimize(bench.cells.Cells().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = floors");
}
BENCHMARK(BM_StandardFloor);

static void BM_StandardGeneratorAlone(benchmark::State& state) {
    FloorBench bench;
    for (auto _ : state) {
        bench.Generate();
        benchmark::DoNotOptimize(bench.cells.Cells().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = floors");
}
BENCHMARK(BM_StandardGeneratorAlone);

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
