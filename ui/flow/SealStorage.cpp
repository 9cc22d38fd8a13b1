/*
 * Turns an item's seals into warehouse orbs and strips them from the item, with a separate check
 * for free entries.
 */
#include "ui/flow/SealStorage.h"

#include <cstdint>
#include <vector>

#include "item/carry/StorageItemManager.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"

bool StorageHasRoomFor(const StorageItemManager& storage, std::size_t items) {
    return storage.Entries().size() + items <= StorageItemManager::kMaxEntries;
}

void StoreSealsAsOrbs(IItemImpl& item, StorageItemManager& storage, std::size_t keepFree,
                      const std::function<void(const IItemImpl& orb)>& stored) {
    const std::vector<std::int16_t> seals = item.Seals();
    for (const std::int16_t seal : seals) {
        // A partner skill's entry has bit 15 set: it is no orb's kind.
        if (seal < 0) {
            continue;
        }
        // Null means no orb was stored, so `stored` is not called.
        if (const StorageDatum* entry = storage.AddNewItem(eItemCategory::Orb, seal, keepFree)) {
            stored(*entry->item);
        }
    }
    // Also removes the skill entries skipped above; taking the last one each time keeps the index
    // valid.
    while (!item.Seals().empty()) {
        item.RemoveSealAt(static_cast<int>(item.Seals().size()) - 1);
    }
    item.RefreshSealCapacity();
}
