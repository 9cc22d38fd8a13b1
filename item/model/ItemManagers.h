#pragma once
// The two item managers of the game: the dungeon item manager, which owns every item outside
// storage, and the warehouse. The data start-up makes both once; every item operation reaches
// them here.

#include <functional>
#include <string>

#include "talos/Random/RandomGenerator.h"

class CDungeonItemManager;
class GameData;
class StorageItemManager;

// What the items use of the game: its random generator, its progress record (the weapon and shield
// level tables), the message log, the floor's shop, the current route and the enemies' names.
struct ItemServices {
    Talos::Random::ITalosRandomGenerator* random = nullptr;
    GameData* progress = nullptr;
    // Writes a marked-up line to the message log; none drops the line.
    std::function<void(const std::string&)> log;
    // Adds to the shop debt of the run and runs the theft check; none when the floor has no shop.
    std::function<void(int)> addShopDebt;
    // The current route's mask of unidentified categories (bit 1 << category).
    std::function<std::uint32_t()> unidentifiedCategories;
    // The current route's curse percentage for items made for a floor; none: no item is cursed.
    std::function<int()> curseRate;
    // The full name of an enemy type, which a mimic shows with the hidden enemy's level; a mimic
    // naming its enemy without it throws std::logic_error.
    std::function<std::string(int type)> hiddenEnemyName;
};

// Makes both managers when they do not exist yet.
void CreateItemManagers(const ItemServices& services);
// Deletes every item and both managers.
void DestroyItemManagers();
// Null before CreateItemManagers.
CDungeonItemManager* GetDungeonItemManager();
StorageItemManager* GetStorageItemManager();
const ItemServices& GetItemServices();
