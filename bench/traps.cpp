// A found land mine under the player, among eight enemies, with twenty items in the bag: the firing
// built and its presentation played frame by frame to its end. "OneLogLine", its peer, presents a
// single log line on the same floor. Game-thread CPU time of the whole firing; the frames it takes
// are counted beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/model/DungeonItemManager.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "rules/items/trap/TrapClasses.h"
#include "rules/items/trap/TrapImpl.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/PresentationFloor.h"

namespace {

constexpr int kBagItems = 20;

// The trap's actions go to the floor's queue; its sprites are the effects' own.
class QueueTrapWorld : public ITrapWorld {
public:
    explicit QueueTrapWorld(CActionManager& queue) : queue_(queue) {}
    void Push(CAction* action) override { queue_.Push(action); }
    void PushParallel(CAction* action) override { queue_.PushParallel(action); }

private:
    CActionManager& queue_;
};

// The tests' battle floor, opened outside a test run: one room, the player in its middle and an
// enemy on each cell around.
class Floor : public bench::PresentationFloor {
public:
    Floor() {
        RegisterTrapClasses();
        SetTrapWorld(&trapWorld);
        Layout("%%%%%%%\n%.....%\n%.....%\n%.....%\n%%%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 5, 3)});
        player = Place(0, eActorCategory::Player, {3, 2});
        for (int i = 0; i < kBagItems; ++i) {
            Give(*player, i % 2 == 0 ? eItemCategory::Weapon : eItemCategory::Shield);
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0) {
                    enemies.push_back(Place(3, eActorCategory::Enemy, {3 + dx, 2 + dy}));
                }
            }
        }
    }
    ~Floor() override { SetTrapWorld(nullptr); }

    // A found mine fires on the player at full health; the frames its presentation took.
    int FireMine() {
        for (CActor* actor : enemies) {
            actor->SetHitpoint(actor->GetStatus().maxHitPoints);
        }
        player->SetHitpoint(player->GetStatus().maxHitPoints);
        auto* mine = dynamic_cast<CTrapImpl*>(Dungeon().CreateItem(eItemCategory::Trap, eTrapType::LandMine));
        mine->SetFound(true);
        commands.Clear();
        // Every draw of the floor's generator is 0: the removal roll takes the mine away at its end.
        return mine->Trigger(commands, player) ? Play() : 0;
    }

private:
    QueueTrapWorld trapWorld{queue};
    CActor* player = nullptr;
    std::vector<CActor*> enemies;
};

void BM_SeenLandMineAmongEightEnemies(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.FireMine(); });
}
void BM_OneLogLine(benchmark::State& state) {
    bench::MeasureFrames<Floor>(state, [](Floor& floor) { return floor.OneLine(); });
}

}  // namespace

BENCHMARK(BM_SeenLandMineAmongEightEnemies)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_OneLogLine)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
