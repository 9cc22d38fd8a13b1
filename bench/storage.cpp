// The storage menu over a full warehouse of 2,560 entries: one open frame of the warehouse page (its
// update with nothing pressed and its drawing) into a sprite drawer that only counts, beside the
// same number of quads handed to that drawer by a bare loop; and the warehouse's tidy, beside a plain
// sort of the same entries by kind. The frame counts the heap allocations it makes. The warehouse is
// filled once per benchmark: each store looks for an equal entry, so filling is slow.
#include <benchmark/benchmark.h>

#include <list>
#include <memory>

#include "actor/Actor.h"
#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "support/CountingScreen.h"
#include "support/ItemData.h"
#include "support/MenuFixtures.h"
#include "support/MenuFrames.h"
#include "support/NoFloor.h"
#include "ui/flow/StorageMenu.h"

namespace {

constexpr int kEntries = 2560;

class NoRun : public ITerminalRun {
public:
    GameData& GetProgress() override { return progress; }
    void SetStatusPanelHidden(bool) override {}
    const Talos::Graphics::TextureCacheEntry* GetWindowSkinImage() const override { return nullptr; }
    bool IsFadeMoving() const override { return false; }
    void FadeOutMusic(float) override {}
    void RestartFloorMusic() override {}
    bool StartReplay(const char*) override { return false; }
    bool HasReplay() const override { return false; }
    void ReleaseReplay() override {}
    bool IsSceneRunning() const override { return false; }

    GameData progress;
};

// A full warehouse of weapons, each of its own (45 kinds at 57 levels), in reverse kind order, and
// its owner; both are emptied again at the end.
struct FullWarehouse {
    FullWarehouse() {
        ItemData::Data();
        SetActorWorld(&world);
        owner.reset(static_cast<CActor*>(classes.Construct({eGameObjType::Actor, 0, 0})));
        classes.SetUp(*owner, {eGameObjType::Actor, 0, 0, 0, 10});
        Fill();
    }
    ~FullWarehouse() {
        GetStorageItemManager()->Clear();
        GetDungeonItemManager()->Clear();
        owner.reset();
        SetActorWorld(nullptr);
    }
    static void Fill() {
        StorageItemManager& storage = *GetStorageItemManager();
        storage.Clear();
        for (int i = 0; i < kEntries; ++i) {
            auto* weapon = static_cast<CEquipmentImpl*>(
                GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 44 - i % 45));
            weapon->AddLevel(i / 45);
            storage.AddItem(weapon);
        }
    }

    TestWorld world;
    ActorClasses classes;
    std::unique_ptr<CActor> owner;
};

void BM_StorageFrame(benchmark::State& state) {
    FullWarehouse warehouse;
    CountingScreen screen;
    NoFloor floor;
    NoRun run;
    MenuManager manager(screen);
    StorageMenu menu(screen, floor, run, manager);
    menu.Bind(warehouse.owner.get());
    menu.Open(StorageMenu::kWarehousePage);
    bench::TimeMenuFrames(state, menu, screen);
    state.counters["entries"] = static_cast<double>(menu.GetEntries().size());
}
BENCHMARK(BM_StorageFrame)->Repetitions(5)->ReportAggregatesOnly();

void BM_SinkQuads(benchmark::State& state) {
    bench::DrawBareQuads(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SinkQuads)->Arg(100)->Repetitions(5)->ReportAggregatesOnly();

// The tidy sorts the warehouse again and again (the first time from the reverse order); the peer
// sorts a copy of the same entries by kind alone the same way.
void BM_StorageTidy(benchmark::State& state) {
    FullWarehouse warehouse;
    for (auto _ : state) {
        GetStorageItemManager()->SortEntries();
        benchmark::DoNotOptimize(GetStorageItemManager()->Entries().front().item);
    }
}
BENCHMARK(BM_StorageTidy)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_PlainListSortByKind(benchmark::State& state) {
    FullWarehouse warehouse;
    std::list<StorageDatum> entries = GetStorageItemManager()->Entries();
    for (auto _ : state) {
        entries.sort(
            [](const StorageDatum& a, const StorageDatum& b) { return a.item->Kind() < b.item->Kind(); });
        benchmark::DoNotOptimize(entries.front().item);
    }
}
BENCHMARK(BM_PlainListSortByKind)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
