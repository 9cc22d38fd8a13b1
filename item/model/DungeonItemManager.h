#pragma once
// The owner of every item outside storage: it makes items, keeps them in its live list wherever
// they are, deletes them, holds items set aside for a later floor and the identification table,
// cleans up at every floor end and writes its section of the suspend save.

#include <list>
#include <vector>

#include "item/model/ItemHolder.h"
#include "item/model/ItemManager.h"
#include "item/model/UnidentifiedInfo.h"
#include "item/names/NameDictionary.h"
#include "world/SpawnTables.h"

class CDungeonItemManager : public CItemManager {
public:
    explicit CDungeonItemManager(Talos::Random::ITalosRandomGenerator& random);
    ~CDungeonItemManager() override;

    // A new item of the kind for play, Junk for a kind that cannot be made; null only when not even
    // Junk can be made. The item lies nowhere; the caller places it.
    IItemImpl* CreateItem(int category, int kind);
    // A new item of a drop row with the row's random value applied.
    IItemImpl* CreateItemFromRecord(const ItemSpawnRow& record);
    // Unlinks and deletes the item and everything inside it; with keepRestoration an item with the
    // Restoration seal that is not for sale loses one such seal and goes to storage instead.
    void RemoveItem(IItemImpl* item, bool keepRestoration);
    // Fills a fresh gap container with copies of the source container's contents; copies that do
    // not fit are deleted at once.
    void CopyContents(IItemImpl& copy, const IItemImpl& source);
    // Deletes every item; the identification table stays.
    void Clear();
    void EndFloor();
    // Replaces every item that hides an enemy by a Mimic item.
    void WrapMimics();

    void SetAside(IItemImpl& item, int floor);
    // The pending items due on the floor (or earlier), taken off the pending list, lying nowhere.
    void TakePending(std::vector<IItemImpl*>& out, int floor);
    void DropPending();
    std::size_t PendingCount() const { return pending_.size(); }

    UnidentifiedInfo& Identification() { return identification_; }
    const UnidentifiedInfo& Identification() const { return identification_; }
    bool IdentifyKind(int category, int kind);
    bool IdentifyCategory(int category);
    void ResetIdentification();
    void ForgetKinds();
    void ForgetAllItems();
    void SetKindName(const char* text, int category, int kind);
    // The names of the category's kinds whose kana keys begin with the typed key, for the name
    // input's suggestions; every name of the category for an empty key.
    std::vector<std::string> SearchNames(std::string_view key, int category) const {
        return names_.SearchNames(key, category);
    }
    const CItemNameDictionary& NameDictionary() const { return names_; }

    void Serialize(Serializer& out) const override;
    // Replaces every item by the section's. False when the section is cut short.
    bool Deserialize(Deserializer& in) override;
    // After the game objects and the map are read: deletes the items that found no place.
    void PurgeOrphans() { CItemManager::PurgeOrphans(); }

private:
    struct PendingEntry : PassiveItemHolder {
        IItemImpl* item = nullptr;
        int floor = 0;
    };

    // Deletes a listed item, its contents first.
    void Delete(IItemImpl& item, bool keepRestoration);
    // Refreshes the display name of every live item the filter accepts.
    template <typename Filter>
    void RefreshNames(Filter accept);
    bool ReadPending(Deserializer& in);

    Talos::Random::ITalosRandomGenerator& random_;
    std::list<PendingEntry> pending_;
    UnidentifiedInfo identification_;
    // Built once at start-up and only read afterwards.
    CItemNameDictionary names_;
};
