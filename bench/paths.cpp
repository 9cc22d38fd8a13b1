// The path search between the two farthest rooms of a 60 x 40 standard floor, beside the reset of
// the cells' search state that starts every search; a round of 30 enemies chasing the player from
// other rooms (a search for each step), beside a round of an empty floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "dungeon/turn/TurnManager.h"
#include "map/Cell.h"
#include "map/GameObjManager.h"
#include "rules/action/Action.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PathSearch.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
#include "support/FloorFixtures.h"
#include "support/IdleTurnQueue.h"
#include "support/MapFakes.h"

namespace {

// Moves and attacks take effect at once, with nothing to present.
class InstantActions : public IBehaviorActions {
public:
    // Keeps a reference, so the map must outlive this object.
    explicit InstantActions(CDungeonMap& map) : map_(map) {}
    bool PushMove(CActor& actor, CCell& cell) override {
        return map_.PutObject(actor, cell.GetX(), cell.GetY());
    }
    bool PushAttack(CActor&, CActor*, CAttackMethod&) override { return true; }
    bool PushCaution(CActor&, int) override { return true; }
    // Takes ownership of the action and deletes it without running it; false tells the caller that
    // nothing was queued.
    bool PushAction(CAction* action) override {
        delete action;
        return false;
    }

private:
    CDungeonMap& map_;
};

// The player rests at once, so that a round runs without input.
class RestingPlayer : public IActorController {
public:
    bool DecidePlayerAction(float) override { return true; }
};

// Middle cell of a room, rounded down by the integer division for positive coordinates: left 3 and
// right 8 give 5.
TaPoint Centre(const CRoom& room) {
    return {(room.left + room.right) / 2, (room.top + room.bottom) / 2};
}

// A generated floor with the actors, services and turn manager needed to run rounds on it. Each
// benchmark makes its own, from the same fixed seed.
struct StandardFloor {
    StandardFloor()
        : objects(classes, textures), actions(parts.map), turns(objects, queue, nullptr, nullptr) {
        FloorRequest request;
        request.seed = 11;
        GeneratedFloor generated = GenerateStandardFloor(request);
        std::vector<CRoom> rooms;
        for (const GenRoom& room : generated.rooms) {
            rooms.push_back(MakeRoom(room.type, room.left, room.top, room.right, room.bottom));
        }
        parts.map.AdoptFloor(std::move(generated.cells), std::move(rooms));
        // The object manager is given the address of the map's cells, after the map has adopted
        // the generated ones.
        objects.Init(&parts.map.GetCells());
        world.map = &parts.map;
        SetActorWorld(&world);
        services = std::make_unique<ScopedBehaviorServices>(BehaviorServices{&objects, &actions});
        FindFarthestRooms();
    }
    // The services point at the objects and actions, so they go while both still exist; the global
    // world pointer is cleared before the world member it refers to is destroyed.
    ~StandardFloor() {
        services.reset();
        SetActorWorld(nullptr);
        FreeRetiredActorParts();
    }
    // Compares the centres of all pairs by horizontal plus vertical distance, not by length of
    // path: (5, 5) and (50, 30) are 45 + 25 = 70 apart. Starting from -1 lets even a single room
    // set both ends, and among equal distances the first pair stays.
    void FindFarthestRooms() {
        const std::vector<CRoom>& rooms = parts.map.GetRooms();
        int best = -1;
        for (const CRoom& a : rooms) {
            for (const CRoom& b : rooms) {
                const TaPoint pa = Centre(a);
                const TaPoint pb = Centre(b);
                const int distance = std::abs(pa.x - pb.x) + std::abs(pa.y - pb.y);
                if (distance > best) {
                    best = distance;
                    from = pa;
                    to = pb;
                }
            }
        }
    }
    // Player and chasers are created with the same numbers and differ only in category and cell.
    CActor* Place(int category, TaPoint cell) {
        auto* actor = static_cast<CActor*>(objects.CreateActor(5, category, 3, 0, 0));
        parts.map.PlaceObject(cell.x, cell.y, *actor);
        return actor;
    }

