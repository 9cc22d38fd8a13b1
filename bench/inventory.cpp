// The inventory menu: one open frame (its update with nothing pressed and its drawing with both
// panels beside the list) into a sprite drawer that only counts, beside the same number of quads
// handed to that drawer by a bare loop; and the list of a category tab built and sorted in kind
// order over twenty gap containers of ten items each, beside a plain stable sort of the same
// pointers. The frame counts the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "item/carry/ItemOrder.h"
#include "item/model/DungeonItemManager.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "support/CountingScreen.h"
#include "support/ItemData.h"
#include "support/MenuFixtures.h"
#include "support/MenuFrames.h"
#include "support/NoFloor.h"
#include "ui/inventory/InventoryMenu.h"

namespace {

// Each benchmark starts from an empty item manager and leaves it empty, with no kind identified, so
// that its figures do not depend on the benchmarks run before it.
struct Bag {
    Bag() {
        ItemData::Data();
        GetDungeonItemManager()->Clear();
        SetActorWorld(&world);
        owner.reset(static_cast<CActor*>(classes.Construct({eGameObjType::Actor, 0, 0})));
        classes.SetUp(*owner, {eGameObjType::Actor, 0, 0, 0, 10});
    }
    ~Bag() {
        GetDungeonItemManager()->Clear();
        GetDungeonItemManager()->ResetIdentification();
        owner.reset();
        SetActorWorld(nullptr);
    }
    IItemImpl* Carry(int category, int kind) {
        IItemImpl* item = GetDungeonItemManager()->CreateItem(category, kind);
        item->Identify();
        owner->Inventory().AddItem(item);
        return item;
    }

    TestWorld world;
    ActorClasses classes;
    std::unique_ptr<CActor> owner;
};

void BM_InventoryFrame(benchmark::State& state) {
    Bag bag;
    IItemImpl* sword = bag.Carry(eItemCategory::Weapon, eWeaponType::SwordOfPatroller);
    sword->AppendSeal(42);
    for (int i = 0; i < 12; ++i) {
        bag.Carry(eItemCategory::Food, i % 5);
    }
    CountingScreen screen;
    NoFloor floor;
    CInventoryMenu menu(screen, floor);
    menu.Bind(bag.owner.get());
    menu.Open(InventoryListMode::kBag);
    bench::TimeMenuFrames(state, menu, screen);
}
BENCHMARK(BM_InventoryFrame);

void BM_SinkQuads(benchmark::State& state) {
    bench::DrawBareQuads(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SinkQuads)->Arg(100);

// Twenty containers of ten foods each; the food tab lists and sorts all two hundred.
struct FullContainers : Bag {
    FullContainers() {
        for (int c = 0; c < 20; ++c) {
            auto* container =
                static_cast<CSukimaImpl*>(Carry(eItemCategory::Sukima, eSukimaType::PreserveSukima));
            container->SetCapacity(10);
            for (int i = 0; i < 10; ++i) {
                IItemImpl* food =
                    GetDungeonItemManager()->CreateItem(eItemCategory::Food, (c * 7 + i * 3) % 20);
                container->InsertItem(food);
                items.push_back(food);
            }
        }
    }
    std::vector<IItemImpl*> items;
};

void BM_BuildListKindSort(benchmark::State& state) {
    FullContainers bag;
    CountingScreen screen;
    NoFloor floor;
    CInventoryMenu menu(screen, floor);
    menu.Bind(bag.owner.get());
    menu.Open(InventoryListMode::kBag);
    for (int t = 0; t <= eItemCategory::Food; ++t) {
        screen.device.down = {10};
        screen.keys.Update();
        screen.keys.Update();
        menu.Update(0);
        screen.Idle();
    }
    for (auto _ : state) {
        menu.BuildList();
        benchmark::DoNotOptimize(menu.GetList().data());
    }
    state.counters["listed"] = static_cast<double>(menu.GetList().size());
}
BENCHMARK(BM_BuildListKindSort);

void BM_PlainStableSort(benchmark::State& state) {
    FullContainers bag;
    std::vector<IItemImpl*> items;
    for (auto _ : state) {
        items = bag.items;
        std::stable_sort(items.begin(), items.end(),
                         [](const IItemImpl* a, const IItemImpl* b) { return a->Kind() < b->Kind(); });
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_PlainStableSort);

}  // namespace
