#pragma once
// Seals taken off an item into the warehouse as orbs, the services' way: an orb joins a stored
// stack of its kind that takes it (below 999, not cursed, blessed or frozen, hiding no enemy), else
// a new entry while the warehouse has room; a seal that fits nowhere is lost.

#include <cstddef>
#include <functional>

class IItemImpl;
class StorageItemManager;

// Whether the warehouse has a new entry for each of `items` items.
bool StorageHasRoomFor(const StorageItemManager& storage, std::size_t items);
// The item's own seals go into the warehouse as orbs (entries that are partner skills give none),
// new entries leaving `keepFree` entries free; `stored` is told of each orb stored. The seal list
// is emptied and the capacity refreshed.
void StoreSealsAsOrbs(IItemImpl& item, StorageItemManager& storage, std::size_t keepFree,
                      const std::function<void(const IItemImpl& orb)>& stored);
