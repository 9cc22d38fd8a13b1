#pragma once
// The base of the two item managers: the list of the items a manager owns, in creation order, with
// each item's place in it (so that ownership and release are answered without a walk), and the item
// list block both write into their save section.

#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "persist/SerializeObject.h"

class IItemImpl;
class Serializer;
class Deserializer;

class CItemManager : public SerializeObject {
public:
    using ItemList = std::list<std::unique_ptr<IItemImpl>>;

    CItemManager() = default;
    CItemManager(const CItemManager&) = delete;
    CItemManager& operator=(const CItemManager&) = delete;
    ~CItemManager() override;

    const ItemList& Items() const { return items_; }
    // The listed item with the serial number; null when none.
    IItemImpl* FindBySerial(std::int32_t serial) const;
    // Whether the item is listed, in constant time: asked for every drawn entry of a list.
    bool Owns(const IItemImpl& item) const { return places_.contains(&item); }
    // The listed items by serial number (null where none has it), for the references read after
    // a list block: one walk of the list instead of one per reference.
    std::vector<IItemImpl*> IndexBySerial() const;

    // Appends an item the manager takes over.
    IItemImpl* Adopt(std::unique_ptr<IItemImpl> item);
    // Takes a listed item out of the list, handing over its ownership; null when not listed.
    std::unique_ptr<IItemImpl> Release(const IItemImpl& item);
    // A new item of the kind appended to the list; null for a kind the factory or the item
    // refuses (no fallback).
    IItemImpl* TryCreateItem(int kind, int category);

protected:
    // Writes the item list block and numbers the items by their position.
    void WriteItemList(Serializer& out) const;
    // Reads an item list block, appending its items. A record below the head's size or past the
    // block ends the list; a record of an unknown kind is skipped without shifting the serial
    // numbers after it; an invalid item becomes Junk in its place.
    void ReadItemList(Deserializer& in);
    // Deletes the items that have no place after a load.
    void PurgeOrphans();
    // Deletes every item.
    void DeleteAll();

private:
    void ReadRecord(std::span<const std::uint8_t> record, std::int32_t serial, std::uint32_t version);

    ItemList items_;
    std::unordered_map<const IItemImpl*, ItemList::iterator> places_;  // every listed item's node
};

// The item of the serial number in an index of IndexBySerial; null for a number outside it.
IItemImpl* Lookup(const std::vector<IItemImpl*>& index, std::int32_t serial);
// The outermost container holding the item (the item itself when it is in no container).
IItemImpl& OutermostHolder(IItemImpl& item);
// Takes an item out of its outermost container when that container lies loose (a location the
// accepted set does not hold), so that it counts as loose itself; true when it was taken out.
bool FreeFromLooseContainer(IItemImpl& item, bool (*kept)(int location));
