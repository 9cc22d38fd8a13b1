#pragma once
// An actor's bag: at most twenty items in order, with the actor that carries them. The bag only
// points to its items; the dungeon item manager owns them.

#include <cstdint>
#include <vector>

#include "item/model/ItemHolder.h"

class Deserializer;
class IItemOwner;
class Serializer;

class CInventory : public ItemHolder {
public:
    static constexpr std::size_t kCapacity = 20;

    explicit CInventory(IItemOwner& actor) : actor_(actor) {}
    // The items of a bag that goes away lie nowhere: the floor end or the load's purge deletes them.
    ~CInventory() override;
    CInventory(const CInventory&) = delete;
    CInventory& operator=(const CInventory&) = delete;

    IItemOwner& Actor() const { return actor_; }
    const std::vector<IItemImpl*>& Items() const { return items_; }
    bool IsFull() const { return items_.size() >= kCapacity; }

    // A new item of the kind (Junk for an unknown one) in the bag; null, with the item deleted,
    // when the bag is full.
    IItemImpl* AddNewItem(int kind, int category);
    // Takes the item out of its place into the bag; null for a null item or a full bag.
    IItemImpl* AddItem(IItemImpl* item);
    // Takes the item out (unequipped, lying nowhere); it is returned, not deleted.
    IItemImpl* Remove(IItemImpl* item);
    // Deletes the item at the position (an item with the Restoration seal goes to storage).
    void DeleteAt(int index);
    void Clear();
    // The carrier changes floor: every item acts on what it holds (the Strengthen and Weaken
    // containers on their contents).
    void ProcessContents();

    void Save(Serializer& out) const;
    // Replaces the bag by the saved serial numbers; unknown ones, and items that already lie
    // elsewhere, are dropped. False, with the bag left empty, for a damaged list: more than
    // kCapacity numbers, a count past the data's end or a number given twice.
    bool Load(Deserializer& in);

    bool HasItem(int category, int kind, bool searchContainers, int rank) const;
    int CountItems(int category, int kind) const;
    void DeleteItemsOfKind(int category, int kind, int count);
    // Whether an item of the bag is the orb, carries it as a seal or holds either inside it.
    bool CarriesOrb(int orb) const;
    void DiscardUnpaid();
    bool BakeItem(IItemImpl* item);
    // A new item of the kind takes the old one's place (an unpaid old one is charged to the shop and
    // the old one deleted); the new item, or null when the old one is not in the bag or nothing could
    // be made.
    IItemImpl* ReplaceWith(IItemImpl& old, int category, int kind);
    // A natural water takes the bag item's place (an unpaid one is charged to the shop); false when
    // the item is not in the bag or nothing could be made.
    bool SoakInWater(IItemImpl& item);
    bool RotFood(IItemImpl* item);
    bool ThawAll();
    // Leaving the dungeon: every item to storage, unpaid wares deleted.
    void ReturnAll();
    // The warehouse counter's deposit-all: as ReturnAll, but an item the warehouse has no room for
    // stays in the bag as it was.
    void StoreAllThatFit();
    // Carry-over between floors: the items leave into the list (held by the bag) and come back.
    void TakeAllOut(std::vector<IItemImpl*>& out);
    void AddAll(std::vector<IItemImpl*>& list);
    // The inventory menu's name order (used with a stable sort).
    static bool CompareForSort(const IItemImpl* a, const IItemImpl* b);
    // Stable sort of the bag in name order (the inventory's tidy command).
    void SortByName();

    void GiveUp(IItemImpl& item) override;
    int IndexOf(const IItemImpl& item) const override;
    void PutAt(int position, IItemImpl& item) override;

private:
    void Append(IItemImpl& item);

    IItemOwner& actor_;
    std::vector<IItemImpl*> items_;
};

// Whether the list holds an item of the category and kind (kind < 0: any), or, when searchContainers,
// holds one inside a container at any depth.
bool ListHoldsItem(const std::vector<IItemImpl*>& items, int category, int kind, bool searchContainers);
