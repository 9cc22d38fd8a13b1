// The round end of a 60 × 40 hall laid with 100 terrain features, 20 each of fires, bamboo shoots,
// deposits, puddles and resting places, all in sight: every feature's round-end action queued and
// run, which decides what happens and builds its command list. "HundredFeaturesRoundEnd" is the first
// round of a floor laid afresh, untimed, before each; "HundredFeaturesLifeRoundEnd" one round after
// another, the presentation played out untimed between them and the floor laid afresh every 250
// rounds: the mean over the features' life (fires spreading and dying down, bamboo growing, puddles
// drying up, deposits and resting places ageing out). "FlowerBedsRoundEnd", the peer, the first round
// over 100 flower beds, whose round-end action does nothing. Game-thread CPU time of the round end.
#include <benchmark/benchmark.h>

#include <vector>

#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "rules/action/ActionManager.h"
#include "rules/landforms/LandformKinds.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BattleFixtures.h"
#include "support/TerrainHall.h"

namespace {

constexpr int kFeatures = 100;
constexpr float kFrame = 1.0f / 60;

// The hall with the player in its middle.
class Hall : public bench::TerrainHall {
public:
    Hall() { Place(0, eActorCategory::Player, {30, 20}); }

    // The kinds laid in turn, every third cell of every third row, away from the walls.
    void Lay(const std::vector<int>& kinds) {
        for (int i = 0; i < kFeatures; ++i) {
            const TaPoint cell{2 + (i % 18) * 3, 2 + (i / 18) * 3};
            IGameObj* feature = objects->CreateLandform(kinds[static_cast<std::size_t>(i) % kinds.size()]);
            map->PlaceObject(cell.x, cell.y, *feature);
        }
    }
    // The round end of the turn manager: each feature's round-end action pushed and run.
    void EndRound() {
        std::vector<CLandform*> landforms;
        for (IGameObj* object : objects->GetObjects(eGameObjType::Landform)) {
            landforms.push_back(AsLandform(object));
        }
        for (CLandform* landform : landforms) {
            landform->OnTurnPassed();
        }
    }
    // The round's presentation played to its end and the removed objects freed.
    void PlayOut() {
        PlayQueue(kFrame);
        ClearActionsAndFlushGraveyard(queue, *objects, nullptr);
    }
    // The queue emptied and every feature taken off the floor.
    void Clear() {
        ClearActionsAndFlushGraveyard(queue, *objects, nullptr);
        std::vector<IGameObj*> landforms;
        for (IGameObj* object : objects->GetObjects(eGameObjType::Landform)) {
            landforms.push_back(object);
        }
        for (IGameObj* feature : landforms) {
            map->DestroyLandformObject(*feature);
        }
        objects->FlushGraveyard(nullptr);
    }
};

constexpr int kLife = 250;

const std::vector<int> kBusyKinds = {eLandformType::Fire, eLandformType::BambooShootChild,
                                     eLandformType::Deposit, eLandformType::Puddle,
                                     eLandformType::RelaxationSpot};

void MeasureFirstRound(benchmark::State& state, const std::vector<int>& kinds) {
    Hall hall;
    for (auto _ : state) {
        state.PauseTiming();
        hall.Clear();
        hall.Lay(kinds);
        state.ResumeTiming();
        hall.EndRound();
    }
    hall.Clear();
}

void BM_HundredFeaturesRoundEnd(benchmark::State& state) {
    MeasureFirstRound(state, kBusyKinds);
}
void BM_FlowerBedsRoundEnd(benchmark::State& state) {
    MeasureFirstRound(state, {eLandformType::FlowerBed});
}

void BM_HundredFeaturesLifeRoundEnd(benchmark::State& state) {
    Hall hall;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (round++ % kLife == 0) {
            hall.Clear();
            hall.Lay(kBusyKinds);
        } else {
            hall.PlayOut();
        }
        state.ResumeTiming();
        hall.EndRound();
    }
    hall.Clear();
}

}  // namespace

BENCHMARK(BM_HundredFeaturesRoundEnd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_HundredFeaturesLifeRoundEnd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FlowerBedsRoundEnd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
