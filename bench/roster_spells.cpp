// Three of the roster's area spells on the tests' battle floor, each built and played frame by frame
// to its end: a shrine maiden's sealing orbs spiralling out over the three foes in her sight, the rain
// storm over the cells around its caster with two foes under it, and Tovelyn's five-line grand prism
// beam from the west edge of a Normal floor 60 cells wide to its east edge, with the player at its
// end. "OneLogLine", their peer, presents a single log line on the same floor. Game-thread CPU time
// of the whole use (the benchmark's own thread plays the floor); the frames it takes are counted
// beside it. Every actor is sturdy and its hit points are restored before each use, so each one
// plays the same presentation.
//
//     build/default/bench/bench_roster_spells --benchmark_repetitions=9
//     --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/battle/AttackMethod.h"
#include "map/Room.h"
#include "rules/character/SheetClips.h"
#include "rules/character/StormUnbowed.h"
#include "rules/character/TovelynBeams.h"
#include "rules/character/ZephraSpells.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BattleFixtures.h"
#include "support/PresentationFloor.h"

namespace {

constexpr int kWidth = 60;
constexpr int kSturdy = 9999;
constexpr int kMaidenClipRate = 20;

// The floor's rows: walls round one room of 58 x 5 cells.
std::string Rows() {
    const std::string wall(kWidth, '%');
    const std::string room = "%" + std::string(kWidth - 2, '.') + "%\n";
    std::string rows = wall + "\n";
    for (int row = 0; row < 5; ++row) {
        rows += room;
    }
    return rows + wall + "\n";
}

// The player at the room's east end on the beam's middle line, two partners beside the storm's
// caster, and the three casters: the beam's user at the west end facing east.
class Floor : public bench::PresentationFloor {
public:
    Floor() {
        Layout(Rows(), {MakeRoom(eRoomType::Normal, 1, 1, kWidth - 2, 5)});
        map->SetFloorType(eFloorType::Normal);
        player = Sturdy(0, eActorCategory::Player, {kWidth - 2, 3});
        Sturdy(0, eActorCategory::Friend, {21, 3});
        Sturdy(0, eActorCategory::Friend, {19, 2});
        maiden = Sturdy(3, eActorCategory::Enemy, {10, 3});
        maiden->SetClip(ZephraSpell::kCastingClip, SouthPoseClip(kMaidenClipRate));
        maiden->SetClip(ZephraSpell::kHoldingClip, SheetWalkClip({19, 18}, kMaidenClipRate));
        storm = Sturdy(3, eActorCategory::Enemy, {20, 3});
        thief = Sturdy(3, eActorCategory::Enemy, {1, 3});
        thief->GetStatus().facing = eDirectionType::East;
        seal = std::make_unique<SpiralSealMethod>(eActorCategory::Enemy);
        rain = std::make_unique<StormUnbowed>();
        beam = std::make_unique<GrandPrismBeamMethod>(thief);
    }

    // The method used on the player with every actor at full health; the frames its presentation took.
    int Use(CAttackMethod& method, CActor& user) {
        for (CActor* actor : actors_) {
            actor->SetHitpoint(kSturdy);
        }
        return UseShown(method, user, player);
    }

    CActor* player = nullptr;
    CActor* maiden = nullptr;
    CActor* storm = nullptr;
    CActor* thief = nullptr;
    std::unique_ptr<SpiralSealMethod> seal;
    std::unique_ptr<StormUnbowed> rain;
    std::unique_ptr<GrandPrismBeamMethod> beam;

private:
    CActor* Sturdy(int type, int category, TaPoint cell) {
        CActor* actor = Place(type, category, cell);
        actor->SetBaseMaxHitpoint(kSturdy);
        actor->RecalcMaxHitpoint();
        actors_.push_back(actor);
        return actor;
    }

    std::vector<CActor*> actors_;
};

void BM_SpiralSealOverThreeFoes(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.Use(*floor.seal, *floor.maiden); });
}
void BM_StormUnbowedOverTwoFoes(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.Use(*floor.rain, *floor.storm); });
}
void BM_GrandPrismBeamEdgeToEdge(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.Use(*floor.beam, *floor.thief); });
}
void BM_OneLogLine(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.OneLine(); });
}

}  // namespace

BENCHMARK(BM_SpiralSealOverThreeFoes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StormUnbowedOverTwoFoes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrandPrismBeamEdgeToEdge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneLogLine)->Unit(benchmark::kMicrosecond);
