// The spread water gun's presentation on the tests' battle floor, built and played frame by frame to
// its end: the leader fires all eight lines at eight enemies two cells off, each line leaving its
// puddles (taken away again after each use, so that every use lays them anew). "OneLogLine", its
// peer, presents a single log line on the same floor. Game-thread CPU time of the whole use; the
// frames it takes are counted beside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/Room.h"
#include "rules/character/WaterGuns.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/PresentationFloor.h"

namespace {

constexpr TaPoint kCentre{4, 4};
constexpr int kEnemyDistance = 2;

// One room of 7 x 7 cells: the leader in its middle, an enemy at the end of each of her eight lines.
class Floor : public bench::PresentationFloor {
public:
    Floor() {
        Layout(
            "%%%%%%%%%\n%.......%\n%.......%\n%.......%\n%.......%\n%.......%\n%.......%\n%.......%\n"
            "%%%%%%%%%\n",
            {MakeRoom(eRoomType::Normal, 1, 1, 7, 7)});
        UseRealLandforms();
        player = Place(0, eActorCategory::Player, kCentre);
        for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
            CActor* enemy = Place(3, eActorCategory::Enemy,
                                  {kCentre.x + kEnemyDistance * kDirectionDx[direction],
                                   kCentre.y + kEnemyDistance * kDirectionDy[direction]});
            enemy->SetBaseMaxHitpoint(9999);
            enemy->RecalcMaxHitpoint();
            enemies.push_back(enemy);
        }
        gun = std::make_unique<SpreadWaterGun>(player);
    }

    // The eight lines fired at full health; the frames the presentation took.
    int Fire() {
        for (CActor* enemy : enemies) {
            enemy->SetHitpoint(enemy->GetStatus().maxHitPoints);
        }
        commands.Clear();
        gun->Setup(player, nullptr, &commands);
        gun->Prepare();
        gun->shown = 1;
        gun->Execute();
        const int frames = Play();
        queue.Clear();
        DryPuddles();
        return frames;
    }

    CActor* player = nullptr;
    std::vector<CActor*> enemies;
    std::unique_ptr<SpreadWaterGun> gun;

private:
    void DryPuddles() {
        for (int y = 1; y <= 7; ++y) {
            for (int x = 1; x <= 7; ++x) {
                if (IGameObj* feature = map->GetCell(x, y)->GetOccupant(eGameObjType::Landform)) {
                    map->DestroyLandformObject(*feature);
                }
            }
        }
        objects->FlushGraveyard(nullptr);
    }
};

void BM_SpreadWaterGunFiresEightLinesWithPuddles(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.Fire(); });
}
void BM_OneLogLine(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.OneLine(); });
}

}  // namespace

BENCHMARK(BM_SpreadWaterGunFiresEightLinesWithPuddles)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_OneLogLine)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
