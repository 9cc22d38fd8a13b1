// Two of the roster's largest presentations on the tests' battle floor, each built and played frame by
// frame to its end: an enemy Vendra's rain of nineteen pillars on the player, and a boss Thorvild's
// nine animals on it. "OneLogLine", their peer, presents a single log line on the same floor.
// Game-thread CPU time of the whole use; the frames it takes are counted beside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "actor/battle/AttackMethod.h"
#include "map/Room.h"
#include "rules/character/AnimalAttack.h"
#include "rules/character/ExpandedPillarfall.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/PresentationFloor.h"

namespace {

// One room of 11 x 5 cells: the player in its middle, an enemy two cells west and a boss two cells
// east, who use the two methods (their presentations do not hang on who uses them).
class Floor : public bench::PresentationFloor {
public:
    Floor() {
        Layout(
            "%%%%%%%%%%%%%\n%...........%\n%...........%\n%...........%\n%...........%\n%...........%\n"
            "%%%%%%%%%%%%%\n",
            {MakeRoom(eRoomType::Normal, 1, 1, 11, 5)});
        player = Place(0, eActorCategory::Player, {6, 3});
        enemy = Place(3, eActorCategory::Enemy, {4, 3});
        boss = Place(66, eActorCategory::Boss, {8, 3});
        pillars = std::make_unique<ExpandedPillarfallVendra>();
        animals = std::make_unique<AnimalAttack>(eActorCategory::Boss);
    }

    // The method used on the player at full health; the frames its presentation took.
    int Use(CAttackMethod& method, CActor& user) {
        player->SetHitpoint(player->GetStatus().maxHitPoints);
        return UseShown(method, user, player);
    }

    CActor* player = nullptr;
    CActor* enemy = nullptr;
    CActor* boss = nullptr;
    std::unique_ptr<ExpandedPillarfallVendra> pillars;
    std::unique_ptr<AnimalAttack> animals;
};

void BM_VendraRainsNineteenPillars(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.Use(*floor.pillars, *floor.enemy); });
}
void BM_ThorvildSetsNineAnimals(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.Use(*floor.animals, *floor.boss); });
}
void BM_OneLogLine(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.OneLine(); });
}

}  // namespace

BENCHMARK(BM_VendraRainsNineteenPillars)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ThorvildSetsNineAnimals)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_OneLogLine)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
