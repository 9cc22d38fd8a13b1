/*
 * Holds the two managers and the services in one function-local static, which the free functions
 * create, tear down and hand out. Between creation and destruction the getters answer live
 * managers, otherwise null.
 */
#include "item/model/ItemManagers.h"

#include <memory>

#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"

namespace {

// Members are destroyed in reverse order, so at program exit too the dungeon manager goes before
// storage, and both before the services.
struct Managers {
    ItemServices services;
    std::unique_ptr<StorageItemManager> storage;
    std::unique_ptr<CDungeonItemManager> dungeon;
};

Managers& TheManagers() {
    static Managers managers;
    return managers;
}

}  // namespace

void CreateItemManagers(const ItemServices& services) {
    Managers& managers = TheManagers();
    if (managers.dungeon != nullptr || services.random == nullptr) {
        return;
    }
    // Stored before the managers are built, so their constructors can already reach them. A
    // repeated call returns above and keeps the first services.
    managers.services = services;
    managers.storage = std::make_unique<StorageItemManager>();
    managers.dungeon = std::make_unique<CDungeonItemManager>(*services.random);
}

void DestroyItemManagers() {
    Managers& managers = TheManagers();
    // The live items may hand items to storage while they go: the dungeon's go first.
    if (managers.dungeon != nullptr) {
        managers.dungeon->Clear();
    }
    managers.dungeon.reset();
    managers.storage.reset();
    managers.services = {};
}

CDungeonItemManager* GetDungeonItemManager() {
    return TheManagers().dungeon.get();
}
StorageItemManager* GetStorageItemManager() {
    return TheManagers().storage.get();
}
// The reference shows the stored record itself; before creation and after destruction its
// callbacks are empty, and calling an empty std::function throws.
const ItemServices& GetItemServices() {
    return TheManagers().services;
}
