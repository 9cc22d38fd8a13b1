// Arbitrary bytes read the way the game reads its saves: as a whole save file through the container
// (header, scrambling, check value, inflation) whose body then goes to the section readers, and as a
// body straight away, so the section readers see inputs the container would refuse. The item sections
// (the warehouse, the dungeon items with their identification table) are read without a catalogue:
// every record is checked against the kind counts alone.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "actor/ActorDatabase.h"
#include "dungeon/DungeonStatistics.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "persist/GameData.h"
#include "persist/SaveFile.h"
#include "persist/Serializer.h"
#include "rules/items/ItemFamilies.h"
#include "talos/Random/RandomGenerator.h"

namespace {

void ReadItemSections(const std::vector<std::uint8_t>& bytes, std::uint32_t version) {
    static Talos::Random::TaSFMTRandomGenerator random;
    RegisterItemFamilies();
    ItemServices services;
    services.random = &random;
    services.hiddenEnemyName = HiddenEnemyFullName;
    CreateItemManagers(services);
    Deserializer storage(bytes);
    storage.SetVersion(version);
    GetStorageItemManager()->Deserialize(storage);
    Deserializer items(bytes);
    items.SetVersion(version);
    if (GetDungeonItemManager()->Deserialize(items)) {
        GetDungeonItemManager()->PurgeOrphans();
    }
    GetStorageItemManager()->Clear();
    GetDungeonItemManager()->Clear();
}

void ReadSections(const std::vector<std::uint8_t>& bytes, std::uint32_t version) {
    Deserializer progress(bytes);
    GameData data;
    data.Deserialize(progress);
    Deserializer suspend(bytes);
    DungeonStatistics statistics;
    statistics.Deserialize(suspend);
    // Saves of version 2 and lower number some seals differently.
    ReadItemSections(bytes, version);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Deserializer body;
    std::uint32_t check = kSaveCheckStart;
    std::uint8_t slot = 0;
    if (DecodeSaveFile(std::span<const std::uint8_t>(data, size), body, &check, &slot)) {
        ReadSections(body.Data(), body.Version());
    }
    ReadSections(std::vector<std::uint8_t>(data, data + size), 2 + (size & 1));
    return 0;
}
