// The frame in which a burst barrage strikes eight enemies and five of them fall: the attack
// action pushed (every hit decided, the presentation built), then the deaths handed to the demise
// action, which builds the level-up action for the player. Its peer is the frame of a straight
// barrage that strikes one enemy, which survives. Game-thread CPU time of the frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "map/DirectionType.h"
#include "map/Room.h"
#include "rules/action/AttackAction.h"
#include "rules/action/QueuedActorActions.h"
#include "rules/attacks/barrage/BarrageAttack.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/BenchGameDirectory.h"

namespace {

// The tests' battle floor, opened outside a test run: one room and the player facing east.
class Floor : public BattleTest {
public:
    Floor() : actions(queue) {
        SetUp();
        Layout("%%%%%%%%%%%\n%.........%\n%.........%\n%.........%\n%%%%%%%%%%%\n",
               {MakeRoom(eRoomType::Normal, 1, 1, 9, 3)});
        player = Place(0, eActorCategory::Player, {2, 2});
        player->GetStatus().facing = eDirectionType::East;
        SetActorActions(&actions);
    }
    ~Floor() override {
        SetActorActions(nullptr);
        queue.Clear();
        TearDown();
    }
    void TestBody() override {}

    // The target on the line and the enemies around it; the first `falling` of them have 1 hit point.
    void PlaceEnemies(const std::vector<TaPoint>& cells, int falling) {
        enemies.clear();
        for (TaPoint cell : cells) {
            CActor* enemy = Place(3, eActorCategory::Enemy, cell);
            enemy->GetStatus().experience = 10;
            enemy->SetHitpoint(static_cast<int>(enemies.size()) < falling ? 1
                                                                          : enemy->GetStatus().maxHitPoints);
            enemies.push_back(enemy);
        }
    }
    // The measured frame: the attack pushed, then the deaths it caused handed over.
    void Fire(CAttackMethod& method) {
        queue.Push(new CAttackAction(player, nullptr, &method));
        std::vector<DeadInfo> deaths = turns->GetDeaths();
        if (!deaths.empty()) {
            actions.PushDemise(deaths);
        }
    }
    std::size_t QueuedActions() const { return queue.GetQueuedCount(); }
    void Reset() {
        queue.Clear();
        turns = std::make_unique<TurnManager>(*objects, queue, nullptr, &gameFlags);
        for (CActor* enemy : enemies) {
            map->RemoveObject(*enemy);
        }
        objects->FlushGraveyard(nullptr);
        player->GetStatus().experience = 0;
        player->GetStatus().level = 1;
    }

    CActor* player = nullptr;
    std::vector<CActor*> enemies;
    QueuedActorActions actions;

    BenchGameDirectory gameDir_;
};

template <typename Method>
void Measure(benchmark::State& state, const std::vector<TaPoint>& cells, int falling) {
    Floor floor;
    Method method(floor.player);
    std::size_t queued = 0;
    for (auto _ : state) {
        state.PauseTiming();
        floor.PlaceEnemies(cells, falling);
        state.ResumeTiming();
        floor.Fire(method);
        state.PauseTiming();
        queued = floor.QueuedActions();
        floor.Reset();
        state.ResumeTiming();
    }
    state.counters["actions"] = static_cast<double>(queued);
}

void BM_BurstBarrageEightStruckFiveFall(benchmark::State& state) {
    Measure<CBurstBarrageAttack>(state, {{6, 1}, {6, 3}, {7, 1}, {7, 3}, {6, 2}, {5, 1}, {5, 3}, {7, 2}}, 5);
}
void BM_StraightBarrageOneStruck(benchmark::State& state) {
    Measure<CBarrageAttack>(state, {{6, 2}}, 0);
}

}  // namespace

BENCHMARK(BM_BurstBarrageEightStruckFiveFall)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_StraightBarrageOneStruck)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