    // The order of the members matters: the constructor hands the map to the actions, the classes
    // and textures to the objects, and the objects and queue to the turn manager, so each is
    // declared before its user.
    MapParts parts;
    TestWorld world;
    ActorClasses classes;
    FakeTextures textures;
    CGameObjManager objects;
    InstantActions actions;
    IdleTurnQueue queue;
    TurnManager turns;
    std::unique_ptr<ScopedBehaviorServices> services;
    TaPoint from{};
    TaPoint to{};
};

void BM_FindPathBetweenFarthestRooms(benchmark::State& state) {
    StandardFloor floor;
    CActor* walker = floor.Place(eActorCategory::Enemy, floor.from);
    PathContext context{&floor.parts.map, walker, false, {}};
    // One search outside the timing proves that a path exists; otherwise the loop would time
    // failing searches.
    if (!FindPath(context, floor.from, floor.to, floor.from)) {
        state.SkipWithError("no path between the farthest rooms");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindPath(context, floor.from, floor.to, floor.from));
    }
    state.counters["steps"] = static_cast<double>(context.path.size());
    int closed = 0;
    // The flags are still those of the last search, because a reset comes only at the start of the
    // next. The count therefore shows how many cells one search closed.
    for (const CCell& cell : floor.parts.map.GetCells().Cells()) {
        closed += (cell.GetTransientFlags() & CellPathClosed) != 0 ? 1 : 0;
    }
    state.counters["closed"] = closed;
}
BENCHMARK(BM_FindPathBetweenFarthestRooms);

void BM_ResetSearchState(benchmark::State& state) {
    StandardFloor floor;
    for (auto _ : state) {
        floor.parts.map.ResetPathSearch();
        // Makes the compiler treat the cells' memory as read, so the reset's writes cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetSearchState);

// The player in the first room, the chasers spread over the others' cells; each round starts from
// the same places.
void BM_RoundOfChasers(benchmark::State& state) {
    StandardFloor floor;
    const std::vector<CRoom>& rooms = floor.parts.map.GetRooms();
    std::vector<std::pair<CActor*, TaPoint>> placed;
    // With an argument of 0 no player or chaser is placed, which gives the round of an empty
    // floor.
    if (state.range(0) > 0) {
        const TaPoint start = Centre(rooms.front());
        CActor* player = floor.Place(eActorCategory::Player, start);
        player->ReplaceController(std::make_unique<RestingPlayer>());
        // The player is made known to both the map and the actor world.
        floor.parts.map.SetPlayer(player);
        floor.world.player = player;
        placed.push_back({player, start});
        const int others = static_cast<int>(rooms.size()) - 1;
        for (int i = 0; i < state.range(0); ++i) {
            // Chasers are dealt to the other rooms in turn, and k counts those already in this
            // room, filling it row by row. With 7 other rooms, chaser 29 goes to room 1 + 29 % 7 =
            // 2 with k = 4; in a room 3 cells wide that is column 1 of row 1. At least two rooms
            // are needed for the division.
            const CRoom& room = rooms[1 + static_cast<std::size_t>(i % others)];
            const int k = i / others;
            const int width = room.right - room.left + 1;
            const TaPoint cell{room.left + k % width, room.top + k / width};
            CActor* chaser = floor.Place(eActorCategory::Enemy, cell);
            // Seeing the whole floor, every chaser knows where the player is.
            chaser->GetStatus().stable |= 1U << eStableState::FloorView;
            placed.push_back({chaser, cell});
        }
    }
    floor.turns.Init(false, 0);
    for (auto _ : state) {
        state.PauseTiming();
        // Puts back both the map's placing and the actor's own position, outside the timing. Only
        // places are restored: the turn count, for one, runs on.
        for (auto& [actor, cell] : placed) {
            floor.parts.map.PutObject(*actor, cell.x, cell.y);
            actor->SetCellPosition(cell.x, cell.y);
        }
        state.ResumeTiming();
        // A round may take many steps, so an iteration lasts until the turn count changes from its
        // value at the start.
        const int turn = floor.turns.GetTurnCount();
        while (floor.turns.GetTurnCount() == turn) {
            floor.turns.Step(1.0f / 60);
        }
    }
}
// The difference between the two arguments is the cost of the actors themselves.
BENCHMARK(BM_RoundOfChasers)->Arg(30)->Arg(0);

}  // namespace
