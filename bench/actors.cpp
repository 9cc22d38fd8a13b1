// A round of turns on a floor of 30 actors whose controllers attack without presentation, beside a
// round of an empty floor; physical damage between actors equipped with the built catalogue's
// weapons and shields, beside the generator's draws that it rests on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "actor/battle/DamageFormulas.h"
#include "dungeon/turn/TurnManager.h"
#include "item/model/DungeonItemManager.h"
#include "map/GameObjManager.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"
#include "support/ItemData.h"

namespace {

// Nothing to present: every push is shown at once.
class InstantQueue : public ITurnQueue {
public:
    bool HasPendingActions() const override { return false; }
    bool Update(float) override { return true; }
    void Clear() override {}
    bool IsLastBatchable() const override { return false; }
};

// Decides to act in every phase that asks.
class BusyController : public IActorController {
public:
    int ThinkAttack() override { return 2; }
    bool ChooseAction() override { return true; }
};

// A new catalogue piece with one seal in the actor's bag.
IItemImpl& Give(CActor& actor, int category, int seal) {
    IItemImpl* item = GetDungeonItemManager()->CreateItem(category, 0);
    item->AppendSeal(seal);
    actor.Inventory().AddItem(item);
    return *item;
}

struct Floor {
    explicit Floor(int actorCount) : objects(classes, textures), turns(objects, queue, nullptr, nullptr) {
        SetActorWorld(&world);
        for (int i = 0; i < actorCount; ++i) {
            auto* actor = static_cast<CActor*>(objects.CreateActor(5, i == 0 ? 0 : 3, 3, 0, 0));
            actor->MoveTo({i % 10, i / 10});
            actor->ReplaceController(std::make_unique<BusyController>());
        }
        turns.Init(false, 0);
    }
    ~Floor() {
        SetActorWorld(nullptr);
        FreeRetiredActorParts();
    }
    void PlayRound() {
        const int turn = turns.GetTurnCount();
        while (turns.GetTurnCount() == turn) {
            turns.Step(1.0f / 60);
        }
    }

    TestWorld world;
    ActorClasses classes;
    FakeTextures textures;
    InstantQueue queue;
    CGameObjManager objects;
    TurnManager turns;
};

void BM_RoundOfThirtyActors(benchmark::State& state) {
    Floor floor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        floor.PlayRound();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundOfThirtyActors)->Arg(30)->Arg(0);

void BM_PhysicalDamage(benchmark::State& state) {
    ItemData::Data();
    Floor floor(0);
    Talos::Random::TaSFMTRandomGenerator random;
    random.Seed(7);
    struct RandomWorld : TestWorld {
        explicit RandomWorld(Talos::Random::ITalosRandomGenerator& r) : generator(r) {}
        Talos::Random::ITalosRandomGenerator& GetRandom() override { return generator; }
        Talos::Random::ITalosRandomGenerator& generator;
    } world(random);
    SetActorWorld(&world);
    auto attacker =
        std::unique_ptr<CActor>(static_cast<CActor*>(floor.classes.Construct({eGameObjType::Actor, 0, 0})));
    floor.classes.SetUp(*attacker, {eGameObjType::Actor, 0, 0, 0, 10});
    auto target =
        std::unique_ptr<CActor>(static_cast<CActor*>(floor.classes.Construct({eGameObjType::Actor, 0, 0})));
    floor.classes.SetUp(*target, {eGameObjType::Actor, 0, 0, 0, 10});
    for (CActor* actor : {attacker.get(), target.get()}) {
        actor->MoveTo({1, 1});
        IItemImpl& weapon = Give(*actor, eItemCategory::Weapon, eOrbType::Ear);
        IItemImpl& shield = Give(*actor, eItemCategory::Shield, eOrbType::AntiEar);
        actor->EquipWeapon(&weapon, false);
        actor->EquipShield(&shield, true);
    }
    for (auto _ : state) {
        DamageContext context;
        context.attacker = attacker.get();
        context.target = target.get();
        benchmark::DoNotOptimize(CalcDamage(context, DamagePhysical));
    }
    state.SetItemsProcessed(state.iterations());
    GetDungeonItemManager()->Clear();  // the item manager left empty, as the next benchmark expects
    SetActorWorld(nullptr);
}
BENCHMARK(BM_PhysicalDamage);

void BM_GeneratorDraws(benchmark::State& state) {
    Talos::Random::TaSFMTRandomGenerator random;
    random.Seed(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.Next());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GeneratorDraws);

}  // namespace
