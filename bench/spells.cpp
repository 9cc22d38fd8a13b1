// The frame that builds the earth serpent's show (up to 25 random slashes over the screen, then the
// hits on eight enemies in the room) beside the same for the waterfall's fixed scene, on the tests'
// battle floor; and a floor script's call of
// Actor.get_hitpoint among 300 actors beside a plain Lua function call, per call.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "command/CommandController.h"
#include "dungeon/script/objects/GameObjCommand.h"
#include "map/Room.h"
#include "rules/attacks/spell/SpellAttackSet.h"
#include "script/ScriptManager.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/BenchGameDirectory.h"

namespace {

constexpr int kCallsPerRun = 1000;

// The tests' battle floor, opened outside a test run: a room of 30 x 10 cells.
class Floor : public BattleTest {
public:
    explicit Floor(int actorCount) {
        SetUp();
        std::string text(32, '%');
        text += '\n';
        for (int y = 0; y < 10; ++y) {
            text += '%' + std::string(30, '.') + "%\n";
        }
        text += std::string(32, '%') + '\n';
        Layout(text, {MakeRoom(eRoomType::Normal, 1, 1, 30, 10)});
        player = Place(0, eActorCategory::Player, {15, 5});
        for (int i = 1; i < actorCount; ++i) {
            last = Place(3, eActorCategory::Enemy, {1 + i % 30, 1 + (i / 30) % 10});
        }
        CreateSpellAttackSet(spells);
    }
    ~Floor() override { TearDown(); }
    void TestBody() override {}

    // The show's commands appended from time 0 as a card's use does (targets found, scene and hits);
    // the command list and its effects are dropped after.
    void BuildShow(benchmark::State& state, CAttackSpellMethod& method) {
        for (auto _ : state) {
            method.Setup(player, nullptr, &commands);
            if (method.Prepare()) {
                method.shown = method.IsShown() ? 1 : 0;
                method.ExecuteShown(0);
            }
            state.PauseTiming();
            state.counters["commands"] = static_cast<double>(commands.GetCount());
            state.counters["targets"] = static_cast<double>(method.GetAffected().size());
            commands.Clear();
            std::vector<IGameObj*> effects;
            for (IGameObj* effect : objects->GetObjects(eGameObjType::Effect)) {
                effects.push_back(effect);
            }
            for (IGameObj* effect : effects) {
                objects->RemoveObject(effect);
            }
            objects->FlushGraveyard(nullptr);
            state.ResumeTiming();
        }
    }

    CGameObjManager& Objects() { return *objects; }

    CActor* player = nullptr;
    CActor* last = nullptr;
    SpellAttackSet spells;
    CCommandController commands;

    BenchGameDirectory gameDir_;
};

constexpr int kPlayerAndEightEnemies = 9;

void BM_EarthSerpentShow(benchmark::State& state) {
    Floor floor(kPlayerAndEightEnemies);
    floor.BuildShow(state, *floor.spells.earthSerpent);
}
BENCHMARK(BM_EarthSerpentShow);

void BM_TorrentFallShow(benchmark::State& state) {
    Floor floor(kPlayerAndEightEnemies);
    floor.BuildShow(state, *floor.spells.waterfall);
}
BENCHMARK(BM_TorrentFallShow);

// Runs the global Lua function `name` with kCallsPerRun per iteration; items are single calls.
void CallFromLua(benchmark::State& state, const char* name) {
    Floor floor(300);
    ScriptManager scripts;
    scripts.AddCommand(std::make_unique<GameObjCommand>(floor.Objects()));
    if (!scripts.Open() ||
        !scripts.RunChunk(
            "target = " + std::to_string(floor.last->GetId()) +
            "\nfunction Hitpoints(n) local f = Actor.get_hitpoint for i = 1, n do f(target) end end"
            "\nlocal function plain(id) return id end"
            "\nfunction Plain(n) for i = 1, n do plain(target) end end")) {
        state.SkipWithError("the script state does not open");
        return;
    }
    lua_State* L = scripts.GetState();
    for (auto _ : state) {
        lua_getglobal(L, name);
        lua_pushinteger(L, kCallsPerRun);
        lua_call(L, 1, 0);
    }
    state.SetItemsProcessed(state.iterations() * kCallsPerRun);
}

void BM_ActorGetHitpointAmong300(benchmark::State& state) {
    CallFromLua(state, "Hitpoints");
}
BENCHMARK(BM_ActorGetHitpointAmong300);

void BM_PlainLuaCall(benchmark::State& state) {
    CallFromLua(state, "Plain");
}
BENCHMARK(BM_PlainLuaCall);

}  // namespace
