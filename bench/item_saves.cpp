// The item sections of the saves in memory: the warehouse section of the progress save with 2,560
// entries and the dungeon item section of the suspend save with 2,000 items, written and read, beside
// the save container's own cost (compression, check and scrambling) for the same bodies.
#include <benchmark/benchmark.h>

#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemManagers.h"
#include "persist/GameData.h"
#include "persist/SaveFile.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ItemData.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/Random/RandomGenerator.h"

namespace {

// Times four steps for each of two item sections: serializing, deserializing, packing into the
// save container and unpacking from it. Each benchmark fills a manager it gets from a global
// accessor, then hands it as a SerializeObject to one of four helpers, so both sections go through
// the same timing code. The filling runs before the timed loop and has to come first, because the
// helpers measure whatever the manager holds at that moment. The helpers that need a serialized
// section or a packed file as input also prepare it ahead of the loop.
constexpr int kStorageEntries = 2560;
constexpr int kDungeonItems = 2000;

ItemData& Data() {
    return ItemData::Data();
}

// A weapon of its own for each entry: 45 kinds at 57 levels.
void FillStorage() {
    CDungeonItemManager& dungeon = *GetDungeonItemManager();
    StorageItemManager& storage = *GetStorageItemManager();
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count, so the warehouse is emptied first to keep every call at the same 2,560
    // entries.
    storage.Clear();
    for (int i = 0; i < kStorageEntries; ++i) {
        auto* weapon = static_cast<CEquipmentImpl*>(dungeon.CreateItem(eItemCategory::Weapon, i % 45));
        // The remainder picks the kind and the quotient the level, so no pair repeats: entry 44 is
        // kind 44 at level 0, entry 45 is kind 0 at level 1, and the last, 2559, is kind 39 at
        // level 56.
        weapon->AddLevel(i / 45);
        storage.AddItem(weapon);
    }
}

// Weapons with their extra parts, money, drugs and shields with seals; an identification table.
void FillDungeon() {
    CDungeonItemManager& dungeon = *GetDungeonItemManager();
    dungeon.Clear();
    dungeon.ForgetKinds();
    // Static because the items stay in the manager after this function returns, and they were
    // placed with this holder's address.
    static PassiveItemHolder floor;
    for (int i = 0; i < kDungeonItems; ++i) {
        IItemImpl* item = nullptr;
        // Four cases in turn give 500 items each. The index also picks the kind, so drugs get only
        // even kinds (2, 6, 10 and so on, modulo 26) and shields only odd ones, while weapons
        // reach all 45.
        switch (i % 4) {
            case 0:
                item = dungeon.CreateItem(eItemCategory::Weapon, i % 45);
                // The cast is unchecked, so it belongs only in the weapon and shield cases.
                static_cast<CEquipmentImpl*>(item)->AddLevel(i % 100);
                break;
            case 1:
                item = dungeon.CreateItem(eItemCategory::Other, eOtherType::Money);
                break;
            case 2:
                item = dungeon.CreateItem(eItemCategory::Drug, i % 26);
                break;
            default:
                item = dungeon.CreateItem(eItemCategory::Shield, i % 38);
                static_cast<CEquipmentImpl*>(item)->AddLevel(40);
                item->AddSeal(eOrbType::Expand);
                break;
        }
        item->SetPlace(ItemLocation::Held, &floor);
    }
}

Serializer Section(const SerializeObject& section) {
    Serializer out;
    section.Serialize(out);
    return out;
}

void Write(benchmark::State& state, const SerializeObject& section) {
    for (auto _ : state) {
        // Each pass starts from an empty Serializer, so its buffer growth and release are part of
        // the time.
        benchmark::DoNotOptimize(Section(section).Data().data());
    }
    // Serialized once more after the loop, outside the timing, just to learn the size.
    state.counters["section_bytes"] = static_cast<double>(Section(section).Size());
}

void Read(benchmark::State& state, SerializeObject& section) {
    const Serializer saved = Section(section);
    for (auto _ : state) {
        Deserializer in(saved.Data());
        // The bytes are a bare section without the container, so the version is set by hand before
        // reading.
        in.SetVersion(kSaveVersion);
        // Every pass reads into the same manager, which is already filled when the first one
        // starts.
        if (!section.Deserialize(in)) {
            state.SkipWithError("the section was not read");
        }
    }
    state.counters["section_bytes"] = static_cast<double>(saved.Size());
}

void Encode(benchmark::State& state, const SerializeObject& section) {
    const Serializer body = Section(section);
    for (auto _ : state) {
        // Passed by address, so it is set back to the start value for each pass.
        std::uint32_t check = kSaveCheckStart;
        benchmark::DoNotOptimize(EncodeSaveFile(body, Data().random, &check, nullptr).data());
    }
}

void Decode(benchmark::State& state, const SerializeObject& section) {
    // Packed once, untimed; the loop then unpacks the same bytes into a new Deserializer each
    // time.
    const std::vector<std::uint8_t> file = EncodeSaveFile(Section(section), Data().random, nullptr, nullptr);
    for (auto _ : state) {
        Deserializer read;
        std::uint32_t check = kSaveCheckStart;
        DecodeSaveFile(file, read, &check, nullptr);
        benchmark::DoNotOptimize(read.Data().data());
    }
}

}  // namespace

static void BM_StorageSectionWrite(benchmark::State& state) {
    Data();
    FillStorage();
    Write(state, *GetStorageItemManager());
}
BENCHMARK(BM_StorageSectionWrite)->Unit(benchmark::kMillisecond);

static void BM_StorageSectionRead(benchmark::State& state) {
    Data();
    FillStorage();
    Read(state, *GetStorageItemManager());
}
BENCHMARK(BM_StorageSectionRead)->Unit(benchmark::kMillisecond);

static void BM_StorageSectionEncode(benchmark::State& state) {
    Data();
    FillStorage();
    Encode(state, *GetStorageItemManager());
}
BENCHMARK(BM_StorageSectionEncode)->Unit(benchmark::kMillisecond);

static void BM_StorageSectionDecode(benchmark::State& state) {
    Data();
    FillStorage();
    Decode(state, *GetStorageItemManager());
}
BENCHMARK(BM_StorageSectionDecode)->Unit(benchmark::kMillisecond);

static void BM_DungeonSectionWrite(benchmark::State& state) {
    Data();
    FillDungeon();
    Write(state, *GetDungeonItemManager());
}
BENCHMARK(BM_DungeonSectionWrite)->Unit(benchmark::kMillisecond);

// The items held in no place are read back and kept (the purge after the map is not part of it).
static void BM_DungeonSectionRead(benchmark::State& state) {
    Data();
    FillDungeon();
    Read(state, *GetDungeonItemManager());
}
BENCHMARK(BM_DungeonSectionRead)->Unit(benchmark::kMillisecond);

static void BM_DungeonSectionEncode(benchmark::State& state) {
    Data();
    FillDungeon();
    Encode(state, *GetDungeonItemManager());
}
BENCHMARK(BM_DungeonSectionEncode)->Unit(benchmark::kMillisecond);

// Stops at the unpacked section bytes: no item is rebuilt here, that cost is in the read
// benchmark.
static void BM_DungeonSectionDecode(benchmark::State& state) {
    Data();
    FillDungeon();
    Decode(state, *GetDungeonItemManager());
}
BENCHMARK(BM_DungeonSectionDecode)->Unit(benchmark::kMillisecond);
