#pragma once
// The warehouse of the home base: the player's items between runs, equal items stacked into
// entries of up to 999, gap containers with their contents, and one accessory set aside per actor
// type for the partners. Its section ends the progress save.

#include <list>
#include <utility>
#include <vector>

#include "item/model/ItemHolder.h"
#include "item/model/ItemManager.h"

class IItemOwner;

struct StorageDatum {
    IItemImpl* item = nullptr;
    std::uint32_t count = 0;
};

class StorageItemManager : public CItemManager, public PassiveItemHolder {
public:
    static constexpr std::uint32_t kMaxCount = 999;
    static constexpr std::size_t kMaxEntries = 2560;

    ~StorageItemManager() override;

    const std::list<StorageDatum>& Entries() const { return entries_; }
    // The item set aside for the actor type; null when none.
    IItemImpl* AccessoryOf(int actorType) const;

    // Stores an item (taken from the dungeon item manager); its entry, or null when it was deleted
    // because the warehouse is full (a line is logged) or it may not be stored.
    StorageDatum* AddItem(IItemImpl* item);
    // Whether AddItem would keep the item: an equal entry below 999 takes it, else a new entry
    // while fewer than 2560 exist (a disguised enemy always needs a new one).
    bool CanStore(const IItemImpl& item) const;
    // One new item of the kind straight into storage; null for the kinds that cannot be stacked
    // this way and when full. A new entry leaves `keepFree` entries free for what is stored next.
    StorageDatum* AddNewItem(int category, int kind, std::size_t keepFree = 0);
    StorageDatum* FindEntry(const IItemImpl& item);
    // Takes one item out into the dungeon item manager: a copy while more remain, the stored object
    // with the last one. Null for a set-aside accessory.
    IItemImpl* TakeOut(IItemImpl* item);
    void RemoveItem(IItemImpl* item);
    bool HasItem(int category, int kind, bool includeContents) const;
    bool ReturnAccessory(IItemOwner& actor);
    bool GiveAccessory(IItemOwner& actor);
    IItemImpl* KeepAccessory(int actorType, IItemImpl* item);
    // The storage menu's order: category (negative ones last), kind, then the shown names byte by
    // byte.
    static bool CompareEntries(const StorageDatum& a, const StorageDatum& b);
    void SortEntries() { entries_.sort(CompareEntries); }
    void Clear();

    void Serialize(Serializer& out) const override;
    // Reads the section; an earlier save that ends before it leaves the warehouse empty.
    bool Deserialize(Deserializer& in) override;

private:
    struct Accessory {
        int actorType;
        IItemImpl* item;
    };

    StorageDatum* EntryOf(const IItemImpl& item);
    StorageDatum* NewEntry(IItemImpl& item, std::uint32_t count);
    // Moves an item (and what it holds) from the dungeon item manager into the warehouse's list.
    void TakeOver(IItemImpl& item);
    // Moves an item (and what it holds) back into the dungeon item manager.
    void HandBack(IItemImpl& item);
    void AdoptContents(IItemImpl& container);
    void ReleaseContents(IItemImpl& container);
    // A set-aside accessory joins the ordinary entries (or is deleted when it cannot).
    void ReturnToEntries(IItemImpl& accessory);
    void SetAsideFor(int actorType, IItemImpl& item);
    void DropAccessoryPair(const IItemImpl& item);
    void DeleteOwned(IItemImpl& item);
    void ReadEntries(Deserializer& in, const std::vector<IItemImpl*>& bySerial);
    void ReadAccessories(Deserializer& in, const std::vector<IItemImpl*>& bySerial);

    std::list<StorageDatum> entries_;
    std::list<Accessory> accessories_;
};
