// A 10-sheet BurnOut tag thrown at an enemy in the middle of a 60 × 40 hall: its 221-cell diamond
// of fires declared, presented frame by frame to its end and the fires' arrival settled on the
// queue; "FreezeTagThrown", its peer, a 10-sheet Freeze tag thrown at the same enemy (one condition
// hit). Game-thread CPU time of the whole throw; the fires are put out between runs.
#include <benchmark/benchmark.h>

#include <vector>

#include "command/CommandController.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCommandAdapter.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BattleFixtures.h"
#include "support/TerrainHall.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The hall with the player near a corner and an enemy in its middle.
class Hall : public bench::TerrainHall {
public:
    Hall() {
        player = Place(0, eActorCategory::Player, {5, 5});
        enemy = Place(3, eActorCategory::Enemy, {30, 20});
    }

    // Throws a 10-sheet tag of the kind at the enemy and plays it out; the fires it lit.
    int Throw(int kind) {
        enemy->SetHitpoint(enemy->GetStatus().maxHitPoints);
        CTagImpl* tag = AsTag(Dungeon().CreateItem(eItemCategory::Tag, kind));
        tag->AddCharges(10);
        commands.Clear();
        ControllerItemCommands adapter(commands);
        tag->OnThrownHit(adapter, player, enemy, 0);
        commands.Arm();
        for (int frames = 0; !commands.IsFinished() && frames < 600; ++frames) {
            commands.Update(kFrame);
        }
        PlayQueue(kFrame);
        Dungeon().RemoveItem(tag, false);
        return PutOutFires();
    }

private:
    int PutOutFires() {
        int fires = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                CCell* cell = map->GetCell(x, y);
                if (IGameObj* feature = cell->GetOccupant(eGameObjType::Landform)) {
                    map->DestroyLandformObject(*feature);
                    ++fires;
                }
            }
        }
        enemy->GetConditions().ClearAll();
        objects->FlushGraveyard(nullptr);
        return fires;
    }

    CActor* player = nullptr;
    CActor* enemy = nullptr;
    CCommandController commands;
};

void Measure(benchmark::State& state, int kind) {
    Hall hall;
    int fires = 0;
    for (auto _ : state) {
        fires = hall.Throw(kind);
    }
    state.counters["fires"] = fires;
}

void BM_BurnOutTagThrownWithTenSheets(benchmark::State& state) {
    Measure(state, eTagType::BurnOutTag);
}
void BM_FreezeTagThrown(benchmark::State& state) {
    Measure(state, eTagType::FreezeTag);
}

}  // namespace

BENCHMARK(BM_BurnOutTagThrownWithTenSheets)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FreezeTagThrown)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
