// The elixir drunk by the player with two WideRange seals beside a full party, and a BurntWaffle
// eaten, each declared and then presented frame by frame to its end; "OneLogLine", their peer, a
// presentation of a single log line on the same floor. Game-thread CPU time of the whole use; the
// frames it takes are counted beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCommandAdapter.h"
#include "map/Room.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/PresentationFloor.h"

namespace {

// The tests' battle floor, opened outside a test run: one room, the player and four partners.
class Floor : public bench::PresentationFloor {
public:
    Floor() {
        Layout("%%%%%%%\n%.....%\n%.....%\n%%%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 5, 2)});
        player = Place(0, eActorCategory::Player, {3, 1});
        player->EquipAmulet(&GiveAmulet(*player, {eOrbType::WideRange, eOrbType::WideRange}), true);
        for (TaPoint cell : {TaPoint{1, 1}, TaPoint{2, 2}, TaPoint{4, 2}, TaPoint{5, 1}}) {
            partners.push_back(Place(0, eActorCategory::Friend, cell));
        }
    }

    // Declares the use and plays its presentation to the end; the frames it took.
    int Use(int category, int kind) {
        for (CActor* partner : partners) {
            partner->SetHitpoint(1);
        }
        player->SetHitpoint(1);
        player->GetStatus().fullness = 50;
        commands.Clear();
        IItemImpl* item = Dungeon().CreateItem(category, kind);
        ControllerItemCommands adapter(commands);
        item->Use(adapter, player, nullptr, 0);
        const int frames = Play();
        Dungeon().RemoveItem(item, false);
        return frames;
    }

private:
    CActor* player = nullptr;
    std::vector<CActor*> partners;
};

void BM_ElixirWithTwoWideRangeSeals(benchmark::State& state) {
    bench::MeasureFrames<Floor>(
        state, [](Floor& floor) { return floor.Use(eItemCategory::Drug, eDrugType::ElixirOfZanderhof); });
}
void BM_BurntWaffle(benchmark::State& state) {
    bench::MeasureFrames<Floor>(
        state, [](Floor& floor) { return floor.Use(eItemCategory::Food, eFoodType::BurntWaffle); });
}
void BM_OneLogLine(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.OneLine(); });
}

}  // namespace

BENCHMARK(BM_ElixirWithTwoWideRangeSeals)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BurntWaffle)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_OneLogLine)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
