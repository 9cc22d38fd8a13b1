// Two spell cards on a 60 x 40 floor of rooms behind walls with thirty actors: the wall-breaking
// card's deferred call (the circles shuffled with a fake one, the floor seen, the minimap laid out,
// every actor's footing checked; the merge of the rooms is the population's and not counted), and
// the hurrying card declared by the player and presented frame by frame to its end, its hit landing
// on thirty enemies. "OneLogLine", their peer, presents a single log line on the same floor.
// Game-thread CPU time of each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCommandAdapter.h"
#include "map/Room.h"
#include "rules/items/card/FloorCards.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/PresentationFloor.h"

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

// Rooms of 8 x 8 cells in a grid, one wall between neighbours.
std::string RoomGrid() {
    std::string text;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool border = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
            text += border || x % 9 == 0 || y % 9 == 0 ? '%' : '.';
        }
        text += '\n';
    }
    return text;
}

class Floor : public bench::PresentationFloor {
public:
    Floor() {
        Layout(RoomGrid(), {MakeRoom(eRoomType::Normal, 1, 1, 8, 8)});
        player = Place(0, eActorCategory::Player, {2, 2});
        world.actors.push_back(player);
        for (int i = 0; i < 30; ++i) {
            CActor* enemy = Place(3, eActorCategory::Enemy, {1 + (i % 6) * 9 + 3, 1 + (i / 6) * 9 + 3});
            world.actors.push_back(enemy);
            enemies.push_back(enemy);
        }
        map->PlaceItem({40, 20}, Dungeon().CreateItem(eItemCategory::Stair, eStairType::MagicSquare), 0);
    }

    void BreakWalls() { WallOfGlass::BreakAllWalls(player); }
    // Takes the fake circle of the last call away again.
    void RemoveFakes() {
        for (IGameObj* object : std::vector<IGameObj*>(objects->GetObjects(eGameObjType::Item).begin(),
                                                       objects->GetObjects(eGameObjType::Item).end())) {
            const IItemImpl* content = mapItems.ContentOf(*object);
            if (content != nullptr && content->Kind() == eStairType::Fake) {
                map->RemoveObject(*object);
            }
        }
        objects->FlushGraveyard(nullptr);
    }
    int Hurry() {
        for (CActor* enemy : enemies) {
            enemy->GetConditions().ClearAll();
        }
        commands.Clear();
        IItemImpl* card = Dungeon().CreateItem(eItemCategory::Card, eCardType::TimeAccelerant);
        ControllerItemCommands adapter(commands);
        card->Use(adapter, player, nullptr, 0);
        const int frames = Play();
        Dungeon().RemoveItem(card, false);
        return frames;
    }

private:
    CActor* player = nullptr;
    std::vector<CActor*> enemies;
};

void BM_WallOfGlassCall(benchmark::State& state) {
    Floor floor;
    for (auto _ : state) {
        floor.BreakWalls();
        state.PauseTiming();
        floor.RemoveFakes();
        state.ResumeTiming();
    }
}

void BM_TimeAccelerantOnThirtyEnemies(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.Hurry(); });
}

void BM_OneLogLine(benchmark::State& state) {
    Floor floor;
    for (auto _ : state) {
        floor.OneLine();
    }
}

}  // namespace

BENCHMARK(BM_WallOfGlassCall)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_TimeAccelerantOnThirtyEnemies)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_OneLogLine)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
