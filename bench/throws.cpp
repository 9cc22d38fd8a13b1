// The throw action's Execute, where it decides the whole throw: a gap container holding ten items
// thrown into an empty room (it breaks and scatters them), and a piercing throw through a row of
// ten enemies; "OntoOpenFloor", their peer, a single drug thrown onto the same floor. Each throw is
// presented to its end and cleaned up outside the timing.
#include <benchmark/benchmark.h>

#include <vector>

#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "map/DirectionType.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/BenchGameDirectory.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kThrowPose = 25;
constexpr int kRowLength = 10;

// The tests' battle floor, opened outside a test run: a room of 14 × 3 cells, the player at its
// west end on the middle row.
class Floor : public BattleTest {
public:
    Floor() {
        SetUp();
        Layout("%%%%%%%%%%%%%%%%\n%..............%\n%..............%\n%..............%\n%%%%%%%%%%%%%%%%\n",
               {MakeRoom(eRoomType::Normal, 1, 1, 14, 3)});
        player = Place(0, eActorCategory::Player, {1, 2});
    }
    ~Floor() override { TearDown(); }
    void TestBody() override {}
    // The measure sets the thrown action's map.
    using BattleTest::map;

    void LineUpEnemies() {
        IItemImpl* weapon = Carried(eItemCategory::Weapon, 0);
        weapon->AppendSeal(eOrbType::LongCast);
        player->EquipWeapon(weapon, true);
        for (int i = 0; i < kRowLength; ++i) {
            CActor* enemy = Place(3, eActorCategory::Enemy, {3 + i, 2});
            // Tough enough that no throw of the run fells one.
            enemy->SetBaseMaxHitpoint(60000);
            enemy->RecalcMaxHitpoint();
            enemy->SetHitpoint(enemy->GetStatus().maxHitPoints);
            enemies.push_back(enemy);
        }
    }
    IItemImpl* Carried(int category, int kind) {
        IItemImpl* item = Dungeon().CreateItem(category, kind);
        player->Inventory().AddItem(item);
        return item;
    }
    IItemImpl* FullContainer() {
        auto* box = static_cast<CSukimaImpl*>(Carried(eItemCategory::Sukima, eSukimaType::SpareSukima));
        box->SetCapacity(CSukimaImpl::kMaxCapacity);
        for (int i = 0; i < CSukimaImpl::kMaxCapacity; ++i) {
            box->TryInsert(Dungeon().CreateItem(eItemCategory::Drug, 0));
        }
        return box;
    }
    // Presents the executed throw to its end, then clears the floor's items and restores the enemies.
    void Finish(CThrowAction& action) {
        action.Begin();
        for (int frames = 0; frames < 600 && !action.Update(kFrame); ++frames) {
        }
        action.Finish();
        for (int x = 1; x <= 14; ++x) {
            for (int y = 1; y <= 3; ++y) {
                if (auto* lying = dynamic_cast<CItem*>(map->GetCell(x, y)->GetOccupant(eGameObjType::Item))) {
                    Dungeon().RemoveItem(lying->Content(), false);
                    map->RemoveObject(*lying);
                }
            }
        }
        for (CActor* enemy : enemies) {
            enemy->SetHitpoint(enemy->GetStatus().maxHitPoints);
        }
        objects->FlushGraveyard(nullptr);
    }

    CDungeonMap* Map() const { return map.get(); }

    CActor* player = nullptr;
    std::vector<CActor*> enemies;

    BenchGameDirectory gameDir_;
};

template <typename Make>
void Measure(benchmark::State& state, Floor& floor, Make make) {
    for (auto _ : state) {
        state.PauseTiming();
        CThrowAction action(floor.player, make(floor), eDirectionType::East, kThrowPose, nullptr);
        action.SetMap(floor.Map());
        state.ResumeTiming();
        benchmark::DoNotOptimize(action.Execute());
        state.PauseTiming();
        floor.Finish(action);
        state.ResumeTiming();
    }
}

void BM_ContainerOfTenBreaking(benchmark::State& state) {
    Floor floor;
    Measure(state, floor, [](Floor& on) { return on.FullContainer(); });
}
void BM_PiercingThroughTen(benchmark::State& state) {
    Floor floor;
    floor.LineUpEnemies();
    Measure(state, floor, [](Floor& on) { return on.Carried(eItemCategory::Weapon, 1); });
}
void BM_OntoOpenFloor(benchmark::State& state) {
    Floor floor;
    Measure(state, floor, [](Floor& on) { return on.Carried(eItemCategory::Drug, 0); });
}

}  // namespace

BENCHMARK(BM_ContainerOfTenBreaking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_PiercingThroughTen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_OntoOpenFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
